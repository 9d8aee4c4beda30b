#!/usr/bin/env python3
"""Writes the road between the shops: the truck, its path, its controls, the
camera zones and a zone at every shop's place.

Run from the repository root: python3 scripts/scene-gen/gen_road.py assets
"""
import json
import math
import os

from scene_files import ASSETS, mesh, write
from shop_parts import CHAIN_OF_SHOPS, shop_gate, way_on_record

SCENE = "Road"

# The build order as the launch generator wrote it: a shop's zone is a
# portal only when its scene is built.
with open(os.path.join(ASSETS, "scenes", "build.json")) as f:
    BUILD_ORDER = json.load(f)["scenes"]

# The road, in driving order: north from the first shop to the second, a
# bend north-east to the third, then east past the fourth to the fifth.
PATH = ([(0, 8 * i) for i in range(6)]          # 0..5
        + [(6, 46), (12, 52)]                     # 6, 7
        + [(12 + 8 * i, 52) for i in range(1, 7)])  # 8..13

# Each shop's place on the road: path point, scene name, the sign's colour.
SHOPS = [
    (0, "CandyShop-Gameplay", "Candy Shop", "#ff5fa2"),
    (5, "ChocoShop", "Choco Shop", "#6b3e26"),
    (7, "DonutShop", "Donut Shop", "#e67e22"),
    (10, "IcecreamShop", "Icecream Shop", "#5dade2"),
    (13, "CakeShop", "Cake Shop", "#8e44ad"),
]

# The camera turns where the road bends: past the turn before the second
# shop the view looks north-east, past the one before the third, east. A
# truck starting at a shop is turned by the zones behind it.
# Controls: forward only at the first shop, forward and backward along
# the road, backward only from the third shop on (nothing past it is open).
# The zone leaving the first shop shows the backward control (section 1),
# the one just past the third shop's zone hides the forward one (section
# 2): a truck driven from the second shop reaches the third shop's portal
# with its forward control still shown (hidden at the bend, it would stop
# the truck short of it). Driving back through a zone swaps nothing back,
# and undoes its camera turn.
CAMERA_ZONES = [  # id, position, size, turn (degrees), the road section whose controls swap (or None)
    ("leaveFirstShop", (0, 4), (6, 2, 0.5), 0, 1),
    ("camZone1", (0, 36), (6, 2, 0.5), -45, None),
    ("camZone2", (9, 49), (3, 2, 3), -45, None),
    ("passThirdShop", (15, 52), (0.5, 2, 6), 0, 2),
]
ROT_1 = sum(z[3] for z in CAMERA_ZONES[:2])
ROT_2 = sum(z[3] for z in CAMERA_ZONES)

TRUCK_SPEED = 6
CAMERA_TILT = 50
CAMERA_REACH = 30.0
ROAD_COLOR = "#5d6d7e"
WHITE = "#ffffff"
CHOCOLATE = "#6b3e26"
CREAM = "#fff4e6"
DIM = "#2b1a12c8"


def heading(a, b):
    """Yaw in degrees from a to b (0 faces +z, 90 faces +x)."""
    return round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 3)


def trigger(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": [0, size[1] / 2, 0]}


def path_point(i):
    ahead = PATH[min(i + 1, len(PATH) - 1)]
    behind = PATH[i] if i + 1 < len(PATH) else PATH[i - 1]
    return {"id": f"p{i}", "name": f"P{i}", "position": [PATH[i][0], 0, PATH[i][1]],
            "rotation": [0, heading(behind if i + 1 == len(PATH) else PATH[i], ahead), 0]}


def road_piece(i):
    """The surface from point i to point i + 1."""
    (ax, az), (bx, bz) = PATH[i], PATH[i + 1]
    length = math.hypot(bx - ax, bz - az)
    return {"name": f"Road{i}", "position": [(ax + bx) / 2, 0.01, (az + bz) / 2],
            "rotation": [0, heading(PATH[i], PATH[i + 1]), 0],
            "components": [mesh("Box", [4, 0.02, length + 4], ROAD_COLOR)],
            "children": [{"name": "Stripe", "position": [0, 0.02, 0],
                          "components": [mesh("Box", [0.2, 0.01, length], WHITE)]}]}


def shop_place(point, scene, title, color):
    """A shop by the road: a block with its sign, and the zone the truck
    drives into at its path point. The first shop's zone is a portal; a
    later shop's is the locked-shop panel until the shop before it is
    complete and its way on bought, then a portal. A shop whose scene is
    not built keeps the panel, saying it comes soon."""
    x, z = PATH[point]
    building = {"name": "Building", "position": [-4.2, 0, 0], "children": [
        {"name": "Block", "position": [0, 1.5, 0], "components": [mesh("Box", [5, 3, 5], CREAM)]},
        {"name": "Roof", "position": [0, 3.2, 0], "components": [mesh("Box", [5.4, 0.4, 5.4], color)]},
        {"name": "Sign", "position": [0, 4.4, 0],
         "components": [{"type": "Text3D", "text": title.upper(), "size": 0.5, "color": WHITE}]},
    ]}
    index = [s[0] for s in CHAIN_OF_SHOPS].index(scene)
    place = {"name": scene, "position": [x, 0, z], "rotation": [0, path_point(point)["rotation"][1], 0],
             "children": [building]}
    if scene not in BUILD_ORDER:
        place["children"].append(zone("Locked", color, locked(f"{title.upper()}: COMING SOON",
                                                              "This shop opens its doors soon. Keep growing your sweet chain!")))
        return place
    portal = zone("Portal", color, {"type": "StoreSceneLoader", "sceneIndex": BUILD_ORDER.index(scene)})
    place["children"].append(portal)
    if index == 0:
        return place
    before = CHAIN_OF_SHOPS[index - 1][1]
    portal.update({"id": f"portal{index}", "active": False})
    closed = zone("Locked", color, locked(f"{title.upper()}: CLOSED",
                                          f"Complete the {before} and buy its way on to open this shop."))
    closed["id"] = f"closed{index}"
    place["children"] += [closed, way_on_record(f"wayOn{index - 1}", index - 1)]
    place["components"] = [shop_gate(index, f"wayOn{index - 1}", f"#closed{index}", f"#portal{index}")]
    return place


def zone(name, color, component):
    """The zone's mark across the road: the truck stops on it to go in."""
    return {"name": name, "components": [trigger((4, 2, 1)), component],
            "children": [{"name": "Mark", "position": [0, 0.03, 0], "components": [mesh("Box", [4, 0.02, 1], color)]}]}


def locked(heading, description):
    return {"type": "StoreLocked", "panel_locked": "#lockedPanel", "heading": heading, "description": description}


# Buy points on the road: the truck pays one by driving into it (and goes
# on paying after it has passed, until the price is paid or the wallet is
# empty). Each unlocks something along the road; a CheckUnlockStatus puts
# a bought one back at the next start.
ROAD_BUYS = [  # key, serial, price, the road's position (x, z), what it unlocks
    ("Lamps", 1, 150, (0, 20), "lamps"),
    ("Trees", 2, 300, (28, 52), "trees"),
]


def lamps():
    """Street lamps both sides of the road from the first shop to the second."""
    posts = []
    for i, z in enumerate(range(6, 36, 8)):
        for side, x in (("L", -3.2), ("R", 3.2)):
            posts.append({"name": f"Lamp{i}{side}", "position": [x, 0, z], "children": [
                {"name": "Post", "position": [0, 1.2, 0], "components": [mesh("Cylinder", [0.15, 2.4, 0.15], "#34495e")]},
                {"name": "Light", "position": [0, 2.5, 0], "components": [mesh("Sphere", [0.5, 0.5, 0.5], "#f9e79f")]}]})
    return {"id": "lamps", "name": "Lamps", "active": False, "children": posts}


def trees():
    """Trees along the eastward stretch past the third shop, clear of the
    fourth shop's building."""
    crowns = ["#27ae60", "#1e8449", "#52be80"]
    return {"id": "trees", "name": "Trees", "active": False, "children": [
        {"name": f"Tree{i}{side}", "position": [x, 0, 52 + dz], "children": [
            {"name": "Trunk", "position": [0, 0.7, 0], "components": [mesh("Cylinder", [0.3, 1.4, 0.3], "#6e2c00")]},
            {"name": "Crown", "position": [0, 2.0, 0], "components": [mesh("Sphere", [1.6, 1.6, 1.6], crowns[i % 3])]}]}
        for i, x in enumerate(x for x in range(16, 60, 4) if abs(x - 36) > 4)
        for side, dz in (("N", 3.6), ("S", -3.6))]}


def road_buy_point(key, serial, price, pos, unlocks):
    return {"template": "templates/Progression/BuyPoint", "id": f"roadBuy{serial}", "name": f"BuyPoint{serial} {key}",
            "position": [pos[0], 0.03, pos[1]],
            "overrides": {"Unlocks": {"components": [{"type": "Text3D", "text": key.upper()}]}},
            "components": [{"type": "BuyPoint", "prefName": "Road" + key, "srNo": serial, "purchaseAmount": price,
                            "objectToUnlock": f"#{unlocks}"}]}


def road_buys():
    return [
        {"name": "RoadBuyPoints", "children": [road_buy_point(*b) for b in ROAD_BUYS]},
        lamps(), trees(),
        {"name": "RoadUnlockRestore", "children": [
            {"name": f"Restore{serial}", "components": [{"type": "CheckUnlockStatus",
                                                         "_buyPoint": f"#roadBuy{serial}:BuyPoint"}]}
            for _, serial, *_ in ROAD_BUYS]},
    ]


def camera_zone(zid, pos, size, rot, section):
    zone = {"type": "CamChangeTrigger", "rotY": rot}
    if section:
        zone.update({"isForward": True, "forward": f"#fwd{section}", "backward": f"#back{section}"})
    return {"id": zid, "name": zid[0].upper() + zid[1:], "position": [pos[0], 0, pos[1]],
            "components": [trigger(size), zone]}


# ---------------------------------------------------------------- UI
def rect(anchor, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def ui_text(name, value, size, color, placement=None, oid=None):
    o = {"name": name, "components": [placement or fill(),
                                      {"type": "Text", "text": value, "fontSize": size, "color": color,
                                       "alignment": "Center"}]}
    if oid:
        o["id"] = oid
    return o


def drive_button(bid, name, direction, x, active):
    """A held control: pressing turns the truck round if it faces the other
    way and starts it; holding rocks its body; letting go stops it. Both
    road sections' buttons of a direction sit on one spot, so the player
    sees one forward and one backward button."""
    call = "MoveForwardStatus" if direction > 0 else "MoveBackwardStatus"
    truck = "#truck:TruckController"
    return {"id": bid, "name": name, "active": active,
            "components": [rect((0.5, 0), (0.5, 0.5), (x, 260), (280, 280)),
                           {"type": "Button", "sprite": "", "color": "#ff5fa2"},
                           {"type": "HoldButton",
                            "onPress": [{"target": truck, "call": "RotateOnDirectionChange", "arg": direction},
                                        {"target": truck, "call": call, "arg": True}],
                            "onHold": [{"target": truck, "call": "PunchBodyOnMove"}],
                            "onRelease": [{"target": truck, "call": call, "arg": False}]}],
            "children": [ui_text("Label", "GO" if direction > 0 else "BACK", 72, WHITE)]}


locked_panel = {
    "id": "lockedPanel", "name": "LockedPanel", "active": False,
    "components": [rect((0.5, 1), (0.5, 1), (0, -140), (900, 420)),
                   {"type": "Image", "sprite": "", "color": DIM, "raycastTarget": False}],
    "children": [
        ui_text("Heading", "COMING SOON", 64, WHITE, rect((0.5, 1), (0.5, 1), (0, -30), (860, 120)), "lockedHeading"),
        ui_text("Description", "", 44, CREAM, rect((0.5, 0), (0.5, 0), (0, 40), (820, 220)), "lockedDescription"),
    ],
}

canvas = {
    "id": "canvas", "name": "Canvas",
    "components": [{"type": "Canvas", "referenceResolution": [1080, 1920]},
                   {"type": "StoreChangeHandler", "text_heading": "#lockedHeading:Text",
                    "text_description": "#lockedDescription:Text"}],
    "children": [
        drive_button("fwd1", "Forward1", 1, 220, True),
        drive_button("fwd2", "Forward2", 1, 220, True),
        drive_button("back1", "Backward1", -1, -220, False),
        drive_button("back2", "Backward2", -1, -220, False),
        {"id": "money", "name": "Money",
         "components": [rect((0, 1), (0, 1), (30, -30), (320, 110)),
                        {"type": "Image", "sprite": "panel_money", "raycastTarget": False}],
         "children": [ui_text("Amount", "$0", 64, WHITE)]},
        locked_panel,
    ],
}

# ---------------------------------------------------------------- world
truck = {
    "id": "truck", "name": "Truck", "tag": "Player",
    "position": [PATH[0][0], 0, PATH[0][1]], "rotation": [0, 0, 0],
    "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.2, 2.4], "center": [0, 0.6, 0]},
        {"type": "TruckController", "pathPoints": [f"#p{i}" for i in range(len(PATH))],
         "objectSpeed": TRUCK_SPEED, "rotationSpeed": 3, "truck": "#truck", "truckBody": "#truckBody",
         "t_camera": "#cameraRig", "rot_1": ROT_1, "rot_2": ROT_2,
         "forward_1": "#fwd1", "backward_1": "#back1", "forward_2": "#fwd2", "backward_2": "#back2"},
    ],
    "children": [{"id": "truckBody", "name": "Body", "children": [
        {"name": "Model", "components": [{"type": "ModelRenderer", "model": "models/vehicles/Truck.gltf"}]},
    ]}],
}

camera_rig = {
    "id": "cameraRig", "name": "CameraRig",
    "components": [{"type": "CameraFollow", "distance": 0, "height": 0, "smoothness": 0.2, "showsTargets": False,
                    "haveCustomTarget": True, "_customTarget": "#truck", "_camera": "#camera:Camera",
                    "defaultFov": 45, "targetFov": 45}],
    "children": [{"id": "camera", "name": "Main Camera", "tag": "MainCamera",
                  "position": [0, round(CAMERA_REACH * math.sin(math.radians(CAMERA_TILT)), 2),
                               -round(CAMERA_REACH * math.cos(math.radians(CAMERA_TILT)), 2)],
                  "rotation": [CAMERA_TILT, 0, 0],
                  "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 45,
                                  "backgroundColor": "#aee3f5"}]}],
}

ground = {"name": "Ground", "position": [30, -0.05, 30],
          "components": [mesh("Box", [140, 0.1, 140], "#8fd18a")]}

objects = [
    {"id": "wallet", "name": "Wallet", "components": [{"type": "CoinsManager", "collectedMoneyText": "#money/Amount:Text"}]},
    ground,
    {"name": "RoadSurface", "children": [road_piece(i) for i in range(len(PATH) - 1)]},
    {"id": "path", "name": "Path", "children": [path_point(i) for i in range(len(PATH))]},
    {"name": "Shops", "children": [shop_place(*s) for s in SHOPS]},
    {"name": "CameraZones", "children": [camera_zone(*z) for z in CAMERA_ZONES]},
    *road_buys(),
    truck,
    camera_rig,
    canvas,
]

write(f"scenes/{SCENE}.json", {"name": SCENE, "objects": objects})
print(f"written scenes/{SCENE}.json")

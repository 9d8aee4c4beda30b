#!/usr/bin/env python3
"""Writes the first shop's scene and the templates it uses.

Run from the repository root: python3 scripts/scene-gen/gen_candyshop.py assets
"""
import json
import math
import os
import re

from scene_files import ASSETS, mesh, write


def solid(size, center=None, nav=True):
    """A solid block: blocks the player and carves the walkable floor."""
    c = [{"type": "BoxCollider", "size": size}]
    if center:
        c[0]["center"] = center
    if nav:
        n = {"type": "NavObstacle", "size": size}
        if center:
            n["center"] = center
        c.append(n)
    return c


def trigger(size, center=(0, 1, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": size, "center": list(center)}


def r(v):
    return round(v, 3)


def model(path, color=None, name="Model", position=None):
    """A child drawing a glTF model of assets/models (scripts/model-gen)."""
    c = {"type": "ModelRenderer", "model": f"models/{path}.gltf"}
    if color:
        c["color"] = color
    o = {"name": name, "components": [c]}
    if position:
        o["position"] = position
    return o


# ---------------------------------------------------------------- camera
# Perspective, tilted CAMERA_TILT degrees down; the follow keeps the player
# on the view axis, CAMERA_REACH metres away. CameraBounds keeps the camera
# over the shop near the walls (the framing tool measures the result).
CAMERA_TILT = 50
CAMERA_FOV = 42
CAMERA_REACH = 17.0
CAMERA_HEIGHT = round(CAMERA_REACH * math.sin(math.radians(CAMERA_TILT)), 2)
CAMERA_DISTANCE = round(CAMERA_REACH * math.cos(math.radians(CAMERA_TILT)), 2)
# The bounds: the ray CAMERA_EDGE_ROWS of the way in from the bottom of the
# view clears the front wall's top, the one as far in from the top lands
# before the back wall; sideways the camera keeps CAMERA_SIDE_MARGIN from
# the side walls.
SHOP_INNER = 14.75  # the walls' inner faces, |x| and |z|
WALL_HEIGHT = 2.0
CAMERA_EDGE_ROWS = 0.15
CAMERA_SIDE_MARGIN = 3.2
_edge = math.degrees(math.atan((1 - 2 * CAMERA_EDGE_ROWS) * math.tan(math.radians(CAMERA_FOV / 2))))
CAMERA_BOUNDS_X = SHOP_INNER - CAMERA_SIDE_MARGIN
CAMERA_BOUNDS_Z = (
    r(-SHOP_INNER - (CAMERA_HEIGHT - WALL_HEIGHT) / math.tan(math.radians(CAMERA_TILT + _edge))),
    r(SHOP_INNER - CAMERA_HEIGHT / math.tan(math.radians(CAMERA_TILT - _edge))),
)


def floating_label(name, pos, text, size, color, bob=None, active=True):
    """A Text3D on its own object, optionally bobbing."""
    comps = [{"type": "Text3D", "text": text, "size": size, "color": color}]
    if bob:
        comps.append({"type": "Bob", "amplitude": bob[0], "period": bob[1]})
    o = {"name": name, "position": list(pos), "components": comps}
    if not active:
        o["active"] = False
    return o


# ---------------------------------------------------------------- products
# Each has its own model (a wrapped sweet, a disc on a stick, a segmented
# bar, a lidded cup); the colour marks its machine's hopper and its shelf.
PRODUCTS = {
    "Candy": {"color": "#ff5fa2"},
    "Lollipop": {"color": "#ff8c1a"},
    "Chocolate": {"color": "#6b3e26"},
    "Jelly": {"color": "#2ecc71"},
}

for name, p in PRODUCTS.items():
    write(f"templates/Items/{name}.json", {
        "name": name,
        "tag": "Item",
        "components": [
            trigger([0.5, 0.5, 0.5], (0, 0, 0)),
            {"type": "Item", "itemName": name, "notSpawnAuto": True, "speed": 0.3,
             "jumpPower": 1.5, "itemCollectPlayerYVal": 0.45},
        ],
        "children": [model(f"products/{name}")],
    })

# ---------------------------------------------------------------- cash note
write("templates/Money/CashNote.json", {
    "name": "CashNote",
    "tag": "Money",
    "components": [{"type": "ModelRenderer", "model": "models/money/CashNote.gltf"}],
})

# ---------------------------------------------------------------- customers
# Four looks the spawner picks from: the one character model, tinted and
# sized apart; the hand is where the model's hands meet.
CUSTOMERS = [("#e74c3c", 1.0), ("#27ae60", 0.92), ("#8e44ad", 1.06), ("#f1c40f", 0.96)]
for i, (color, scale) in enumerate(CUSTOMERS):
    write(f"resources/Customers_New/Customer {i}.json", {
        "id": "customer",
        "name": "Customer",
        "tag": "Customer",
        "components": [
            {"type": "SphereCollider", "radius": 0.4, "center": [0, 1, 0], "isTrigger": True},
            {"type": "NavAgent", "speed": 3, "acceleration": 12, "angularSpeed": 540, "stoppingDistance": 0.1,
             "radius": 0.4, "height": 2},
            {"type": "Animator", "bools": ["Run", "Carry", "Dressing", "Drinking"]},
            {"type": "Customer", "handPos": "#hand", "moneyPrefab": "templates/Money/CashNote",
             "anim": "#customer:Animator"},
        ],
        "children": [
            dict(model("characters/Character", color, name="Body"), scale=[scale] * 3),
            {"id": "hand", "name": "Hand", "position": [0, r(1.0 * scale), r(0.55 * scale)]},
        ],
    })

# ---------------------------------------------------------------- machine
# Three slots along the front of the body; the player walks past them.
write("templates/Production/Machine.json", {
    "id": "machine",
    "name": "Machine",
    "components": [{"type": "ItemSpawnerManager"}],
    "children": [
        model("furniture/Machine"),
        {"name": "Body", "position": [0, 0.8, 0.6], "components": solid([3, 1.6, 1.6])},
        # The product's colour on a cap over the model's hopper.
        {"name": "Hopper", "position": [0, 2.22, 0.6],
         "components": [mesh("Cylinder", [1.1, 0.06, 1.1], "#ffffff")]},
        {"name": "Slot0", "position": [-1, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
        {"name": "Slot1", "position": [0, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
        {"name": "Slot2", "position": [1, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
    ],
})

# ---------------------------------------------------------------- shelf
# Customers stand on the south side (facing north); the player stocks from
# anywhere inside the zone, usually the north side on the way from the
# machines. The zone holds the standing points and no other shelf's.
SHELF_PLACES = [(-1.1, -0.22), (0, -0.22), (1.1, -0.22), (-1.1, 0.22), (0, 0.22), (1.1, 0.22)]
write("templates/Production/Shelf.json", {
    "id": "shelf",
    "name": "Shelf",
    "tag": "Shelf",
    "components": [
        trigger([3.8, 2, 4.4]),
        {"type": "FoodPlaceManager", "shelfTopTransform": "#shelf/Top", "HelperPos": "#shelf/HelperPos",
         "shelfPos": [f"#p{i}" for i in range(len(SHELF_PLACES))]},
        {"type": "ShelfEmptyCue", "shelf": "#shelf:FoodPlaceManager", "cue": "#shelf/EmptyCue"},
    ],
    "children": [
        model("furniture/Shelf"),
        {"name": "Body", "position": [0, 0.5, 0], "components": solid([3.4, 1, 1])},
        {"name": "Sign", "position": [0, 1.45, 0.52],
         "components": [mesh("Box", [1.4, 0.5, 0.06], "#ffffff")]},
        {"name": "Label", "position": [0, 2.0, 0.4],
         "components": [{"type": "Text3D", "text": "", "size": 0.45, "color": "#2c3e50"}]},
        floating_label("EmptyCue", [0, 2.6, 0.4], "EMPTY!", 0.4, "#e74c3c", bob=(0.08, 1.2)),
        {"name": "Top", "position": [SHELF_PLACES[0][0], 1.2, SHELF_PLACES[0][1]]},
        {"name": "HelperPos", "position": [0, 0, 1.6]},
        {"name": "Places", "children": [
            {"id": f"p{i}", "name": f"P{i}", "position": [x, 1.2, z]} for i, (x, z) in enumerate(SHELF_PLACES)
        ]},
        {"name": "Points", "children": [
            {"id": f"pt{i}", "name": f"Point{i}", "tag": "CustomerPoint", "position": [x, 0, -1.5],
             "components": [{"type": "CustomerPoints"}, trigger([0.6, 2, 0.6]),
                            {"type": "WishBubble", "point": f"#pt{i}:CustomerPoints", "bubble": f"#pt{i}/Wish",
                             "label": f"#pt{i}/Wish/Float/Name:Text3D"}],
             # Over the waiting customer's head (placed there each frame): a
             # white bubble naming the product, floating gently.
             "children": [{"name": "Wish", "position": [0, 2.7, 0], "children": [{
                 "name": "Float", "components": [{"type": "Bob", "amplitude": 0.08, "period": 1.4}],
                 "children": [
                     {"name": "Bubble", "components": [mesh("Sphere", [1.0, 0.55, 0.12], "#fdfefe")]},
                     {"name": "Tail", "position": [0, -0.35, 0],
                      "components": [mesh("Sphere", [0.18, 0.18, 0.1], "#fdfefe")]},
                     {"name": "Name", "position": [0, 0, -0.1],
                      "components": [{"type": "Text3D", "text": "", "size": 0.28, "color": "#2c3e50"}]},
                 ]}]}]}
            for i, x in enumerate([-1.1, 0, 1.1])
        ]},
    ],
})

# ---------------------------------------------------------------- desk
# Customers queue north of the counter (place 0 nearest); the cashier
# stands south of it. The zone spans the counter, place 0 and the cashier's
# spot, and stops short of place 1.
QUEUE_Z = [1.3, 3.0, 4.7, 6.4]
write("templates/Checkout/BillingDesk.json", {
    "id": "desk",
    "name": "BillingDesk",
    "components": [
        {"type": "BillingDesk", "billingQue": [f"#q{i}" for i in range(len(QUEUE_Z))],
         "packageBoxPos": "#desk/Counter/BoxPlace", "packageBoxPrefab": "templates/Checkout/PackageBox"},
        {"type": "AudioSource", "clip": "CashBilling", "playOnAwake": False},
        trigger([3.0, 2, 4.2]),
        {"type": "CashierCue", "desk": "#desk:BillingDesk", "cue": "#desk/CashierCue"},
    ],
    "children": [
        model("furniture/BillingDesk"),  # counter, till and the cashier's mat
        {"name": "Counter", "position": [0, 0.5, 0], "components": solid([2.4, 1, 0.8]),
         "children": [{"name": "BoxPlace", "position": [-0.3, 0.7, 0]}]},
        {"name": "CashierMat", "position": [0, 0.01, -1.4]},
        # A customer waits at the counter and nobody serves.
        floating_label("CashierCue", [0, 2.7, 0], "CASHIER!", 0.5, "#e67e22", bob=(0.15, 0.8), active=False),
        {"name": "Queue", "children": [
            {"id": f"q{i}", "name": f"Place{i}", "position": [0, 0, z], "rotation": [0, 180, 0]}
            for i, z in enumerate(QUEUE_Z)
        ]},
    ],
})

# ---------------------------------------------------------------- cash stack
# Twelve places a layer: four piles (notes turned 90 degrees), three notes
# high each, filled level by level; the stack raises the next layer by 0.3,
# so the piles grow in even 0.1 steps.
STACK_PILES = [(-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35)]
STACK_PLACES = [(x, r(0.05 + 0.1 * level), z) for level in range(3) for (x, z) in STACK_PILES]
write("templates/Money/CashStack.json", {
    "id": "stack",
    "name": "CashStack",
    "tag": "MoneyStackCollider",
    "components": [
        trigger([2, 2, 2]),
        {"type": "MoneyStackManager", "moneyPos": [f"#m{i}" for i in range(12)],
         "moneyPosParent": "#stack/Places", "shopName": "CandyShop", "stackID": 1},
    ],
    "children": [
        {"name": "Mat", "position": [0, 0.01, 0], "components": [mesh("Box", [1.8, 0.02, 1.8], "#1e8449")]},
        {"name": "Places", "children": [
            {"id": f"m{i}", "name": f"P{i}", "position": [x, y, z]} for i, (x, y, z) in enumerate(STACK_PLACES)
        ]},
    ],
})

# ---------------------------------------------------------------- buy point
# Plain buy points and the drive-thru's parking-slot ones share one look;
# each kind has its own component and zone tag.
def buy_point_template(kind, name):
    return {
    "id": "bp",
    "name": name,
    "tag": kind,
    "components": [
        trigger([2, 1, 2], (0, 0.5, 0)),
        # The show flies the camera to where the follow would frame the pad.
        {"type": kind, "prefName": "Candy", "srNo": 0, "purchaseAmount": 5,
         "haveCustomCamTarget": True, "t_target": "#bp/CamTarget"},
        {"type": "BuyPointComplete"},
        {"type": "BuyPointFill", "buyPoint": f"#bp:{kind}", "fill": "#bp/Fill", "depth": 1.6},
    ],
    "children": [
        {"name": "Pad", "position": [0, 0.02, 0], "components": [mesh("Box", [2, 0.04, 2], "#f1c40f")]},
        {"name": "Inner", "position": [0, 0.03, 0], "components": [mesh("Box", [1.6, 0.04, 1.6], "#2c3e50")]},
        # Paid / price of the inner square, from the edge nearest the camera.
        {"name": "Fill", "active": False, "position": [0, 0.06, -0.8],
         "components": [mesh("Box", [1.6, 0.04, 1.6], "#2ecc71")]},
        # The price (the first label: the buy point writes it) stands above
        # the player's head, so standing on the pad never hides it.
        {"name": "Label", "position": [0, 3.4, -0.2],
         "components": [{"type": "Text3D", "size": 0.7, "color": "#ffffff"}]},
        # What it unlocks, on the pad's near edge.
        {"name": "Unlocks", "position": [0, 0.35, -1.35],
         "components": [{"type": "Text3D", "text": "", "size": 0.34, "color": "#fdfefe"}]},
        {"name": "Burst", "position": [0, 0.8, 0],
         "components": [{"type": "ParticleEffect", "duration": 1.4, "burstCount": 90,
                         "color": "#ffd23f", "particleSize": 0.55}]},
        {"name": "CamTarget", "position": [0, CAMERA_HEIGHT, -CAMERA_DISTANCE]},
    ],
    }


write("templates/Progression/BuyPoint.json", buy_point_template("BuyPoint", "BuyPoint"))
write("templates/Progression/BuyParkingSlot.json", buy_point_template("BuyParkingSlot", "BuyParkingSlot"))

# ================================================================ the scene
scene_path = os.path.join(ASSETS, "scenes/CandyShop-Gameplay.json")
# The hand-made skeleton supplies the canvas (stick, pause, skateboard
# panel) and the camera.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "skeleton.json")) as f:
    skeleton = json.load(f)
kept = {o.get("id"): o for o in skeleton["objects"] if o.get("id") in ("canvas", "camera")}
canvas = kept["canvas"]
camera = kept["camera"]
camera["position"] = [0, CAMERA_HEIGHT, -6 - CAMERA_DISTANCE]
camera["rotation"] = [CAMERA_TILT, 0, 0]
for c in camera["components"]:
    if c["type"] == "Camera":
        c.pop("orthographicSize", None)
        c.update({"orthographic": False, "fieldOfView": CAMERA_FOV})
    elif c["type"] == "CameraFollow":
        # A show narrows the view by a fifth and widens it back.
        c.update({"distance": CAMERA_DISTANCE, "height": CAMERA_HEIGHT, "defaultFov": CAMERA_FOV,
                  "targetFov": round(CAMERA_FOV * 0.8, 2)})
# East, the camera goes further so that serving at a hatch shows the car
# and its order outside.
CAMERA_BOUNDS_EAST = 13.5
camera["components"].append({"type": "CameraBounds", "min": [-CAMERA_BOUNDS_X, 0, CAMERA_BOUNDS_Z[0]],
                             "max": [CAMERA_BOUNDS_EAST, 0, CAMERA_BOUNDS_Z[1]]})

objects = []

# ---- ground: the shop (z -15..15) and the pavement outside (z -21..-15)
objects.append({
    "id": "floor", "name": "Floor", "position": [0, -0.05, 0],
    "components": [mesh("Box", [30, 0.1, 30], "#f3e5d0"),
                   {"type": "NavSurface", "center": [0, 0, -3], "size": [30, 0.1, 36]}],
    "children": [{"name": "Pavement", "position": [0, 0, -18],
                  "components": [mesh("Box", [30, 0.1, 6], "#b2babb")]}],
})


# The drive-thru's parking places, outside the east wall (z of each), and
# the wall's stretches between its hatches.
# The first place is the south one, nearest the desks, so walking to it
# never crosses the second's pad.
PARKING_Z = [3.5, 10.0]
HATCH_WIDTH = 3.0
_hatches = sorted((z - HATCH_WIDTH / 2, z + HATCH_WIDTH / 2) for z in PARKING_Z)
EAST_WALL_SPANS = [(a, b) for a, b in zip([-21.25] + [h[1] for h in _hatches], [h[0] for h in _hatches] + [15.25])]


def wall(name, pos, size, color="#c8a27a"):
    return {"name": name, "position": pos, "components": [mesh("Box", size, color)] + solid(size)}


walls = {"name": "Walls", "children": [
    wall("North", [0, 1, 15], [30.5, 2, 0.5]),
    # The east wall, open at the drive-thru's two hatches (a low counter
    # each) so products can be handed out to the cars parked outside.
    *[wall(f"East{i}", [15, 1, r((a + b) / 2)], [0.5, 2, r(b - a)]) for i, (a, b) in enumerate(EAST_WALL_SPANS)],
    *[{"name": f"Hatch{i + 1}", "position": [15, 0.5, z], "components":
       [mesh("Box", [0.5, 1.0, HATCH_WIDTH], "#a04000")] + solid([0.5, 1.0, HATCH_WIDTH])}
      for i, z in enumerate(PARKING_Z)],
    wall("West", [-15, 1, -3], [0.5, 2, 36.5]),
    wall("Street", [0, 1, -21], [30.5, 2, 0.5], "#7f8c8d"),
    # The front, with the way in (x -13..-10) and the way out (x 10..13).
    wall("FrontWest", [-14, 1, -15], [2, 2, 0.5]),
    wall("FrontMiddle", [0, 1, -15], [20, 2, 0.5]),
    wall("FrontEast", [14, 1, -15], [2, 2, 0.5]),
    # Outside, arrivals and leavers keep to their own side.
    wall("PavementDivider", [0, 1, -18], [0.5, 2, 5.5], "#7f8c8d"),
]}
objects.append(walls)
objects.append({"name": "Doors", "children": [
    {"name": "InMat", "position": [-11.5, 0.01, -15], "components": [mesh("Box", [3, 0.02, 1.2], "#5dade2")]},
    {"name": "OutMat", "position": [11.5, 0.01, -15], "components": [mesh("Box", [3, 0.02, 1.2], "#ec7063")]},
]})

# The layers the footprint trail finds the ground on.
GROUND_LAYERS = 1  # bit n: layer n (the floor is on layer 0)

# ---- shared services of the scene
objects.append({
    "id": "sound", "name": "SoundPlayer",
    "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioManager",
         "audioClips": ["Click", "ItemCollect", "ItemPlace", "MoneyCollect", "CashBilling",
                        "BuyPoint", "Unlock", "Upgrade", "Buy"],
         "audioSource": "#sound:AudioSource"},
    ],
})
objects.append({"id": "wallet", "name": "Wallet",
                "components": [{"type": "CoinsManager", "collectedMoneyText": "#money/Amount:Text"},
                               {"type": "DebugCashKey"}]})

# ---- the player
objects.append({
    "id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -6],
    "components": [
        {"type": "CharacterMover", "radius": 0.5, "height": 2},
        trigger([1, 2, 1]),
        {"type": "Animator", "bools": ["Run", "Skate", "Carry", "SkateCarry"]},
        {"type": "PlayerController", "joystick": "#canvas:Joystick", "controller": "#player:CharacterMover",
         "anim": "#player:Animator", "gravity": 9.8, "obj_skateboard": "#player/Skateboard",
         "_skateTimer": 30, "upgradedSpeed": 9, "defaultSpeed": 5,
         "panel_skateboardTime": "#skatePanel", "text_timer": "#skatePanel/Timer:Text"},
        {"type": "PlayerManager", "maxItemPlayerCarry": 5, "minimumItemPlayerCarry": 5,
         "itemCollectPos": "#player/StackMarker", "anim": "#player:Animator"},
        {"type": "Player", "_controller": "#player:PlayerController", "_PlayerManager": "#player:PlayerManager",
         "numberOfBundlesToCount": 1},
        {"type": "StackMaxLabel", "stack": "#player:PlayerManager", "label": "#player/MaxLabel", "lift": 0.45},
        {"type": "CashGainPopup", "wallet": "#wallet:CoinsManager", "popup": "#player/CashPopup",
         "label": "#player/CashPopup:Text3D", "rise": 1.2, "seconds": 1.0, "mergeSeconds": 0.5},
        {"type": "GameZoneRules"},
        {"type": "Cashier"},
    ],
    "children": [
        model("characters/Character", "#5dade2", name="Body"),
        # Held in front of the hands, the bottom item at hand height.
        {"name": "StackMarker", "position": [0, 1.05, 0.85]},
        floating_label("MaxLabel", [0, 3.6, 0.85], "MAX", 0.5, "#f4d03f", active=False),
        floating_label("CashPopup", [0, 2.5, 0], "", 0.55, "#2ecc71", active=False),
        {"name": "Skateboard", "active": False, "position": [0, 0.1, 0],
         "components": [mesh("Box", [0.8, 0.1, 1.6], "#e67e22")]},
        # The tutorial's footprint trail, from the player to the next place.
        {"id": "footprints", "name": "FootprintLine", "active": False,
         "components": [{"type": "LineRenderer", "useWorldSpace": True, "width": 0.45, "color": "#ffffffcc",
                         "material": "material/FootPrints"},
                        {"type": "NavmeshPathDraw", "recalculatePath": True, "recalculationTime": 0.1,
                         "groundLayers": GROUND_LAYERS},
                        {"type": "DrawAndStopInputs", "navmeshDraw": "#footprints:NavmeshPathDraw"}]},
    ],
})

# The in-game screen holds the HUD (wallet, free-cash button, pause, the
# tutorial's instructions); the start screen covers it until the first tap.
hud = {"id": "gamePanel", "name": "GamePanel", "active": False,
       "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
       "children": []}
for child in list(canvas["children"]):
    if child.get("name") == "Pause":
        canvas["children"].remove(child)
        hud["children"].append(child)

# The wallet's label, top left.
hud["children"].append({
    "id": "money", "name": "Money",
    "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [30, -30], "sizeDelta": [320, 110]},
        {"type": "Image", "sprite": "panel_money", "raycastTarget": False},
    ],
    "children": [{"name": "Amount", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "$0", "fontSize": 64},
    ]}],
})


# ---- video offers: the free cash (a HUD button opens it, a video pays 100)
# and, further down, the two pickups' (walking into one opens it)
def ui_rect(anchor, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui_fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def ui_label(name, value, size, color="#ffffff"):
    return {"name": name, "components": [ui_fill(), {"type": "Text", "text": value, "fontSize": size, "color": color}]}


def gm_button(name, rect, color, call, caption, arg=None):
    binding = {"target": "#gm:GameManager", "call": call}
    if arg is not None:
        binding["arg"] = arg
    return {"name": name, "components": [rect, {"type": "Button", "color": color, "onClick": [binding]}],
            "children": [ui_label("Label", caption, 52)]}


def card_panel(pid, name, title, height, children, components=()):
    """A panel dimming the screen, with a card under a title: offers,
    settings, the next shop."""
    return {
        "id": pid, "name": name, "active": False,
        "components": [ui_fill(), {"type": "Panel", "sprite": "", "color": "#3b1f2b99"}, *components],
        "children": [{
            "name": "Card", "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (820, height)),
                                           {"type": "Image", "sprite": "", "color": "#fdf2e9"}],
            "children": [
                {"name": "Title", "components": [ui_rect((0.5, 1), (0.5, 1), (0, -40), (760, 120)),
                                                 {"type": "Text", "text": title, "fontSize": 72,
                                                  "color": "#c0392b"}]},
            ] + children,
        }],
    }


def card_message(text, height=120):
    return {"name": "Message", "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 40), (760, height)),
                                              {"type": "Text", "text": text, "fontSize": 48, "color": "#6e2c00"}]}


def offer_panel(pid, name, title, message, watch_call, close_call, close_arg=None):
    """A video offer: a title, what the video gives, WATCH and X."""
    return card_panel(pid, name, title, 560, [
        card_message(message),
        gm_button("WatchButton", ui_rect((0.5, 0), (0.5, 0), (0, 50), (460, 130)), "#2ecc71", watch_call, "WATCH"),
        gm_button("CloseButton", ui_rect((1, 1), (1, 1), (-20, -20), (90, 90)), "#e74c3c", close_call, "X",
                  close_arg),
    ])


hud["children"].append(gm_button("FreeCashButton", ui_rect((0, 1), (0, 1), (30, -160), (320, 110)), "#2ecc71",
                                    "Show150CoinsPanel", "FREE $100"))
canvas["children"].append(offer_panel("coins150", "FreeCashPanel", "FREE CASH", "Watch a video for $100",
                                      "ShowRewardVideoFor150Coins", "Hide150CoinsPanel"))
canvas["children"].append({
    "id": "rewardSuccess", "name": "RewardSuccessPanel", "active": False,
    "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 200), (820, 300)),
                   {"type": "Image", "sprite": "", "color": "#f1c40f"}, {"type": "AutoClose", "closeTime": 2.5}],
    "children": [{"id": "cashReward", "name": "Message",
                  "components": [ui_fill(), {"type": "Text", "text": "", "fontSize": 56, "color": "#6e2c00"}]}],
})


# ---- the settings panel behind the pause button: music, sound, vibration
def switch(key, title, y):
    return {"id": f"{key}Bg", "name": f"{title}Switch",
            # The picture shows the state; the clear button over it takes the tap.
            "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (120, y), (240, 100)),
                           {"type": "Image", "sprite": "switch_on", "color": "#ffffff"},
                           {"type": "Button", "color": "#ffffff00",
                            "onClick": [{"target": "#settings:SettingsHandler", "call": f"Toggle{title}"}]}],
            "children": [
                {"name": "Caption", "components": [ui_rect((0, 0.5), (1, 0.5), (-40, 0), (360, 100)),
                                                   {"type": "Text", "text": title.upper(), "fontSize": 48,
                                                    "color": "#6e2c00", "alignment": "Right"}]},
                {"id": f"{key}On", "name": "On", "components": [ui_fill(), {"type": "Text", "text": "ON",
                                                                            "fontSize": 40, "color": "#1e8449"}]},
                {"id": f"{key}Off", "name": "Off", "active": False,
                 "components": [ui_fill(), {"type": "Text", "text": "OFF", "fontSize": 40, "color": "#922b21"}]},
                {"id": f"{key}Knob", "name": "Knob",
                 "components": [ui_rect((1, 0.5), (1, 0.5), (-1, 0), (80, 80)),
                                {"type": "Image", "sprite": "knob", "color": "#fdfefe"}]},
            ]}


def switch_ref(key):
    return {"image_bg": f"#{key}Bg:Image", "text_on": f"#{key}On", "text_off": f"#{key}Off",
            "rect_handle": f"#{key}Knob:RectTransform"}


canvas["children"].append(card_panel(
    "settings", "SettingsPanel", "SETTINGS", 760,
    [switch("music", "Music", 130), switch("sound", "Sound", -20), switch("haptic", "Haptic", -170),
     gm_button("CloseButton", ui_rect((1, 1), (1, 1), (-20, -20), (90, 90)), "#e74c3c", "ToggeSettingsPanel", "X",
               False)],
    components=[{"type": "SettingsHandler", "sprite_On": "switch_on", "sprite_Off": "switch_off",
                 "_music": switch_ref("music"), "_sound": switch_ref("sound"), "_haptic": switch_ref("haptic")}]))


canvas["children"].append(offer_panel("cashPickupPanel", "CashPickupPanel", "CASH BAG",
                                      "Watch a video for $200", "ShowVideoForCashPickup", "ToggleCashPickup", False))
canvas["children"].append(offer_panel("skatePickupPanel", "SkatePickupPanel", "SKATEBOARD",
                                      "Watch a video to ride for 30 s", "ShowVideoForSkatePickup",
                                      "ToggleSkatePickup", False))

# ---- the next shop unlocked: shown once, when the last buy point is bought
canvas["children"].append(card_panel("nextShopPanel", "NextShopPanel", "SHOP COMPLETE!", 560, [
    card_message("+$750\nTHE CHOCOLATE SHOP IS UNLOCKED", 160),
    {"name": "OkButton",
     "components": [ui_rect((0.5, 0), (0.5, 0), (0, 50), (460, 130)),
                    {"type": "Button", "color": "#2ecc71",
                     "onClick": [{"target": "#sequence:CandyShopSequenceManager", "call": "CompleteOkBtn"}]}],
     "children": [ui_label("Label", "OK", 52)]},
]))

# ---- the start screen: one tap anywhere leaves it
START_SCREEN = {
    "id": "startPanel", "name": "StartPanel",
    "components": [ui_fill(), {"type": "Button", "color": "#3b1f2bcc",
                                "onClick": [{"target": "#gm:GameManager", "call": "StartGame"}]}],
    "children": [
        {"name": "Title", "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 260), (1000, 200)),
                                         {"type": "Text", "text": "SWEET SHOP", "fontSize": 130,
                                          "color": "#ff5fa2"}]},
        {"name": "Hint", "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, -200), (900, 120)),
                                        {"type": "Text", "text": "TAP TO PLAY", "fontSize": 72,
                                         "color": "#ffffff"}]},
    ],
}

# ---- the tutorial's instructions, under the wallet: the message, the
# progress bar with its counter and one checkmark per step
TUTORIAL_STEPS = 8
CHECK_SPACING = 96
hud["children"].append({
    "id": "instruction", "name": "InstructionPanel", "active": False,
    "components": [ui_rect((0.5, 1), (0.5, 1), (0, -300), (980, 330)),
                   {"type": "Image", "sprite": "", "color": "#fdf2e9ee", "raycastTarget": False}],
    "children": [
        {"id": "instructionText", "name": "Message",
         "components": [ui_rect((0.5, 1), (0.5, 1), (0, -20), (940, 140)),
                        {"type": "Text", "text": "", "fontSize": 50, "color": "#6e2c00"}]},
        {"id": "tutorialSlider", "name": "Progress",
         "components": [ui_rect((0.5, 0), (0.5, 0), (-60, 120), (760, 36)),
                        {"type": "Slider", "minValue": 0, "maxValue": TUTORIAL_STEPS - 1, "value": 0}]},
        {"id": "tutorialCounter", "name": "Counter",
         "components": [ui_rect((1, 0), (1, 0), (-20, 100), (160, 80)),
                        {"type": "Text", "text": "0 / 8", "fontSize": 44, "color": "#6e2c00"}]},
        {"name": "Checkmarks", "components": [ui_rect((0.5, 0), (0.5, 0), (0, 30), (900, 80))],
         "children": [
             {"id": f"check{i}", "name": f"Check{i}",
              "components": [ui_rect((0.5, 0.5), (0.5, 0.5), ((i - (TUTORIAL_STEPS - 1) / 2) * CHECK_SPACING, 0),
                                     (64, 64)),
                             {"type": "Image", "sprite": "checkmark", "color": "#ffffff55", "raycastTarget": False}]}
             for i in range(TUTORIAL_STEPS)
         ]},
    ],
})
for child in hud["children"]:
    if child.get("name") == "FreeCashButton":
        child["id"] = "freeCashButton"

for child in hud["children"]:
    if child.get("name") == "Pause":
        for c in child["components"]:
            if c["type"] == "Button":
                c["onClick"] = [{"target": "#gm:GameManager", "call": "ToggeSettingsPanel", "arg": True}]
# The pause button stays where the skeleton put it; the other HUD parts go
# before it so the stick's base, drawn first, stays under everything.
canvas["children"].insert(1, hud)
canvas["children"].append(START_SCREEN)
objects.append(canvas)
objects.append(camera)
objects.append({"id": "gm", "name": "GameManager",
                "components": [{"type": "GameManager", "_coinsManager": "#wallet:CoinsManager",
                                "panel_coins150": "#coins150", "panel_rewardSuccess": "#rewardSuccess",
                                "text_cashReward": "#cashReward:Text", "panel_settings": "#settings",
                                "startPanel": "#startPanel", "gamePanel": "#gamePanel",
                                "panel_cashPickup": "#cashPickupPanel",
                                "panel_skatePickup": "#skatePickupPanel"},
                               {"type": "SettingsKey"}]})

# ---- production: machines along the north wall, one product each
MACHINE_Z = 12.2
MACHINES = [  # id, product, x, active at start
    ("candyMachine", "Candy", -10.5, True),
    ("lollipopMachine", "Lollipop", -3.5, False),
    ("chocolateMachine", "Chocolate", 3.5, False),
    ("jellyMachine", "Jelly", 10.5, False),
]
production = {"name": "Production", "children": []}
for mid, product, x, active in MACHINES:
    production["children"].append({
        "template": "templates/Production/Machine", "id": mid, "name": f"{product}Machine",
        "active": active, "position": [x, 0, MACHINE_Z],
        "components": [{"type": "ItemSpawnerManager", "itemPrefabs": [f"templates/Items/{product}"]}],
        "overrides": {"Hopper": {"components": [{"type": "MeshRenderer", "color": PRODUCTS[product]["color"]}]}},
    })
production["children"].append({
    "id": "feeder", "name": "Feeder", "position": [0, 0, 13.6],
    "components": [{"type": "SpawnStoreItems", "itemSpawnPoint": "#feeder/Spout"}],
    "children": [
        {"name": "Crate", "position": [0, 0.6, 0],
         "components": [mesh("Box", [1.4, 1.2, 1.4], "#a04000")] + solid([1.4, 1.2, 1.4])},
        {"name": "Spout", "position": [0, 1.5, 0]},
    ],
})
production["children"].append({
    "id": "bin", "name": "TrashBin", "tag": "TrashBin", "position": [-13.6, 0, 9.0],
    "components": [trigger([1.8, 2, 1.8])],
    "children": [{"name": "Can", "position": [0, 0.5, 0],
                  "components": [mesh("Cylinder", [0.9, 1, 0.9], "#566573")] + solid([0.9, 1, 0.9])}],
})
objects.append(production)

# ---- shelves: row A (z 5) one per product, row B (z -1) second shelves
SHELVES = [  # id, product, x, z, active at start
    ("candyShelf", "Candy", -10.5, 5, True),
    ("lollipopShelf", "Lollipop", -3.5, 5, False),
    ("chocolateShelf", "Chocolate", 3.5, 5, False),
    ("jellyShelf", "Jelly", 10.5, 5, False),
    ("candyShelf2", "Candy", -10.5, -1, False),
    ("lollipopShelf2", "Lollipop", -3.5, -1, False),
]
shelves = {"name": "Shelves", "children": []}
for sid, product, x, z, active in SHELVES:
    shelves["children"].append({
        "template": "templates/Production/Shelf", "id": sid,
        "name": f"{product}Shelf" + ("2" if sid.endswith("2") else ""),
        "active": active, "position": [x, 0, z],
        "components": [{"type": "FoodPlaceManager", "shelfFoodName": product}],
        "overrides": {
            "Sign": {"components": [{"type": "MeshRenderer", "color": PRODUCTS[product]["color"]}]},
            "Label": {"components": [{"type": "Text3D", "text": product}]},
        },
    })
objects.append(shelves)

# ---- checkout: two desks side by side, one cashier spot between them
DESK_Z = -9.0
checkout = {"name": "Checkout", "children": [
    {"template": "templates/Checkout/BillingDesk", "id": "desk1", "name": "Desk1", "position": [3.5, 0, DESK_Z],
     "components": [{"type": "BillingDesk", "moneyStackManager": "#stack1:MoneyStackManager"}]},
    {"template": "templates/Money/CashStack", "id": "stack1", "name": "CashStack1", "position": [3.5, 0, -12.6],
     "components": [{"type": "MoneyStackManager", "stackID": 1}]},
    {"id": "stack1Loader", "name": "CashStack1Loader", "position": [3.5, 0, -9.0],
     "components": [{"type": "LoadSavedMoney", "_stackManager": "#stack1:MoneyStackManager",
                     "moneyPrefab": "templates/Money/CashNote"}]},
    # Between the two counters: standing here serves both desks at once.
    {"id": "cashierSpot", "name": "CashierSpot", "position": [5.1, 0, -10.4],
     "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
     "children": [{"name": "Inner", "position": [0, 0.01, 0],
                   "components": [mesh("Box", [1.0, 0.02, 1.0], "#f39c12")]},
                  floating_label("Serve", [0, 0.3, -0.85], "SERVE HERE", 0.3, "#fdfefe")]},
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [
        {"template": "templates/Checkout/BillingDesk", "id": "desk2", "name": "Desk2", "position": [6.7, 0, DESK_Z],
         "components": [{"type": "BillingDesk", "moneyStackManager": "#stack2:MoneyStackManager"}]},
        {"template": "templates/Money/CashStack", "id": "stack2", "name": "CashStack2", "position": [6.7, 0, -12.6],
         "components": [{"type": "MoneyStackManager", "stackID": 2}]},
        {"id": "stack2Loader", "name": "CashStack2Loader", "position": [6.7, 0, -9.0],
         "components": [{"type": "LoadSavedMoney", "_stackManager": "#stack2:MoneyStackManager",
                         "moneyPrefab": "templates/Money/CashNote"}]},
    ]},
]}
objects.append(checkout)

# ---- starting cash for a new player
objects.append({
    "id": "bundle", "name": "MoneyBundle", "position": [-1.5, 0, -11.5],
    "components": [
        trigger([2, 2, 2]),
        {"type": "MoneyBundleArea", "_stackManager": "#bundleStack:MoneyStackManager",
         "moneyPrefab": "templates/Money/CashNote", "amount": 10},
    ],
})
bundle_places = [{"id": f"b{i}", "name": f"P{i}", "position": [x, y, z]} for i, (x, y, z) in enumerate(STACK_PLACES)]
objects.append({
    "id": "bundleStack", "name": "MoneyBundleStack", "position": [-1.5, 0, -11.5],
    "components": [{"type": "MoneyStackManager", "moneyPos": [f"#b{i}" for i in range(12)],
                    "moneyPosParent": "#bundleStack/Places", "shopName": "CandyShop", "stackID": 90}],
    "children": [{"name": "Places", "children": bundle_places}],
})

# ---- customers come in on the west, leave on the east
# (only once the first shelf has been stocked: the tutorial switches them on)
objects.append({"id": "customerPhase", "name": "CustomerPhase", "active": False, "children": [{
    "id": "spawner", "name": "CustomerSpawner", "position": [-11.5, 0, -19],
    "components": [{"type": "CustomerSpawner", "exitTransform": "#exit"}],
    "children": [{"id": "exit", "name": "Exit", "tag": "Exit", "position": [23, 0, 0],
                  "components": [trigger([4, 2, 4])]}],
}]})
objects.append({"id": "customerDoor", "name": "CustomerDoor", "position": [-11.5, 0, -14]})

# ---- decoration bought last
objects.append({
    "id": "decor", "name": "Decor", "active": False, "children": [
        {"name": f"CandyTree{i}", "position": [13.6, 0, z], "components": solid([0.8, 2, 0.8], [0, 1, 0]),
         "children": [
             {"name": "Trunk", "position": [0, 0.8, 0], "components": [mesh("Cylinder", [0.2, 1.6, 0.2], "#fdfefe")]},
             {"name": "Crown", "position": [0, 1.9, 0], "components": [mesh("Sphere", [1.1, 1.1, 1.1], c)]},
         ]}
        for i, (z, c) in enumerate([(-4, "#ff5fa2"), (-1, "#ff8c1a"), (2, "#2ecc71")])
    ],
})

# ---- staff and upgrades: two floor pads, each opening a window of perk
# rows while the player stands on it. A row: its name and level bars on the
# left; on the right the cash button with the price, the video button and
# the MAX marker that replaces the cash button once the perk is full.
PERK_ROW_HEIGHT = 190
PERK_SPRITES = {"sprite_buyUnlocked": "buy_unlocked", "sprite_videoUnlocked": "video_unlocked",
                "sprite_videoLocked": "video_locked"}


def perk_row(rid, heading, bars, target, cash_call, video_call, y):
    """One perk row; its parts get ids rid + "Cash", "Video", "Price", "Full",
    "Bar<i>"."""
    def call(name):
        return [{"target": target, "call": name}]

    bar_w, bar_gap = 52, 62
    return {"id": rid, "name": heading.title().replace(" ", ""),
            "components": [ui_rect((0.5, 1), (0.5, 1), (0, y), (920, PERK_ROW_HEIGHT - 20)),
                           {"type": "Image", "sprite": "", "color": "#f6ddccff", "raycastTarget": False}],
            "children": [
                {"name": "Heading", "components": [ui_rect((0, 1), (0, 1), (30, -14), (460, 64)),
                                                   {"type": "Text", "text": heading, "fontSize": 40,
                                                    "color": "#6e2c00", "alignment": "Left"}]},
                {"name": "BarSlots", "components": [ui_rect((0, 0), (0, 0), (30, 26), (bar_gap * bars, 44))],
                 "children": [{"name": f"Slot{i}",
                               "components": [ui_rect((0, 0.5), (0, 0.5), (i * bar_gap, 0), (bar_w, 40)),
                                              {"type": "Image", "sprite": "", "color": "#00000022",
                                               "raycastTarget": False}]} for i in range(bars)]},
                {"name": "Bars", "components": [ui_rect((0, 0), (0, 0), (30, 26), (bar_gap * bars, 44))],
                 "children": [{"id": f"{rid}Bar{i}", "name": f"Bar{i}", "active": False,
                               "components": [ui_rect((0, 0.5), (0, 0.5), (i * bar_gap, 0), (bar_w, 40)),
                                              {"type": "Image", "sprite": "", "color": "#27ae60",
                                               "raycastTarget": False}]} for i in range(bars)]},
                {"id": f"{rid}Cash", "name": "CashButton",
                 "components": [ui_rect((1, 0.5), (1, 0.5), (-220, 0), (250, 120)),
                                {"type": "Button", "sprite": PERK_SPRITES["sprite_buyUnlocked"], "color": "#2ecc71",
                                 "onClick": call(cash_call)}],
                 "children": [{"id": f"{rid}Price", "name": "Price",
                               "components": [ui_fill(), {"type": "Text", "text": "", "fontSize": 52,
                                                          "color": "#ffffff"}]}]},
                {"id": f"{rid}Full", "name": "Full", "active": False,
                 "components": [ui_rect((1, 0.5), (1, 0.5), (-220, 0), (250, 120)),
                                {"type": "Text", "text": "MAX", "fontSize": 60, "color": "#c0392b"}]},
                {"id": f"{rid}Video", "name": "VideoButton",
                 "components": [ui_rect((1, 0.5), (1, 0.5), (-25, 0), (170, 120)),
                                {"type": "Button", "sprite": PERK_SPRITES["sprite_videoUnlocked"], "color": "#f39c12",
                                 "onClick": call(video_call)}],
                 "children": [ui_label("Label", "AD", 48)]},
            ]}


def perk_refs(rid, bars):
    return {"cashBuyBtn": f"#{rid}Cash:Button", "videoBuyBtn": f"#{rid}Video:Button",
            "text_buyValText": f"#{rid}Price:Text", "perkFull": f"#{rid}Full",
            "fillBars": [f"#{rid}Bar{i}" for i in range(bars)]}


def perk_window(wid, name, title, rows, component):
    """A window over the upper half of the screen (the stick stays free
    below); it shows while the player stands on its pad."""
    height = 150 + PERK_ROW_HEIGHT * len(rows)
    children = [{"name": "Title", "components": [ui_rect((0.5, 1), (0.5, 1), (0, -20), (900, 100)),
                                                 {"type": "Text", "text": title, "fontSize": 66,
                                                  "color": "#c0392b"}]}]
    children += [perk_row(*row, y=-130 - i * PERK_ROW_HEIGHT) for i, row in enumerate(rows)]
    return {"id": wid, "name": name, "active": False,
            "components": [ui_rect((0.5, 1), (0.5, 1), (0, -190), (980, height)),
                           {"type": "Image", "sprite": "", "color": "#fdf2e9f2"}, component],
            "children": [{"name": "Card", "components": [ui_fill()], "children": children}]}


def perk_row_args(rid, heading, bars, target, cash_call, video_call):
    return (rid, heading, bars, target, cash_call, video_call)


# The helper station: hire up to three helpers, then make them all carry
# more and walk faster. A helper template walks at 2 and carries 3: the
# capacity row marks full on the purchase made at 8 (six purchases, six
# bars), the speed row after four (speed 3, 4, then levels only).
MAX_HELPERS = 3
STAFF_PRICE_STEP = 90
HELPER_CAPACITY_BARS = 6
HELPER_SPEED_BARS = 4
STAFF = "#helperWindow:HelperSpawner"
canvas["children"].insert(canvas["children"].index(START_SCREEN), perk_window(
    "helperWindow", "HelperWindow", "STAFF ROOM", [
        perk_row_args("hireRow", "HIRE HELPER", MAX_HELPERS, STAFF, "BuyHelper", "BuyHelperOnVideo"),
        perk_row_args("helperCapacityRow", "HELPER CAPACITY", HELPER_CAPACITY_BARS, STAFF, "BuyCapacity",
                      "BuyCapacityOnVideo"),
        perk_row_args("helperSpeedRow", "HELPER SPEED", HELPER_SPEED_BARS, STAFF, "BuySpeed", "BuySpeedOnVideo"),
    ], dict({
        "type": "HelperSpawner",
        "staffHelpers": dict(perk_refs("hireRow", MAX_HELPERS), heading="HIRE HELPER"),
        "staffCapacity": dict(perk_refs("helperCapacityRow", HELPER_CAPACITY_BARS), heading="HELPER CAPACITY"),
        "staffSpeed": dict(perk_refs("helperSpeedRow", HELPER_SPEED_BARS), heading="HELPER SPEED"),
        "maxHelper": MAX_HELPERS,
        "helperCapacityBtn": "#helperCapacityRowCash:Button", "capacityFullText": "#helperCapacityRowFull",
        "helperSpeedBtn": "#helperSpeedRowCash:Button", "speedFullText": "#helperSpeedRowFull",
        "moneyIncreaseVal": STAFF_PRICE_STEP, "increaseCapacityVal": 1, "increaseSpeedVal": 1,
        "helperPrefab": "templates/Staff/Helper", "helperSpawnPoint": "#helperSpawn",
        "prefName": "CandyStaff", "srNo": 1,
    }, **PERK_SPRITES)))

# The player's upgrades: from 5 to 8 carrying places, from walking speed 5
# to 8, three purchases each.
PLAYER_SPEED_MAX = 8
PLAYER_PRICE = 150
player = next(o for o in objects if o.get("id") == "player")
PLAYER_BARS = 3
canvas["children"].insert(canvas["children"].index(START_SCREEN), perk_window(
    "upgradeWindow", "UpgradeWindow", "UPGRADES", [
        perk_row_args("playerCapacityRow", "CARRY MORE", PLAYER_BARS, "#player:Player", "IncreasePlayerCapacity",
                      "BuyCapacityOnVideo"),
        perk_row_args("playerSpeedRow", "WALK FASTER", PLAYER_BARS, "#player:Player", "BuySpeed", "BuySpeedOnVideo"),
    ], dict({
        "type": "PlayerUpgradeHandler",
        "_playerCapacity": perk_refs("playerCapacityRow", PLAYER_BARS),
        "_playerSpeed": perk_refs("playerSpeedRow", PLAYER_BARS),
        "_player": "#player:Player", "_controller": "#player:PlayerController", "maxSpeed": PLAYER_SPEED_MAX,
    }, **PERK_SPRITES)))
for c in player["components"]:
    if c["type"] == "Player":
        c.update({"playerCapacityBuyAmount": PLAYER_PRICE, "playerSpeedBuyAmount": PLAYER_PRICE,
                  "playerCapaciyText": "#playerCapacityRowPrice:Text", "playerSpeedText": "#playerSpeedRowPrice:Text"})


def station_pad(oid, name, pos, tag, color, caption, component, extra=()):
    """A floor pad of a station (inactive until bought) whose zone opens
    the station's window."""
    return {"id": oid, "name": name, "active": False, "position": pos, "children": [
        {"id": f"{oid}Zone", "name": "Zone", "tag": tag, "components": [trigger([2, 2, 2]), component]},
        {"name": "Mat", "position": [0, 0.01, 0], "components": [mesh("Box", [2, 0.02, 2], "#fdfefe")]},
        {"name": "Inner", "position": [0, 0.02, 0], "components": [mesh("Box", [1.7, 0.02, 1.7], color)]},
        floating_label("Caption", [0, 0.3, -1.25], caption, 0.32, "#fdfefe"),
        *extra,
    ]}


objects.append(station_pad(
    "staffRoom", "StaffRoom", [-12.3, 0, -7.0], "HelperSpawner", "#3498db", "STAFF",
    {"type": "HelperBuy_UpgradePoint", "window": "#helperWindow", "_delay": [1, 2, 3, 4]},
    extra=[
        {"name": "Desk", "position": [-1.9, 0, 0],
         "components": solid([0.9, 1, 1.8], [0, 0.5, 0]) + [mesh("Box", [0.9, 1, 1.8], "#5d6d7e")],
         "children": [floating_label("Sign", [0, 1.9, 0], "HIRE", 0.45, "#3498db", bob=(0.06, 1.6))]},
        {"id": "helperSpawn", "name": "HelperSpawn", "position": [0.2, 0, 1.9],
         "children": [{"name": "Puff", "position": [0, 0.8, 0],
                       "components": [{"type": "ParticleEffect", "duration": 1.0, "burstCount": 40,
                                       "playOnAwake": False, "color": "#85c1e9", "particleSize": 0.15}]}]},
    ]))
objects.append(station_pad(
    "upgradeZone", "UpgradeZone", [12.3, 0, -8.0], "PlayerUpgrade", "#8e44ad", "UPGRADES",
    {"type": "PlayerUpgrade", "window": "#upgradeWindow"},
    extra=[
        {"name": "Rack", "position": [1.9, 0, 0],
         "components": solid([0.9, 1, 1.8], [0, 0.5, 0]) + [mesh("Box", [0.9, 1, 1.8], "#5d6d7e")],
         "children": [floating_label("Sign", [0, 1.9, 0], "BOOST", 0.45, "#a569bd", bob=(0.06, 1.6))]},
    ]))

# ---- a helper: carries through its own stack like the player, walks the
# navigation mesh among the customers; tagged "Helper", so nothing meant for
# the player (cash, pickups, the cashier's place, tutorial zones) takes it.
def staff_template(sid, name, zone, speed, accel, carry, least, role, color):
    """A member of staff walking the navigation mesh and carrying through
    its own stack; `role` is its own component, given the usual parts."""
    return {
        "id": sid, "name": name, "tag": "Helper",
        "components": [
            trigger([zone, 2, zone]),
            {"type": "NavAgent", "speed": speed, "acceleration": accel, "angularSpeed": 540,
             "stoppingDistance": 0.3, "radius": 0.4, "height": 2},
            {"type": "Animator", "bools": ["Run", "Carry", "SkateCarry"]},
            {"type": "PlayerManager", "maxItemPlayerCarry": carry, "minimumItemPlayerCarry": least,
             "itemCollectPos": f"#{sid}/StackMarker", "anim": f"#{sid}:Animator"},
            dict(role, anim=f"#{sid}:Animator", agent=f"#{sid}:NavAgent", _PlayerManager=f"#{sid}:PlayerManager"),
        ],
        "children": [
            dict(model("characters/Character", color, name="Body"), scale=[0.95] * 3),
            {"name": "StackMarker", "position": [0, 1.05, 0.85]},
        ],
    }


write("templates/Staff/Helper.json", staff_template(
    "helper", "Helper", 1, 2, 12, 3, 3, {"type": "Helper", "itemCollectPos": "#helper/StackMarker"}, "#e67e22"))


# ---- the chain of buy points: what each unlocks, its price, its spot
# Each buy point keeps its serial number, which names its saved keys: a
# buy point added later takes the next free number wherever it stands in
# the chain, so saved games keep what they bought.
CHAIN = [  # key, serial, unlocks, price, pad position
    ("LollipopMachine", 1, "lollipopMachine", 50, [-3.5, 0, 9.6]),
    ("LollipopShelf", 2, "lollipopShelf", 60, [-3.5, 0, 7.6]),
    ("Upgrades", 11, "upgradeZone", 80, [12.3, 0, -11.0]),
    ("SecondCandyShelf", 3, "candyShelf2", 120, [-10.5, 0, 1.8]),
    ("SecondDesk", 4, "desk2Group", 160, [9.0, 0, -10.5]),
    ("StaffRoom", 12, "staffRoom", 200, [-12.3, 0, -10.0]),
    ("ChocolateMachine", 5, "chocolateMachine", 260, [3.5, 0, 9.6]),
    ("ChocolateShelf", 6, "chocolateShelf", 320, [3.5, 0, 7.6]),
    ("SecondLollipopShelf", 7, "lollipopShelf2", 400, [-3.5, 0, 1.8]),
    ("JellyMachine", 8, "jellyMachine", 480, [10.5, 0, 9.6]),
    ("JellyShelf", 9, "jellyShelf", 500, [10.5, 0, 7.6]),
    ("Decor", 10, "decor", 600, [11.0, 0, -3.5]),
]
# A product's first shelf lets drive-thru cars order it: the order level
# counts the orders open to them (ORDERS, in this order).
ORDERS = ["Candy", "Lollipop", "Chocolate", "Jelly"]
ORDER_LEVEL_OF = {"LollipopShelf": 2, "ChocolateShelf": 3, "JellyShelf": 4}


def unlock_icon(key, product):
    """What a buy point unlocks, as a small model floating over the pad's
    far half: the machine or shelf with its product on top, the desk, a
    helper, the player's boost, the candy trees."""
    def sized(path, color, scale, pos):
        return dict(model(path, color, name="Model", position=pos), scale=[scale] * 3)

    parts = []
    if product and ("Machine" in key or "Shelf" in key):
        furniture = "furniture/Machine" if "Machine" in key else "furniture/Shelf"
        parts = [sized(furniture, None, 0.28, [0, 0, 0]),
                 dict(model(f"products/{product}", name="Product", position=[0, 0.75, 0]), scale=[1.4] * 3)]
    elif "Desk" in key:
        parts = [sized("furniture/BillingDesk", None, 0.35, [0, 0, 0])]
    elif key == "StaffRoom":
        parts = [sized("characters/Character", "#e67e22", 0.5, [0, 0, 0])]
    elif key == "Upgrades":
        parts = [sized("characters/Character", "#8e44ad", 0.5, [0, 0, 0]),
                 floating_label("Plus", [0, 1.3, 0], "+", 0.6, "#a569bd")]
    else:
        parts = [{"name": "Trunk", "position": [0, 0.3, 0], "components": [mesh("Cylinder", [0.08, 0.6, 0.08], "#fdfefe")]},
                 {"name": "Crown", "position": [0, 0.75, 0], "components": [mesh("Sphere", [0.45, 0.45, 0.45], "#ff5fa2")]}]
    return {"name": "Icon", "position": [0, 0.6, 0.45], "components": [{"type": "Bob", "amplitude": 0.1, "period": 1.8}],
            "children": parts}


buy_points = {"name": "BuyPoints", "children": []}
restore = {"name": "UnlockRestore", "children": []}
for i, (key, serial, unlocks, price, pos) in enumerate(CHAIN):
    bid = f"bp{i + 1}"
    complete = {"type": "BuyPointComplete"}
    if i + 1 < len(CHAIN):
        complete.update({"showNextBuyPointOnPurchase": True, "buyPoint": f"#bp{i + 2}"})
    else:
        complete.update({"shopComplete": True, "e_OnComplete": [
            {"target": "#sequence:CandyShopSequenceManager", "call": "ShopComplete"}]})
    if i == 0:
        complete["updateTutorial"] = True
    product = next((n for n in PRODUCTS if n in key), None)
    buy_points["children"].append({
        "template": "templates/Progression/BuyPoint", "id": bid, "name": f"BuyPoint{serial} {key}",
        "active": i == 0, "position": pos,
        "overrides": {
            "Unlocks": {"components": [{"type": "Text3D", "text": re.sub(r"(?<!^)(?=[A-Z])", " ", key).upper()}]},
            "Fill": {"components": [{"type": "MeshRenderer",
                                     "color": PRODUCTS[product]["color"] if product else "#2ecc71"}]},
        },
        "components": [
            dict({"type": "BuyPoint", "prefName": "Candy" + key, "srNo": serial, "purchaseAmount": price,
                  "objectToUnlock": f"#{unlocks}"},
                 **({"upgradeStoreLevel": True, "storeLevel": ORDER_LEVEL_OF[key]} if key in ORDER_LEVEL_OF else {})),
            complete,
        ],
        "children": [unlock_icon(key, product)],
    })
    restore["children"].append({"name": f"Restore{i + 1}",
                                "components": [{"type": "CheckUnlockStatus", "_buyPoint": f"#{bid}:BuyPoint"}]})
objects.append(buy_points)
objects.append(restore)

# ---- the way on to the road, once the shop is complete: a buy point by
# the front (shown from the first start after completion), a sign in its
# place until then, and once bought a pad that opens the road.
with open(os.path.join(ASSETS, "scenes", "build.json")) as f:
    ROAD_INDEX = json.load(f)["scenes"].index("Road")
NEXT_SHOP_SERIAL = 15  # after the parking places' numbers
NEXT_SHOP_PRICE = 500
NEXT_SHOP_POS = [-6.0, 0, -12.8]
# Beside the buy point, not under it: the player who has just paid walks
# onto the pad to leave rather than being sent off the moment it appears.
ROAD_PAD_POS = [-3.6, 0, -12.8]
objects.append({"name": "NextShop", "components": [{
    "type": "CheckShopUnlockStatus", "unlockAfterCandyShop": True, "_buyPoint": "#bpNextShop:BuyPoint",
    "lockedObj": "#nextShopLocked", "objToUnlock": "#roadPortal"}],
    "children": [
        {"template": "templates/Progression/BuyPoint", "id": "bpNextShop", "name": f"BuyPoint{NEXT_SHOP_SERIAL} NextShop",
         "position": NEXT_SHOP_POS,
         "overrides": {"Unlocks": {"components": [{"type": "Text3D", "text": "THE ROAD"}]}},
         "components": [{"type": "BuyPoint", "prefName": "CandyNextShop", "srNo": NEXT_SHOP_SERIAL,
                         "purchaseAmount": NEXT_SHOP_PRICE, "objectToUnlock": "#roadPortal"}]},
        {"id": "nextShopLocked", "name": "NextShopLocked", "position": NEXT_SHOP_POS, "children": [
            {"name": "Barrier", "position": [0, 0.5, 0], "components": [mesh("Box", [2.4, 1.0, 0.3], "#e74c3c")]},
            floating_label("Sign", [0, 1.5, 0], "COMPLETE THE SHOP", 0.45, "#c0392b")]},
        {"id": "roadPortal", "name": "RoadPortal", "active": False, "position": ROAD_PAD_POS,
         "components": [trigger([2, 1, 2], (0, 0.5, 0)), {"type": "StoreSceneLoader", "sceneIndex": ROAD_INDEX}],
         "children": [
             {"name": "Pad", "position": [0, 0.02, 0], "components": [mesh("Box", [2, 0.04, 2], "#5dade2")]},
             floating_label("Label", [0, 1.2, 0], "TO THE ROAD", 0.45, "#1f618d", bob=(0.1, 1.8))]},
    ]})

# ---- the drive-thru: a road past the east wall, cars that park at its two
# hatches and order through them. Each parking place is bought on its own
# pad inside; the first pad shows at the first sale, the second once the
# first is bought. Cars are made at the road's south end, drive in, send
# their passenger to the hatch with the order, pay twelve notes into the
# drive-thru's cash stack and drive off north.
PARKING_X = 16.4     # a parked car's centre, against the wall
CAR_BEHIND_HATCH = 2.2  # ... this far south of its hatch: the passenger gets out at the hatch
PASSENGER_X = 15.9   # where passengers stand, between the wall and the road
SERVE_X = 13.8       # where to stand inside to serve a car
LANE_IN_X = 20.5     # the lane cars come in on, northbound
LANE_OUT_X = 23.0    # and the one they leave on
CAR_SPAWN = [LANE_IN_X, 0, -27]
ROAD_END_Z = 30
PARKING_PRICES = [300, 600]
PARKING_SERIALS = [13, 14]  # after the chain's own numbers


def heading(dx, dz):
    return r(math.degrees(math.atan2(dx, dz)))


def route_point(rid, i, pos, head, speed, turn):
    return ({"id": f"{rid}{i}", "name": f"Point{i}", "position": pos, "rotation": [0, head, 0]},
            {"path": f"#{rid}{i}", "speed": speed, "rotationSpeed": turn})


def vehicle_route(rid, name, points, waiting=None):
    made = [route_point(rid, i, *p) for i, p in enumerate(points)]
    c = {"type": "VehicleRoute", "_carPath": [m[1] for m in made]}
    children = [m[0] for m in made]
    if waiting:
        c["customerWaitingPoint"] = f"#{rid}Wait"
        children.append({"id": f"{rid}Wait", "name": "CustomerWaitingPoint", "position": waiting,
                         "rotation": [0, -90, 0]})
    return {"id": rid, "name": name, "components": [c], "children": children}


def parking_routes(i, hatch_z):
    """Coming in: up the lane, a turn into the bay, a slow last stretch to
    the parking place. Leaving: on north, out to the far lane, off the map."""
    z = r(hatch_z - CAR_BEHIND_HATCH)
    bay_in = [PARKING_X, 0, r(z - 2)]
    lane_in = [LANE_IN_X, 0, r(z - 6)]
    enter = vehicle_route(f"enter{i}", f"EnterRoute{i}", [
        (lane_in, heading(bay_in[0] - lane_in[0], bay_in[2] - lane_in[2]), 9, 0.5),
        (bay_in, 0, 5, 0.5),
        ([PARKING_X, 0, z], 0, 2, 0.3),
    ], waiting=[PASSENGER_X, 0, r(hatch_z + 0.3)])
    bay_out = [PARKING_X, 0, r(z + 3.5)]
    lane_out = [LANE_OUT_X, 0, r(z + 8)]
    leave = vehicle_route(f"exit{i}", f"ExitRoute{i}", [
        (bay_out, heading(lane_out[0] - bay_out[0], lane_out[2] - bay_out[2]), 3, 0.4),
        (lane_out, 0, 6, 0.5),
        ([LANE_OUT_X, 0, ROAD_END_Z], 0, 9, 0.3),
    ])
    return enter, leave


# The order bubble, authored as seen from the camera: the car turns it with
# its passenger (who faces the hatch, west) before showing it, so it is
# turned back by as much here.
def order_bubble():
    # It leans west of the passenger (forward, who faces the hatch), into
    # the view of whoever serves from inside.
    return {"id": "bubble", "name": "Bubble", "active": False, "position": [0, 2.9, 0.7], "rotation": [0, 90, 0],
            "children": [
                {"name": "Back", "components": [mesh("Sphere", [1.5, 0.95, 0.6], "#fdfefe")]},
                {"name": "Tail", "position": [0, -0.55, 0], "components": [mesh("Sphere", [0.25, 0.25, 0.2], "#fdfefe")]},
                {"id": "pending", "name": "Pending", "children": [
                    {"id": "picture", "name": "Picture", "position": [-0.4, 0.12, -0.32],
                     "rotation": [CAMERA_TILT, 0, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": "", "size": [0.42, 0.42]}]},
                    {"id": "amount", "name": "Amount", "position": [0.3, 0.12, -0.35],
                     "components": [{"type": "Text3D", "text": "", "size": 0.5, "color": "#c0392b"}]},
                    {"id": "productName", "name": "ProductName", "position": [0, -0.22, -0.35],
                     "components": [{"type": "Text3D", "text": "", "size": 0.24, "color": "#2c3e50"}]},
                ]},
                {"id": "done", "name": "Done", "active": False, "children": [
                    # Grows to a third of this size when the order is complete.
                    {"id": "check", "name": "Check", "scale": [0, 0, 0], "children": [
                        {"name": "Disc", "components": [mesh("Sphere", [2.6, 2.6, 0.6], "#27ae60")]},
                        {"name": "Label", "position": [0, 0, -0.6],
                         "components": [{"type": "Text3D", "text": "THANKS!", "size": 0.8, "color": "#ffffff"}]},
                    ]},
                ]},
            ]}


def car_template(i, color, passenger_color):
    return {
        "id": "car", "name": f"Car{i}", "tag": "DeliveryTruck", "active": False,
        "components": [
            # World-aligned (only the turner turns): it reaches west through
            # the hatch, so whoever stands at helperPos inside is in it.
            {"type": "BoxCollider", "isTrigger": True, "size": [4.0, 2, 4.6],
             "center": [r((SERVE_X - 0.5 + PARKING_X + 0.9) / 2 - PARKING_X), 1, 0.5],
             "enabled": False},
            {"type": "AICar", "t_rotationPoint": "#turner", "mesh": "#body", "_collider": "#car:BoxCollider",
             "navmeshObject": "#obstacle", "moneyPrefab": "templates/Money/CashNote",
             "customer": "#guy:DeliveryGuy", "bubble": "#bubble", "pending": "#pending", "done": "#done",
             "checkmark": "#check", "helperPos": "#helperPos", "itemSpriteRend": "#picture:SpriteRenderer",
             "text_amount": "#amount:Text3D", "text_itemName": "#productName:Text3D"},
        ],
        "children": [
            {"id": "turner", "name": "Turner", "children": [
                {"id": "body", "name": "Body", "children": [model("vehicles/Car", color)]}]},
            {"id": "obstacle", "name": "Obstacle", "active": False,
             "components": [{"type": "NavObstacle", "size": [1.8, 2, 3.2], "center": [0, 1, 0]}]},
            {"id": "helperPos", "name": "HelperPos", "position": [r(SERVE_X - PARKING_X), 0, CAR_BEHIND_HATCH]},
            {"id": "start", "name": "StartingPoint", "position": [r(PASSENGER_X - PARKING_X), 0, r(CAR_BEHIND_HATCH + 0.1)]},
            {"id": "guy", "name": "Passenger", "active": False,
             "position": [r(PASSENGER_X - PARKING_X), 0, r(CAR_BEHIND_HATCH + 0.1)],
             "components": [
                 {"type": "NavAgent", "speed": 2.5, "acceleration": 20, "angularSpeed": 540,
                  "stoppingDistance": 0.1, "radius": 0.3, "height": 2},
                 {"type": "Animator", "bools": ["Run"]},
                 {"type": "DeliveryGuy", "_animator": "#guy:Animator", "agent": "#guy:NavAgent",
                  "startingPoint": "#start"},
             ],
             "children": [dict(model("characters/Character", passenger_color, name="Body"), scale=[0.9] * 3),
                          order_bubble()]},
        ],
    }


CARS = [("#e74c3c", "#f5b7b1"), ("#3498db", "#f9e79f"), ("#f1c40f", "#a9cce3")]
for i, (body, guy) in enumerate(CARS):
    write(f"templates/DriveThru/Car{i}.json", car_template(i, body, guy))
ORDER_AMOUNTS = {"Candy": (2, 5), "Lollipop": (2, 5), "Chocolate": (2, 4), "Jelly": (2, 4)}
for product in ORDERS:
    lo, hi = ORDER_AMOUNTS[product]
    write(f"resources/Orders/{product}.json", {"itemName": product, "sprite_item": f"{product.lower()}_round",
                                               "itemMinAmount": lo, "itemMaxAmount": hi})

# The drive-thru helper: carries on foot through its own stack; tagged
# "Helper" like the shelf helpers, so cash, pickups and tutorial zones,
# meant for the player, leave it alone.
write("templates/Staff/DriveThruHelper.json", staff_template(
    "dthelper", "DriveThruHelper", 1.2, 3, 14, 4, 2, {"type": "Helper_DriveThru"}, "#16a085"))

road = {"name": "DriveThru", "children": [
    {"name": "Road", "position": [20.1, -0.05, 1.5],
     "components": [mesh("Box", [9.7, 0.1, 57], "#566573")],
     "children": [{"name": f"Dash{k}", "position": [-0.35, 0.06, r(-26 + 4 * k)],
                   "components": [mesh("Box", [0.15, 0.02, 1.8], "#f7f9f9")]} for k in range(14)]},
    # Where the passengers walk: along the wall outside the hatches.
    {"name": "Kerb", "position": [17.6, -0.05, 6.5],
     "components": [{"type": "NavSurface", "size": [4.7, 0.1, 15]}]},
    {"id": "carSpawn", "name": "CarSpawn", "position": CAR_SPAWN},
    {"id": "parking", "name": "ParkingManager", "components": [{
        "type": "ParkingManager", "aiPrefab": [f"templates/DriveThru/Car{i}" for i in range(len(CARS))],
        "spawnPoint": "#carSpawn", "_candyOrders": [f"resources/Orders/{p}" for p in ORDERS],
        "moneyStackManager": "#driveThruStack:MoneyStackManager",
        "deliveryGuyPrefab": "templates/Staff/DriveThruHelper", "t_spawnPoint": "#driveThruHelperSpot"}]},
    {"id": "driveThruHelperSpot", "name": "DriveThruHelperSpot", "position": [13.0, 0, 8.0], "rotation": [0, 90, 0]},
    {"template": "templates/Money/CashStack", "id": "driveThruStack", "name": "DriveThruCashStack",
     "position": [13.3, 0, 6.0], "components": [{"type": "MoneyStackManager", "stackID": 3}]},
    {"id": "driveThruStackLoader", "name": "DriveThruCashLoader", "position": [13.3, 0, 6.0],
     "components": [{"type": "LoadSavedMoney", "_stackManager": "#driveThruStack:MoneyStackManager",
                     "moneyPrefab": "templates/Money/CashNote"}]},
    # The drive-thru helper empties leftovers here (the player may too).
    {"id": "storageBin", "name": "StorageTrashBin", "tag": "StorageTrashBin", "position": [13.8, 0, 13.6],
     "components": [trigger([1.6, 2, 1.6])],
     "children": [{"name": "Can", "position": [0, 0.5, 0],
                   "components": [mesh("Cylinder", [0.8, 1, 0.8], "#7f8c8d")] + solid([0.8, 1, 0.8])}]},
]}
for i, z in enumerate(PARKING_Z):
    enter, leave = parking_routes(i + 1, z)
    road["children"] += [enter, leave, {
        "id": f"parkingSlot{i + 1}", "name": f"ParkingSlot{i + 1}", "active": False,
        "components": [{"type": "ParkingSlot", "routeToEnter": f"#enter{i + 1}:VehicleRoute",
                        "routeToExit": f"#exit{i + 1}:VehicleRoute"}],
        "children": [{"name": "Bay", "position": [PARKING_X, 0.01, r(z - CAR_BEHIND_HATCH)],
                      "components": [mesh("Box", [2.4, 0.02, 4.2], "#f4d03f")]}]}]
    # Inside, where to stand to serve the car at this hatch (shown with
    # the place).
    road["children"].append({"id": f"driveThruOpen{i + 1}", "name": f"DriveThruOpen{i + 1}", "active": False,
                             "children": [{
        "id": f"hatchSpot{i + 1}", "name": f"HatchSpot{i + 1}", "position": [SERVE_X, 0, z],
        "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
        "children": [{"name": "Inner", "position": [0, 0.01, 0], "components": [mesh("Box", [1.0, 0.02, 1.0], "#e67e22")]},
                     floating_label("Caption", [-1.0, 0.3, -0.9], "DRIVE-THRU", 0.3, "#fdfefe")]}]})
objects.append(road)

# The drive-thru staff: a pad (shown with the first parking place) whose
# window counts the four videos that hire the drive-thru helper.
DT_VIDEOS = 4
next(o for o in road["children"] if o.get("id") == "driveThruOpen1")["children"].append(dict(station_pad(
    "driveThruStaff", "DriveThruStaff", [11.8, 0, 0.5], "DeliveryBoyUpgrade", "#16a085", "DRIVE-THRU STAFF",
    {"type": "DeliveryBoyUpgrade", "window": "#driveThruWindow"},
    extra=[floating_label("Sign", [0, 2.2, 0.6], "HIRE BY VIDEO", 0.4, "#16a085", bob=(0.06, 1.6))]),
    active=True))
bar_w, bar_gap = 90, 110
canvas["children"].insert(canvas["children"].index(START_SCREEN), {
    "id": "driveThruWindow", "name": "DriveThruWindow", "active": False,
    "components": [ui_rect((0.5, 1), (0.5, 1), (0, -190), (980, 560)),
                   {"type": "Image", "sprite": "", "color": "#fdf2e9f2"},
                   {"type": "DeliveryBoySpawner", "fillBars": [f"#dtBar{i}" for i in range(DT_VIDEOS)],
                    "watchVideoBtn": "#dtWatch", "hiredButton": "#dtHired", "text_adCounter": "#dtCounter:Text"}],
    "children": [{"name": "Card", "components": [ui_fill()], "children": [
        {"name": "Title", "components": [ui_rect((0.5, 1), (0.5, 1), (0, -20), (900, 100)),
                                         {"type": "Text", "text": "DRIVE-THRU HELPER", "fontSize": 66,
                                          "color": "#c0392b"}]},
        {"name": "Message", "components": [ui_rect((0.5, 1), (0.5, 1), (0, -125), (900, 70)),
                                           {"type": "Text", "text": "WATCH 4 VIDEOS: A HELPER SERVES THE CARS",
                                            "fontSize": 36, "color": "#6e2c00"}]},
        {"name": "BarSlots", "components": [ui_rect((0.5, 1), (0.5, 1), (-130, -230), (bar_gap * DT_VIDEOS, 70))],
         "children": [{"name": f"Slot{i}", "components": [ui_rect((0, 0.5), (0, 0.5), (i * bar_gap, 0), (bar_w, 60)),
                                                          {"type": "Image", "sprite": "", "color": "#00000022",
                                                           "raycastTarget": False}]} for i in range(DT_VIDEOS)]},
        {"name": "Bars", "components": [ui_rect((0.5, 1), (0.5, 1), (-130, -230), (bar_gap * DT_VIDEOS, 70))],
         "children": [{"id": f"dtBar{i}", "name": f"Bar{i}", "active": False,
                       "components": [ui_rect((0, 0.5), (0, 0.5), (i * bar_gap, 0), (bar_w, 60)),
                                      {"type": "Image", "sprite": "", "color": "#27ae60", "raycastTarget": False}]}
                      for i in range(DT_VIDEOS)]},
        {"id": "dtCounter", "name": "Counter", "components": [ui_rect((0.5, 1), (0.5, 1), (300, -230), (220, 80)),
                                                              {"type": "Text", "text": "0 / 4", "fontSize": 56,
                                                               "color": "#6e2c00"}]},
        {"id": "dtWatch", "name": "WatchButton",
         "components": [ui_rect((0.5, 0), (0.5, 0), (0, 40), (420, 130)),
                        {"type": "Button", "sprite": PERK_SPRITES["sprite_videoUnlocked"], "color": "#f39c12",
                         "onClick": [{"target": "#driveThruWindow:DeliveryBoySpawner",
                                      "call": "WatchVideoToUnlockDeliveryGuy"}]}],
         "children": [ui_label("Label", "WATCH AD", 52)]},
        {"id": "dtHired", "name": "Hired", "active": False,
         "components": [ui_rect((0.5, 0), (0.5, 0), (0, 40), (420, 130)),
                        {"type": "Text", "text": "HIRED!", "fontSize": 64, "color": "#27ae60"}]},
    ]}],
})

# Its two buy points (apart from the chain, which they do not hold up): the
# first opens the first place, the staff pad and the hatch's serving spot,
# then shows the second.
for i, z in enumerate(PARKING_Z):
    pid = f"parkPad{i + 1}"
    complete = {"type": "BuyPointComplete"}
    if i + 1 < len(PARKING_Z):
        complete.update({"showNextBuyPointOnPurchase": True, "buyPoint": f"#parkPad{i + 2}"})
    road["children"].append({
        "template": "templates/Progression/BuyParkingSlot", "id": pid,
        "name": f"BuyPoint{PARKING_SERIALS[i]} ParkingSlot{i + 1}", "active": False, "position": [13.0, 0, z],
        "overrides": {"Unlocks": {"components": [{"type": "Text3D", "text": "DRIVE-THRU"}]},
                      "Fill": {"components": [{"type": "MeshRenderer", "color": "#e67e22"}]}},
        "components": [
            {"type": "BuyParkingSlot", "prefName": f"CandyParkingSlot{i + 1}", "srNo": PARKING_SERIALS[i],
             "purchaseAmount": PARKING_PRICES[i], "objectToUnlock": f"#driveThruOpen{i + 1}"},
            {"type": "BuyParkingSlotSuccess", "unlockParkingSlot": True, "slot": f"#parkingSlot{i + 1}"},
            complete,
        ],
        "children": [{"name": "Icon", "position": [0, 0.6, 0.45],
                      "components": [{"type": "Bob", "amplitude": 0.1, "period": 1.8}],
                      "children": [dict(model("vehicles/Car", "#e74c3c"), scale=[0.3] * 3)]}],
    })
    restore["children"].append({"name": f"RestoreParking{i + 1}", "components": [
        {"type": "CheckParkingSlotUnlockStatus", "_buyPoint": f"#{pid}:BuyParkingSlot"}]})

# ---- the tutorial: its places, the zones that advance it, the pointer
PLACES = {  # name: where the pointer stands (and the trail leads)
    "CandyMachine": [-10.5, 0, 10.2],
    "CandyShelf": [-10.5, 0, 6.9],
    "StartingCash": [-1.5, 0, -11.5],
    "FirstBuyPoint": CHAIN[0][4],
    "Desk": [5.1, 0, -10.4],
}
tutorial = {"name": "Tutorial", "children": [
    {"name": "Places", "children": [{"id": f"place{n}", "name": n, "position": p} for n, p in PLACES.items()]},
    {"name": "Triggers", "children": [
        {"id": f"trigger{n}", "name": n, "active": False, "position": p,
         "components": [trigger(size), {"type": kind}]}
        for n, p, size, kind in [
            ("StartingCash", PLACES["StartingCash"], [2.4, 2, 2.4], "TutorialTrigger"),
            ("CandyMachine", [-10.5, 0, 10.3], [3.2, 2, 2.4], "TutorialTrigger"),
            ("CandyShelf", [-10.5, 0, 5], [3.8, 2, 4.4], "TutorialTrigger"),
            ("Desk", PLACES["Desk"], [1.6, 2, 1.6], "TutorialTrigger"),
            # Walking off to the cash before the sale hides the instructions.
            ("CashStack", [3.5, 0, -12.6], [2, 2, 2], "DisableInstruction"),
        ]
    ]},
    # The pointer stands at a place; its arrow bobs and spins above it.
    {"id": "pointer", "name": "TutorialPointer", "active": False, "children": [{
        "name": "Arrow", "position": [0, 2.6, 0], "rotation": [-90, 0, 0],
        "components": [{"type": "PointerTween", "_moveCycleLength": 0.6, "_rotationCycleLength": 1.5}],
        "children": [
            {"name": "Shaft", "position": [0, 0, 0.75], "components": [mesh("Box", [0.28, 0.28, 0.9], "#e74c3c")]},
            {"name": "Head", "position": [0, 0, 0.15], "rotation": [0, 0, 45],
             "components": [mesh("Box", [0.75, 0.75, 0.3], "#e74c3c")]},
        ],
    }]},
]}
objects.append(tutorial)
STEPS = [  # message, pointer place, trigger, an update event may end it
    ("TOUCH THE MACHINE TO PICK UP CANDIES", "CandyMachine", None, True),
    ("PUT THE CANDIES ON THE SHELF", "CandyShelf", None, True),
    ("CUSTOMERS ARE COMING! PICK UP YOUR STARTING CASH", "StartingCash", "StartingCash", True),
    ("STAND ON THE PAD TO BUY THE LOLLIPOP MACHINE", "FirstBuyPoint", None, True),
    ("GET MORE CANDIES FROM THE MACHINE", "CandyMachine", "CandyMachine", True),
    ("REFILL THE CANDY SHELF", "CandyShelf", "CandyShelf", True),
    ("GO TO THE DESK TO SERVE YOUR CUSTOMERS", "Desk", "Desk", True),
    ("STAY AT THE DESK UNTIL THE CUSTOMER PAYS", "Desk", "CashStack", False),
]
assert len(STEPS) == TUTORIAL_STEPS
objects.append({"id": "sequence", "name": "TutorialSequence", "components": [{
    "type": "CandyShopSequenceManager",
    "_coinsManager": "#wallet:CoinsManager",
    "_navmeshPathDraw": "#footprints:NavmeshPathDraw",
    "_pickupSpawner": "#pickups:PickupSpawner",
    "obj_customerStartingPhase": "#customerPhase",
    "customerSpawnTarget": "#customerDoor",
    "_tutorialData": [dict({"haveTutorialStep": advances, "_pointerPos": f"#place{place}", "message": message},
                           **({"trigger": f"#trigger{trig}"} if trig else {}))
                      for message, place, trig, advances in STEPS],
    "panel_instruction": "#instruction",
    "text_instruction": "#instructionText:Text",
    "obj_pointer": "#pointer",
    "slider_tutorial": "#tutorialSlider:Slider",
    "text_counter": "#tutorialCounter:Text",
    "checkmarks": [f"#check{i}:RectTransform" for i in range(TUTORIAL_STEPS)],
    "panel_chocoShopUnlocked": "#nextShopPanel",
    "cashVideoButton": "#freeCashButton",
    "buyPoint_driveThru": "#parkPad1",
}]})

# ---- pickups after the tutorial: a cash bag and a skateboard, in turn
PICKUP_PLACES = [[0, 0, -4.5], [-7, 0, -6.5], [7.5, 0, -4.5]]


def pickup(pid, name, kind, model):
    """A pickup: its zone, its spinning model and a glow on the floor, both
    taking the next look each time it shows."""
    skins = dict(model["skins"], haveSpriteRend=True, _spriteRend=f"#{pid}/Glow:SpriteRenderer")
    return {"id": pid, "name": name, "active": False,
            "components": [trigger([1.6, 2, 1.6]), {"type": "PickupDetector", "_type": kind},
                           {"type": "PickupSkinHandler", **skins}],
            "children": [{"id": f"{pid}Model", "name": "Model", "children": model["parts"]},
                         {"name": "Glow", "position": [0, 0.03, 0], "rotation": [90, 0, 0],
                          "components": [{"type": "SpriteRenderer", "sprite": "glow", "size": [2.2, 2.2]}]}]}


CASHBAG = {
    "skins": {"totalSkins": 2, "_materials": ["material/SackBurlap", "material/SackGold"],
              "_color": ["#f1c40f99", "#2ecc7199"], "_mesh": "#cashbagModel/Sack:MeshRenderer"},
    "parts": [
        {"name": "Sack", "position": [0, 0.6, 0],
         "components": [mesh("Sphere", [1.0, 1.0, 1.0], "#ffffff")]},
        {"name": "Knot", "position": [0, 1.2, 0], "components": [mesh("Cylinder", [0.35, 0.25, 0.35], "#8d6e4a")]},
        {"name": "Sign", "position": [0, 0.65, -0.52],
         "components": [{"type": "Text3D", "text": "$", "size": 0.7, "color": "#1e8449"}]},
    ],
}
SKATEBOARD = {
    "skins": {"isSkateboard": True, "totalSkins": 2, "_materials": ["material/DeckFlame", "material/DeckWave"],
              "_color": ["#e67e2299", "#8e44ad99"], "_mesh": "#skateboardModel/Deck:MeshRenderer",
              "_meshSkateboard": "#skateboardModel/Stripe:MeshRenderer"},
    "parts": [
        {"name": "Deck", "position": [0, 0.35, 0], "rotation": [0, 0, 0],
         "components": [mesh("Box", [0.7, 0.1, 1.7], "#ffffff")]},
        {"name": "Stripe", "position": [0, 0.41, 0],
         "components": [mesh("Box", [0.2, 0.02, 1.5], "#fdfefe")]},
    ] + [{"name": f"Wheel{i}", "position": [x, 0.15, z], "rotation": [0, 0, 90],
          "components": [mesh("Cylinder", [0.22, 0.12, 0.22], "#2c3e50")]}
         for i, (x, z) in enumerate([(-0.3, 0.6), (0.3, 0.6), (-0.3, -0.6), (0.3, -0.6)])],
}
objects.append({"id": "pickups", "name": "Pickups", "components": [{
    "type": "PickupSpawner", "obj_cashbag": "#cashbag", "obj_skateboard": "#skateboard",
    # A pickup a minute, a cash bag every two: the videos add to the shop's
    # takings without outweighing them.
    "t_spawnPoints": [f"#pickupPlace{i}" for i in range(len(PICKUP_PLACES))], "_timer": 30,
    "t_cashBag": "#cashbagModel", "t_skateboard": "#skateboardModel"}],
    "children": [pickup("cashbag", "CashBag", "CashBag", CASHBAG),
                 pickup("skateboard", "Skateboard", "Skateboard", SKATEBOARD),
                 {"name": "Places", "children": [{"id": f"pickupPlace{i}", "name": f"Place{i}", "position": p}
                                                 for i, p in enumerate(PICKUP_PLACES)]}]})

# ---- the shop the next launch reopens (its Start runs before any reader's)
objects.append({"name": "SceneName", "components": [{"type": "SetSceneName", "sceneName": "CandyShop-Gameplay"}]})

scene = {"name": "CandyShop-Gameplay", "settings": skeleton.get("settings", {}), "objects": objects}
write("scenes/CandyShop-Gameplay.json", scene)
print("written", scene_path)

"""The parts every shop scene is built of: blocks and triggers, the camera,
the walls, the player, the HUD and its panels, the perk windows and station
pads, the templates of machines, shelves, desks, cash stacks and buy points,
and the chain of buy points. A shop's generator places them on its own
floor plan and writes the templates once (the first shop does)."""
import json
import math
import os
import re

from scene_files import ASSETS, mesh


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
WALL_HEIGHT = 2.0
CAMERA_EDGE_ROWS = 0.15
CAMERA_SIDE_MARGIN = 3.2
_edge = math.degrees(math.atan((1 - 2 * CAMERA_EDGE_ROWS) * math.tan(math.radians(CAMERA_FOV / 2))))


def camera_bounds(inner_south, inner_north, inner_side):
    """The follow's bounds for a room whose walls' inner faces stand at
    these z (south, north) and |x|: x half-width, (z min, z max)."""
    return inner_side - CAMERA_SIDE_MARGIN, (
        r(inner_south - (CAMERA_HEIGHT - WALL_HEIGHT) / math.tan(math.radians(CAMERA_TILT + _edge))),
        r(inner_north - CAMERA_HEIGHT / math.tan(math.radians(CAMERA_TILT - _edge))),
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




# ---------------------------------------------------------------- templates
def item_template(name):
    return {
        "name": name,
        "tag": "Item",
        "components": [
            trigger([0.5, 0.5, 0.5], (0, 0, 0)),
            {"type": "Item", "itemName": name, "notSpawnAuto": True, "speed": 0.3,
             "jumpPower": 1.5, "itemCollectPlayerYVal": 0.45},
        ],
        "children": [model(f"products/{name}")],
    }


def cash_note_template():
    return {
    "name": "CashNote",
    "tag": "Money",
    "components": [{"type": "ModelRenderer", "model": "models/money/CashNote.gltf"}],
}


# Four looks the spawner picks from: the one character model, tinted and
# sized apart; the hand is where the model's hands meet.
CUSTOMERS = [("#e74c3c", 1.0), ("#27ae60", 0.92), ("#8e44ad", 1.06), ("#f1c40f", 0.96)]


def customer_template(color, scale):
    return {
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
    }


# Three slots along the front of the body; the player walks past them.
def machine_template():
    return {
    "id": "machine",
    "name": "Machine",
    "components": [{"type": "ItemSpawnerManager"}],
    "children": [
        model("furniture/Machine"),
        {"name": "Body", "position": [0, 0.8, 0.6], "components": solid([3, 1.6, 1.6])},
        # The product's colour on a cap over the model's hopper.
        {"name": "Hopper", "position": [0, 2.22, 0.6],
         "components": [mesh("Cylinder", [1.1, 0.06, 1.1], "#ffffff")]},
        # The output belt's surface, running along the slots: its stripes
        # scroll (the mesh's local z, turned to the belt's length).
        {"name": "Belt", "position": [0, 0.32, -1.1], "rotation": [0, 90, 0],
         "components": [dict(mesh("Box", [0.74, 0.02, 3.16], "#566573"), material="Stripes"),
                        {"type": "Scroll", "scrollSpeed": 0.8}]},
        {"name": "Slot0", "position": [-1, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
        {"name": "Slot1", "position": [0, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
        {"name": "Slot2", "position": [1, 0.55, -1.1], "components": [{"type": "ItemSpawner"}]},
    ],
}


# Customers stand on the south side (facing north); the player stocks from
# anywhere inside the zone, usually the north side on the way from the
# machines. The zone holds the standing points and no other shelf's.
SHELF_PLACES = [(-1.1, -0.22), (0, -0.22), (1.1, -0.22), (-1.1, 0.22), (0, 0.22), (1.1, 0.22)]
def shelf_template():
    return {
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
}


# stands south of it. The zone spans the counter, place 0 and the cashier's
# spot, and stops short of place 1.
QUEUE_Z = [1.3, 3.0, 4.7, 6.4]
def desk_template():
    return {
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
}


# Twelve places a layer: four piles (notes turned 90 degrees), three notes
# high each, filled level by level; the stack raises the next layer by 0.3,
# so the piles grow in even 0.1 steps.
STACK_PILES = [(-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35)]
STACK_PLACES = [(x, r(0.05 + 0.1 * level), z) for level in range(3) for (x, z) in STACK_PILES]
def cash_stack_template():
    return {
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
}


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



def wall(name, pos, size, color="#c8a27a"):
    return {"name": name, "position": pos, "components": [mesh("Box", size, color)] + solid(size)}



# ---------------------------------------------------------------- the frame
def load_skeleton():
    """The hand-made skeleton: its settings, the canvas (stick, pause,
    skateboard panel) and the camera."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "skeleton.json")) as f:
        skeleton = json.load(f)
    kept = {o.get("id"): o for o in skeleton["objects"] if o.get("id") in ("canvas", "camera")}
    return skeleton, kept["canvas"], kept["camera"]


def setup_camera(camera, player_z, bounds_min, bounds_max):
    """Frames the player standing at z player_z on the view axis."""
    camera["position"] = [0, CAMERA_HEIGHT, player_z - CAMERA_DISTANCE]
    camera["rotation"] = [CAMERA_TILT, 0, 0]
    for c in camera["components"]:
        if c["type"] == "Camera":
            c.pop("orthographicSize", None)
            c.update({"orthographic": False, "fieldOfView": CAMERA_FOV})
        elif c["type"] == "CameraFollow":
            # A show narrows the view by a fifth and widens it back.
            c.update({"distance": CAMERA_DISTANCE, "height": CAMERA_HEIGHT, "defaultFov": CAMERA_FOV,
                      "targetFov": round(CAMERA_FOV * 0.8, 2)})
    camera["components"].append({"type": "CameraBounds", "min": list(bounds_min), "max": list(bounds_max)})


def sound_player():
    return {
    "id": "sound", "name": "SoundPlayer",
    "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioManager",
         "audioClips": ["Click", "ItemCollect", "ItemPlace", "MoneyCollect", "CashBilling",
                        "BuyPoint", "Unlock", "Upgrade", "Buy"],
         "audioSource": "#sound:AudioSource"},
    ],
    }


def wallet():
    return {"id": "wallet", "name": "Wallet",
            "components": [{"type": "CoinsManager", "collectedMoneyText": "#money/Amount:Text"},
                           {"type": "DebugCashKey"}]}


# The layers the footprint trail finds the ground on.
GROUND_LAYERS = 1  # bit n: layer n (the floor is on layer 0)


# ---- skins: the player's looks, bought and chosen in the skin shop panel.
# Skin 0 is free (the panel saves it as bought when it starts). Each skin
# tints the body and may put on a part (a hat) that only it shows.
SKINS = [  # name, price, body colour, part (or None); none a customer's colour
    ("CLASSIC", 0, "#5dade2", None),
    ("TANGERINE", 150, "#e67e22", ("Cap", "Cylinder", [0.56, 0.16, 0.56], [0, 2.0, 0], "#784212")),
    ("SNOW", 300, "#fdfefe", ("Beanie", "Sphere", [0.62, 0.36, 0.62], [0, 1.95, 0], "#c0392b")),
    ("NIGHT", 600, "#34495e", ("Crown", "Cylinder", [0.5, 0.24, 0.5], [0, 2.08, 0], "#f1c40f")),
]


def skin_parts():
    """The skins' parts on the player's body, hidden until worn."""
    return [{"name": part[0], "active": False, "position": part[3],
             "components": [mesh(part[1], part[2], part[4])]}
            for _, _, _, part in SKINS if part]


def player_skin():
    return {"type": "PlayerSkin", "body": "#player/Body:ModelRenderer",
            "colors": [colour for _, _, colour, _ in SKINS],
            "parts": [f"#player/Body/{part[0]}" if part else None for _, _, _, part in SKINS]}


def player(position):
    return {
    "id": "player", "name": "Player", "tag": "Player", "position": position,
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
        player_skin(),
    ],
    "children": [
        dict(model("characters/Character", SKINS[0][2], name="Body"), children=skin_parts()),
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
    }


# ---------------------------------------------------------------- the HUD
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



def add_hud(canvas):
    """The in-game screen: the skeleton's pause button (opening the
    settings), the wallet's label top left and the free-cash button. It goes
    after the stick's base, drawn first, so the base stays under everything."""
    hud = {"id": "gamePanel", "name": "GamePanel", "active": False,
           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
           "children": []}
    for child in list(canvas["children"]):
        if child.get("name") == "Pause":
            canvas["children"].remove(child)
            hud["children"].append(child)
            for c in child["components"]:
                if c["type"] == "Button":
                    c["onClick"] = [{"target": "#gm:GameManager", "call": "ToggeSettingsPanel", "arg": True}]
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
    free_cash = gm_button("FreeCashButton", ui_rect((0, 1), (0, 1), (30, -160), (320, 110)), "#2ecc71",
                          "Show150CoinsPanel", "FREE $100")
    free_cash["id"] = "freeCashButton"
    hud["children"].append(free_cash)
    hud["children"].append(skins_button())
    canvas["children"].insert(1, hud)
    return hud


# ---- the skin shop: a HUD button opens a panel of one row per skin. A
# row's first three children are the skin shop's: the "worn" mark (plain
# green), the select button over it (an arrow) and the buy button (the
# price) over both, so a skin is bought before it can be chosen and the
# mark shows once it is worn.
SKIN_SHOP = "#skinShop:ShopManager"
SKIN_ROW_HEIGHT = 170


def skins_button():
    return {"name": "SkinsButton",
            "components": [ui_rect((1, 1), (1, 1), (-20, -170), (220, 110)),
                           {"type": "Button", "color": "#8e44ad", "onClick": [{"target": SKIN_SHOP,
                                                                             "call": "OpenPanel"}]}],
            "children": [ui_label("Label", "SKINS", 52)]}


def skin_row(number, name, colour, y):
    right = ui_rect((1, 0.5), (1, 0.5), (-30, 0), (260, 120))
    return {"id": f"skin{number}", "name": str(number),
            "components": [ui_rect((0.5, 1), (0.5, 1), (0, y), (760, SKIN_ROW_HEIGHT - 20)),
                           {"type": "Image", "sprite": "", "color": "#f6ddccff", "raycastTarget": False}],
            "children": [
                # No labels on the mark and the select button: the shop reads the
                # price back from the row's first label, the buy button's.
                {"name": "Selected", "components": [dict(right), {"type": "Image", "sprite": "", "color": "#27ae60",
                                                                  "raycastTarget": False}]},
                {"name": "Select", "components": [dict(right), {"type": "Button", "sprite": "next", "color": "#2980b9",
                                                                "onClick": [{"target": SKIN_SHOP, "call": "Select"}]}]},
                {"name": "Buy", "components": [dict(right), {"type": "Button", "color": "#f39c12",
                                                             "onClick": [{"target": SKIN_SHOP, "call": "Purchase"}]}],
                 "children": [{"name": "Price", "components": [ui_fill(), {"type": "Text", "text": "",
                                                                           "fontSize": 52, "color": "#ffffff"}]}]},
                {"name": "Swatch", "components": [ui_rect((0, 0.5), (0, 0.5), (30, 0), (110, 110)),
                                                  {"type": "Image", "sprite": "", "color": colour,
                                                   "raycastTarget": False}]},
                {"name": "Name", "components": [ui_rect((0, 0.5), (0, 0.5), (170, 0), (300, 100)),
                                                {"type": "Text", "text": name, "fontSize": 48, "color": "#6e2c00",
                                                 "alignment": "Left"}]},
            ]}


def skin_shop_panel():
    rows = [skin_row(i, name, colour, -150 - i * SKIN_ROW_HEIGHT) for i, (name, _, colour, _) in enumerate(SKINS)]
    close = {"name": "CloseButton",
             "components": [ui_rect((1, 1), (1, 1), (-20, -20), (90, 90)),
                            {"type": "Button", "color": "#e74c3c", "onClick": [{"target": SKIN_SHOP,
                                                                              "call": "ClosePanel"}]}],
             "children": [ui_label("Label", "X", 52)]}
    panel = card_panel("skinShop", "SkinShopPanel", "SKINS", 200 + SKIN_ROW_HEIGHT * len(SKINS), rows + [close],
                       components=[{"type": "ShopManager", "prices": [price for _, price, _, _ in SKINS],
                                    "buttons": [f"#skin{i}" for i in range(len(SKINS))],
                                    "toast": "#skinToast:Animator", "coinsManager": "#wallet:CoinsManager"}])
    # The not-enough-cash notice over the card, shown when the toast fires.
    panel["children"].append({
        "id": "skinToast", "name": "Toast", "components": [ui_fill(),
                                                           {"type": "Animator", "triggers": ["Toast"]},
                                                           {"type": "TriggerNotice", "anim": "#skinToast:Animator",
                                                            "trigger": "Toast", "notice": "#skinToastNotice"}],
        "children": [{"id": "skinToastNotice", "name": "Notice", "active": False,
                      "components": [ui_rect((0.5, 0), (0.5, 0), (0, 120), (760, 130)),
                                     {"type": "Image", "sprite": "", "color": "#c0392bee", "raycastTarget": False},
                                     {"type": "AutoClose", "closeTime": 1.5}],
                      "children": [ui_label("Label", "NOT ENOUGH CASH", 52)]}],
    })
    return panel


def add_panels(canvas):
    """The panels every shop offers: the free cash's video, the reward's
    notice, the settings, the skin shop and the two pickups' videos."""
    canvas["children"].append(offer_panel("coins150", "FreeCashPanel", "FREE CASH", "Watch a video for $100",
                                          "ShowRewardVideoFor150Coins", "Hide150CoinsPanel"))
    canvas["children"].append({
        "id": "rewardSuccess", "name": "RewardSuccessPanel", "active": False,
        "components": [ui_rect((0.5, 0.5), (0.5, 0.5), (0, 200), (820, 300)),
                       {"type": "Image", "sprite": "", "color": "#f1c40f"}, {"type": "AutoClose", "closeTime": 2.5}],
        "children": [{"id": "cashReward", "name": "Message",
                      "components": [ui_fill(), {"type": "Text", "text": "", "fontSize": 56, "color": "#6e2c00"}]}],
    })
    canvas["children"].append(card_panel(
        "settings", "SettingsPanel", "SETTINGS", 760,
        [switch("music", "Music", 130), switch("sound", "Sound", -20), switch("haptic", "Haptic", -170),
         gm_button("CloseButton", ui_rect((1, 1), (1, 1), (-20, -20), (90, 90)), "#e74c3c", "ToggeSettingsPanel", "X",
                   False)],
        components=[{"type": "SettingsHandler", "sprite_On": "switch_on", "sprite_Off": "switch_off",
                     "_music": switch_ref("music"), "_sound": switch_ref("sound"), "_haptic": switch_ref("haptic")}]))
    canvas["children"].append(skin_shop_panel())
    
    
    canvas["children"].append(offer_panel("cashPickupPanel", "CashPickupPanel", "CASH BAG",
                                          "Watch a video for $200", "ShowVideoForCashPickup", "ToggleCashPickup", False))
    canvas["children"].append(offer_panel("skatePickupPanel", "SkatePickupPanel", "SKATEBOARD",
                                          "Watch a video to ride for 30 s", "ShowVideoForSkatePickup",
                                          "ToggleSkatePickup", False))


def completion_panel(message, ok_target):
    """Shown once, when the shop's last buy point is bought."""
    return card_panel("nextShopPanel", "NextShopPanel", "SHOP COMPLETE!", 560, [
        card_message(message, 160),
        {"name": "OkButton",
         "components": [ui_rect((0.5, 0), (0.5, 0), (0, 50), (460, 130)),
                        {"type": "Button", "color": "#2ecc71",
                         "onClick": [{"target": ok_target, "call": "CompleteOkBtn"}]}],
         "children": [ui_label("Label", "OK", 52)]},
    ])


# The start screen: one tap anywhere leaves it.
def start_screen():
    return {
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



def game_manager():
    return {"id": "gm", "name": "GameManager",
            "components": [{"type": "GameManager", "_coinsManager": "#wallet:CoinsManager",
                            "panel_coins150": "#coins150", "panel_rewardSuccess": "#rewardSuccess",
                            "text_cashReward": "#cashReward:Text", "panel_settings": "#settings",
                            "startPanel": "#startPanel", "gamePanel": "#gamePanel",
                            "panel_cashPickup": "#cashPickupPanel",
                            "panel_skatePickup": "#skatePickupPanel"},
                           {"type": "SettingsKey"}]}


# ---------------------------------------------------------------- stations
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


# The helper station: hire up to three helpers, then make them all carry
# more and walk faster. A helper template walks at 2 and carries 3: the
# capacity row marks full on the purchase made at 8 (six purchases, six
# bars), the speed row after four (speed 3, 4, then levels only).
MAX_HELPERS = 3
STAFF_PRICE_STEP = 90
HELPER_CAPACITY_BARS = 6
HELPER_SPEED_BARS = 4
STAFF = "#helperWindow:HelperSpawner"


def helper_window(pref_name):
    return perk_window(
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
        "prefName": pref_name, "srNo": 1,
    }, **PERK_SPRITES))


# The player's upgrades: from 5 to 8 carrying places, from walking speed 5
# to 8, three purchases each.
PLAYER_SPEED_MAX = 8
PLAYER_PRICE = 150
PLAYER_BARS = 3


def upgrade_window(player_object):
    """The upgrades' window; the player's prices and price labels go on
    the player."""
    window = perk_window(
    "upgradeWindow", "UpgradeWindow", "UPGRADES", [
            perk_row_args("playerCapacityRow", "CARRY MORE", PLAYER_BARS, "#player:Player", "IncreasePlayerCapacity",
                          "BuyCapacityOnVideo"),
            perk_row_args("playerSpeedRow", "WALK FASTER", PLAYER_BARS, "#player:Player", "BuySpeed", "BuySpeedOnVideo"),
        ], dict({
            "type": "PlayerUpgradeHandler",
            "_playerCapacity": perk_refs("playerCapacityRow", PLAYER_BARS),
            "_playerSpeed": perk_refs("playerSpeedRow", PLAYER_BARS),
            "_player": "#player:Player", "_controller": "#player:PlayerController", "maxSpeed": PLAYER_SPEED_MAX,
        }, **PERK_SPRITES))
    for c in player_object["components"]:
        if c["type"] == "Player":
            c.update({"playerCapacityBuyAmount": PLAYER_PRICE, "playerSpeedBuyAmount": PLAYER_PRICE,
                      "playerCapaciyText": "#playerCapacityRowPrice:Text",
                      "playerSpeedText": "#playerSpeedRowPrice:Text"})
    return window


def insert_window(canvas, window):
    """A station's window goes under the start screen."""
    start = next(c for c in canvas["children"] if c.get("id") == "startPanel")
    canvas["children"].insert(canvas["children"].index(start), window)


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



def staff_room(pos):
    return station_pad(
    "staffRoom", "StaffRoom", pos, "HelperSpawner", "#3498db", "STAFF",
        {"type": "HelperBuy_UpgradePoint", "window": "#helperWindow", "_delay": [1, 2, 3, 4]},
        extra=[
            {"name": "Desk", "position": [-1.9, 0, 0],
             "components": solid([0.9, 1, 1.8], [0, 0.5, 0]) + [mesh("Box", [0.9, 1, 1.8], "#5d6d7e")],
             "children": [floating_label("Sign", [0, 1.9, 0], "HIRE", 0.45, "#3498db", bob=(0.06, 1.6))]},
            {"id": "helperSpawn", "name": "HelperSpawn", "position": [0.2, 0, 1.9],
             "children": [{"name": "Puff", "position": [0, 0.8, 0],
                           "components": [{"type": "ParticleEffect", "duration": 1.0, "burstCount": 40,
                                           "playOnAwake": False, "color": "#85c1e9", "particleSize": 0.15}]}]},
        ])


def upgrade_zone(pos):
    return station_pad(
    "upgradeZone", "UpgradeZone", pos, "PlayerUpgrade", "#8e44ad", "UPGRADES",
        {"type": "PlayerUpgrade", "window": "#upgradeWindow"},
        extra=[
            {"name": "Rack", "position": [1.9, 0, 0],
             "components": solid([0.9, 1, 1.8], [0, 0.5, 0]) + [mesh("Box", [0.9, 1, 1.8], "#5d6d7e")],
             "children": [floating_label("Sign", [0, 1.9, 0], "BOOST", 0.45, "#a569bd", bob=(0.06, 1.6))]},
        ])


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



# ---------------------------------------------------------------- the chain
def unlock_icon(key, product, decor_color="#ff5fa2"):
    """What a buy point unlocks, as a small model floating over the pad's
    far half: the machine or shelf with its product on top, the desk, a
    helper, the player's boost, the decoration's trees."""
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
                 {"name": "Crown", "position": [0, 0.75, 0], "components": [mesh("Sphere", [0.45, 0.45, 0.45], decor_color)]}]
    return {"name": "Icon", "position": [0, 0.6, 0.45], "components": [{"type": "Bob", "amplitude": 0.1, "period": 1.8}],
            "children": parts}


def build_chain(chain, prefix, products, complete_target, decor_color="#ff5fa2", first_complete=None,
                buy_point_extra=None, then_show=None):
    """The chain of buy points: each shows the next when bought, the last
    completes the shop through complete_target's ShopComplete (and shows
    then_show, the way on, at once). A CHAIN row is (key, serial, id of
    what it unlocks, price, pad position); the saved keys are prefix + key
    + serial. Returns the buy points and their restorers (one
    CheckUnlockStatus each)."""
    buy_points = {"name": "BuyPoints", "children": []}
    restore = {"name": "UnlockRestore", "children": []}
    for i, (key, serial, unlocks, price, pos) in enumerate(chain):
        bid = f"bp{i + 1}"
        complete = {"type": "BuyPointComplete"}
        if i + 1 < len(chain):
            complete.update({"showNextBuyPointOnPurchase": True, "buyPoint": f"#bp{i + 2}"})
        else:
            complete.update({"shopComplete": True, "e_OnComplete": [
                {"target": complete_target, "call": "ShopComplete"}]})
            if then_show:
                complete.update({"showNextBuyPointOnPurchase": True, "buyPoint": then_show})
        if i == 0 and first_complete:
            complete.update(first_complete)
        product = next((n for n in products if n in key), None)
        buy_points["children"].append({
            "template": "templates/Progression/BuyPoint", "id": bid, "name": f"BuyPoint{serial} {key}",
            "active": i == 0, "position": pos,
            "overrides": {
                "Unlocks": {"components": [{"type": "Text3D", "text": re.sub(r"(?<!^)(?=[A-Z])", " ", key).upper()}]},
                "Fill": {"components": [{"type": "MeshRenderer",
                                         "color": products[product]["color"] if product else "#2ecc71"}]},
            },
            "components": [
                dict({"type": "BuyPoint", "prefName": prefix + key, "srNo": serial, "purchaseAmount": price,
                      "objectToUnlock": f"#{unlocks}"}, **(buy_point_extra(key) if buy_point_extra else {})),
                complete,
            ],
            "children": [unlock_icon(key, product, decor_color)],
        })
        restore["children"].append({"name": f"Restore{i + 1}",
                                    "components": [{"type": "CheckUnlockStatus", "_buyPoint": f"#{bid}:BuyPoint"}]})
    return buy_points, restore


def machine(mid, product, color, pos, active):
    """A placed machine making one product, its hopper in the product's colour."""
    return {
        "template": "templates/Production/Machine", "id": mid, "name": f"{product}Machine",
        "active": active, "position": pos,
        "components": [{"type": "ItemSpawnerManager", "itemPrefabs": [f"templates/Items/{product}"]}],
        "overrides": {"Hopper": {"components": [{"type": "MeshRenderer", "color": color}]}},
    }


def shelf(sid, name, product, label, color, pos, active):
    """A placed shelf of one product, its sign in the product's colour."""
    return {
        "template": "templates/Production/Shelf", "id": sid, "name": name,
        "active": active, "position": pos,
        "components": [{"type": "FoodPlaceManager", "shelfFoodName": product}],
        "overrides": {
            "Sign": {"components": [{"type": "MeshRenderer", "color": color}]},
            "Label": {"components": [{"type": "Text3D", "text": label}]},
        },
    }


def cash_stack(sid, name, pos, stack_id, loader_pos, shop_name=None):
    """A desk's cash stack and the loader putting its saved notes back."""
    component = {"type": "MoneyStackManager", "stackID": stack_id}
    if shop_name:
        component["shopName"] = shop_name
    stack = {"template": "templates/Money/CashStack", "id": sid, "name": name, "position": pos,
             "components": [component]}
    loader = {"id": f"{sid}Loader", "name": f"{name}Loader", "position": loader_pos,
              "components": [{"type": "LoadSavedMoney", "_stackManager": f"#{sid}:MoneyStackManager",
                              "moneyPrefab": "templates/Money/CashNote"}]}
    return stack, loader


def build_index(scene):
    """The scene's build index, in the order the launch generator wrote."""
    with open(os.path.join(ASSETS, "scenes", "build.json")) as f:
        return json.load(f)["scenes"].index(scene)


def way_on(prefix, gate_flag, serial, price, pos, pad_pos, map_pos=None):
    """The way on to the road once the shop is complete: a buy point (shown
    at once by the last buy point of the chain, and from every start after
    completion), a sign in its place until then, and once bought a pad that
    opens the road, with the shop map at map_pos (shop_map, shop_panel): on
    the buy point's other side, so that the way from the buy point to the
    map does not cross the pad and leave the shop.
    gate_flag names the shop's CheckShopUnlockStatus flag. Returns the gate
    and the restorer that keeps a bought way on bought (the last buy
    point's restore shows the gate's buy point again)."""
    # Other scenes' gates read this way on through the chain's table.
    assert any(s[2] == gate_flag and s[3] == (prefix + "NextShop", serial) for s in CHAIN_OF_SHOPS), \
        f"the way on {prefix}NextShop{serial} is not the one CHAIN_OF_SHOPS names for {gate_flag}"
    gate = {"name": "NextShop", "components": [{
        "type": "CheckShopUnlockStatus", gate_flag: True, "_buyPoint": "#bpNextShop:BuyPoint",
        "lockedObj": "#nextShopLocked", "objToUnlock": "#roadPortal"}],
        "children": [
            {"template": "templates/Progression/BuyPoint", "id": "bpNextShop", "name": f"BuyPoint{serial} NextShop",
             "position": pos,
             "overrides": {"Unlocks": {"components": [{"type": "Text3D", "text": "THE ROAD"}]}},
             "components": [{"type": "BuyPoint", "prefName": prefix + "NextShop", "srNo": serial,
                             "purchaseAmount": price, "objectToUnlock": "#roadPortal"}]
             + ([{"type": "BuyPointComplete", "showObject": True, "objectToShow": "#shopMap"}] if map_pos else [])},
            {"id": "nextShopLocked", "name": "NextShopLocked", "position": pos, "children": [
                {"name": "Barrier", "position": [0, 0.5, 0], "components": [mesh("Box", [2.4, 1.0, 0.3], "#e74c3c")]},
                floating_label("Sign", [0, 1.5, 0], "COMPLETE THE SHOP", 0.45, "#c0392b")]},
            {"id": "roadPortal", "name": "RoadPortal", "active": False, "position": pad_pos,
             "components": [trigger([2, 1, 2], (0, 0.5, 0)),
                            {"type": "StoreSceneLoader", "sceneIndex": build_index("Road")}],
             "children": [
                 {"name": "Pad", "position": [0, 0.02, 0], "components": [mesh("Box", [2, 0.04, 2], "#5dade2")]},
                 floating_label("Label", [0, 1.2, 0], "TO THE ROAD", 0.45, "#1f618d", bob=(0.1, 1.8))]},
        ]}
    if map_pos:
        gate["children"].append(shop_map(map_pos))
    restore = {"name": "RestoreNextShop",
               "components": [{"type": "CheckUnlockStatus", "_buyPoint": "#bpNextShop:BuyPoint"}]}
    return gate, restore


# ---------------------------------------------------------------- the chain of shops
# In driving order: scene, title, the gate flag that waits for this shop's
# completion, and the saved name and number of its way on (the buy point
# in the shop that opens the road). The last shop has no way on.
CHAIN_OF_SHOPS = [
    ("CandyShop-Gameplay", "Candy Shop", "unlockAfterCandyShop", ("CandyNextShop", 15)),
    ("ChocoShop", "Choco Shop", "unlockAfterChocoShop", ("ChocoNextShop", 12)),
    ("DonutShop", "Donut Shop", "unlockAfterDonutShop", ("DonutNextShop", 11)),
    ("IcecreamShop", "Icecream Shop", "unlockAfterIcecreamShop", ("IcecreamNextShop", 13)),
    ("CakeShop", "Cake Shop", None, None),
]


def built_scenes():
    with open(os.path.join(ASSETS, "scenes", "build.json")) as f:
        return json.load(f)["scenes"]


def way_on_record(rid, index):
    """A stand-in, never shown, for shop index's way-on buy point: a gate in
    another scene reads from it whether that way on was bought (its saved
    key), that is, whether the shop after it is open."""
    prefix, serial = CHAIN_OF_SHOPS[index][3]
    return {"id": rid, "name": f"WayOnOf{CHAIN_OF_SHOPS[index][0]}", "active": False,
            "components": [{"type": "BuyPoint", "prefName": prefix, "srNo": serial, "purchaseAmount": 0}]}


def shop_gate(index, record_id, locked, opened):
    """Opens the way into shop index (index > 0) once the shop before it is
    complete and its way on bought: `opened` shown, `locked` hidden."""
    return {"type": "CheckShopUnlockStatus", CHAIN_OF_SHOPS[index - 1][2]: True,
            "_buyPoint": f"#{record_id}:BuyPoint", "lockedObj": locked, "objToUnlock": opened}


def shop_panel(scene):
    """The shop panel, opened by the shop map beside the road pad: a GO
    button for every other shop of the build that is open, and for the
    others what must be done first. Returns the panel and the way-on
    stand-ins its gates read."""
    here = next(i for i, s in enumerate(CHAIN_OF_SHOPS) if s[0] == scene)
    built = built_scenes()
    rows, records = [], []
    shown = [(i, s) for i, s in enumerate(CHAIN_OF_SHOPS) if i != here and s[0] in built]
    for row, (i, (name, title, _, _)) in enumerate(shown):
        y = -200 - 150 * row
        go = {"id": f"go{i}", "name": "Go", "active": i == 0,
              "components": [ui_rect((0.5, 1), (0.5, 1), (0, 0), (700, 120)),
                             {"type": "Button", "color": "#ff5fa2",
                              "onClick": [{"target": "#shopPanel:StoreChangeHandler", "call": "GoButtonClick",
                                           "arg": built.index(name)}]}],
              "children": [ui_label("Label", f"GO TO THE {title.upper()}", 48)]}
        entry = {"name": f"{name}Row", "components": [ui_rect((0.5, 1), (0.5, 1), (0, y), (700, 120))],
                 "children": [go]}
        if i > 0:
            before = CHAIN_OF_SHOPS[i - 1]
            entry["children"].append({
                "id": f"locked{i}", "name": "Locked",
                "components": [ui_rect((0.5, 1), (0.5, 1), (0, 0), (700, 120)),
                               {"type": "Text", "text": f"{title.upper()}: COMPLETE THE {before[1].upper()}",
                                "fontSize": 40, "color": "#7f8c8d"}]})
            # A stand-in also for this shop's own way on: the real one is
            # gone once bought.
            records.append(way_on_record(f"wayOn{i - 1}", i - 1))
            entry["components"].append(shop_gate(i, f"wayOn{i - 1}", f"#locked{i}", f"#go{i}"))
        rows.append(entry)
    height = 260 + 150 * len(rows)
    panel = {"id": "shopPanel", "name": "ShopPanel", "active": False,
             "components": [ui_rect((0.5, 1), (0.5, 1), (0, -60), (820, height)),
                            {"type": "Image", "sprite": "", "color": "#fdf2e9", "raycastTarget": False},
                            {"type": "StoreChangeHandler"}],
             "children": [{"name": "Title", "components": [ui_rect((0.5, 1), (0.5, 1), (0, -40), (760, 120)),
                                                           {"type": "Text", "text": "YOUR SHOPS", "fontSize": 72,
                                                            "color": "#c0392b"}]}] + rows}
    return panel, {"name": "WayOnRecords", "children": records}


def shop_map(pos):
    """The board beside the road pad that opens the shop panel while the
    player stands at it; shown with the pad once the way on is bought."""
    return {"id": "shopMap", "name": "ShopMap", "active": False, "position": pos,
            "components": [trigger([2, 1, 2], (0, 0.5, 0)), {"type": "StoreLoader", "panel_store": "#shopPanel"}],
            "children": [
                {"name": "Pad", "position": [0, 0.02, 0], "components": [mesh("Box", [2, 0.04, 2], "#f5b041")]},
                {"name": "Board", "position": [0, 1.0, 0.9], "components": [mesh("Box", [1.8, 1.2, 0.1], "#fdf2e9")]},
                floating_label("Label", [0, 1.9, 0], "SHOP MAP", 0.45, "#b9770e", bob=(0.1, 1.8))]}


def shop_screen(objects, canvas, camera, player_object, staff_pref, completion_text, manager):
    """A later shop's screen: the HUD and its panels, the completion panel,
    the start screen, the helper and upgrade windows; then the canvas, the
    camera and the game manager go into the scene."""
    add_hud(canvas)
    add_panels(canvas)
    canvas["children"].append(completion_panel(completion_text, manager))
    canvas["children"].append(start_screen())
    insert_window(canvas, helper_window(staff_pref))
    insert_window(canvas, upgrade_window(player_object))
    objects += [canvas, camera, game_manager()]


def front_spans(half_x, door_xs, door_width):
    """The front wall's stretches (x from, x to) either side of its doors."""
    doors = sorted((x - door_width / 2, x + door_width / 2) for x in door_xs)
    edges = [-half_x] + [x for door in doors for x in door] + [half_x]
    return [(edges[i], edges[i + 1]) for i in range(0, len(edges), 2)]

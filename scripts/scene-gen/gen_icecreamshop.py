#!/usr/bin/env python3
"""Writes the fourth shop's scene, "IcecreamShop", and its product templates.
It places the first shop's templates (machine, shelf, desk, cash stack, buy
point, helper, customers) on a floor plan of its own: a nearly square room
with the freezers along the back wall, the shelves as islands in the middle
(customers walk round them, each freezer stands straight behind its
product's column of shelves) and the desks on the west wall. There is no
tutorial: customers come from the start, and two products are on sale from
the first minute.

Run from the repository root: python3 scripts/scene-gen/gen_icecreamshop.py assets
"""
import os

import cleaning_parts
from scene_files import ASSETS, mesh, write
from shop_parts import (front_spans, build_chain, camera_bounds, cash_stack, floating_label, insert_window, item_template,
                        load_skeleton, machine, player, setup_camera, shelf, shop_panel, shop_screen, solid,
                        sound_player, staff_room, trigger, upgrade_zone, wall, wallet, way_on)

SCENE = "IcecreamShop"
MANAGER = "#shopManager:IcecreamShopManager"

# ---------------------------------------------------------------- products
# A sundae in a footed glass bowl, a striped ice lolly on its stick, a tall
# milkshake with a straw; the colour marks the freezer's hopper and the
# shelf's sign.
PRODUCTS = {
    "Sundae": {"color": "#f5b7b1", "label": "Sundae"},
    "IceLolly": {"color": "#5dade2", "label": "Lolly"},
    "Milkshake": {"color": "#bb8fce", "label": "Shake"},
}
for name in PRODUCTS:
    write(f"templates/Items/{name}.json", item_template(name))

# What a taster leaves in its booth: an empty cup the player (or a cleaner)
# carries to a trash bin.
GARBAGE = "EmptyCup"
garbage_template = item_template(GARBAGE)
garbage_template["components"][1]["isGarbageItem"] = True
garbage_template["components"].append({"type": "Trash"})
write(f"templates/Items/{GARBAGE}.json", garbage_template)

# ---------------------------------------------------------------- the room
# Walls' inner faces: x -14.75..14.75, z -13.75..13.75; the pavement
# outside runs to z -19.75. Every way between two solids is at least 2.5
# wide (the player is wide); where furniture meets a wall it stands close
# enough that no way leads behind it.
HALF_X, HALF_Z = 15.0, 14.0
INNER_X, INNER_Z = HALF_X - 0.25, HALF_Z - 0.25
PAVEMENT_Z = -20.0
IN_DOOR_X, OUT_DOOR_X, DOOR_WIDTH = 7.5, -12.0, 3.0
PLAYER_START = [1.5, 0, -4]

skeleton, canvas, camera = load_skeleton()
bounds_x, bounds_z = camera_bounds(-INNER_Z, INNER_Z, INNER_X)
setup_camera(camera, PLAYER_START[2], [-bounds_x, 0, bounds_z[0]], [bounds_x, 0, bounds_z[1]])

FLOOR = "#e8f6f8"
objects = []
objects.append({
    "id": "floor", "name": "Floor", "position": [0, -0.05, 0],
    "components": [mesh("Box", [2 * HALF_X, 0.1, 2 * HALF_Z], FLOOR),
                   {"type": "NavSurface", "center": [0, 0, (PAVEMENT_Z + HALF_Z) / 2],
                    "size": [2 * HALF_X, 0.1, HALF_Z - PAVEMENT_Z]}],
    "children": [
        {"name": "Pavement", "position": [0, 0, (PAVEMENT_Z - HALF_Z) / 2],
         "components": [mesh("Box", [2 * HALF_X, 0.1, -HALF_Z - PAVEMENT_Z], "#aab7b8")]},
        # A pale aisle down the middle, from the door to the freezers.
        {"name": "Aisle", "position": [0.25, 0.055, 0],
         "components": [mesh("Box", [2.6, 0.01, 2 * INNER_Z], "#d1f2eb")]},
    ],
})


TILE = "#85c1e9"
objects.append({"name": "Walls", "children": [
    wall("North", [0, 1, HALF_Z], [2 * HALF_X + 0.5, 2, 0.5], TILE),
    wall("East", [HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], TILE),
    wall("West", [-HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], TILE),
    wall("Street", [0, 1, PAVEMENT_Z], [2 * HALF_X + 0.5, 2, 0.5], "#7f8c8d"),
    *[wall(f"Front{i}", [(a + b) / 2, 1, -HALF_Z], [b - a, 2, 0.5], TILE) for i, (a, b) in enumerate(front_spans(HALF_X, (IN_DOOR_X, OUT_DOOR_X), DOOR_WIDTH))],
    # Outside, arrivals and leavers keep to their own side.
    wall("PavementDivider", [-2.0, 1, (PAVEMENT_Z - HALF_Z) / 2], [0.5, 2, -HALF_Z - PAVEMENT_Z - 0.5], "#7f8c8d"),
]})
objects.append({"name": "Doors", "children": [
    {"name": "InMat", "position": [IN_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#48c9b0")]},
    {"name": "OutMat", "position": [OUT_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#af7ac5")]},
]})

objects.append(sound_player())
objects.append(wallet())
player_object = player(PLAYER_START)
objects.append(player_object)

# ---------------------------------------------------------------- the screen
shop_screen(objects, canvas, camera, player_object, "IcecreamStaff", "+$1000\nTHE CAKE SHOP IS UNLOCKED", MANAGER)

# ---------------------------------------------------------------- production
# The freezers stand against the back wall (their bodies end 0.1 short of
# it), each behind its product's column of shelves; a second sundae freezer
# in the north-west, the bin between the two.
COLUMNS = {"Sundae": -2.5, "IceLolly": 4.0, "Milkshake": 10.5}
MACHINE_Z = INNER_Z - 1.5
MACHINES = [  # id, product, x, active at start
    ("sundaeMachine", "Sundae", COLUMNS["Sundae"], True),
    ("iceLollyMachine", "IceLolly", COLUMNS["IceLolly"], True),
    ("milkshakeMachine", "Milkshake", COLUMNS["Milkshake"], False),
    ("sundaeMachine2", "Sundae", -9.5, False),
]


def freezer(mid, product, x, active):
    o = machine(mid, product, PRODUCTS[product]["color"], [x, 0, MACHINE_Z], active)
    if mid.endswith("2"):
        o["name"] += "2"
    # A frosted lid over the body marks it a freezer.
    o["children"] = [{"name": "Frost", "position": [0, 1.62, 0.6],
                      "components": [mesh("Box", [3.02, 0.04, 1.62], "#ebf5fb")]}]
    return o


objects.append({"name": "Production", "children": [
    *[freezer(mid, p, x, active) for mid, p, x, active in MACHINES],
    {"id": "bin", "name": "TrashBin", "tag": "TrashBin", "position": [-6.0, 0, INNER_Z - 0.7],
     "components": [trigger([1.8, 2, 1.8])],
     "children": [{"name": "Can", "position": [0, 0.5, 0],
                   "components": [mesh("Cylinder", [0.9, 1, 0.9], "#566573")] + solid([0.9, 1, 0.9])}]},
]})

# ---------------------------------------------------------------- shelves
# Two rows of islands, one column a product: the first shelf of each in the
# north row, the second shelves in the south row.
NORTH_ROW_Z, SOUTH_ROW_Z = 5.5, -1.5
SHELVES = [  # id, name, product, row z, active at start
    ("sundaeShelf", "SundaeShelf", "Sundae", NORTH_ROW_Z, True),
    ("iceLollyShelf", "IceLollyShelf", "IceLolly", NORTH_ROW_Z, True),
    ("milkshakeShelf", "MilkshakeShelf", "Milkshake", NORTH_ROW_Z, False),
    ("sundaeShelf2", "SundaeShelf2", "Sundae", SOUTH_ROW_Z, False),
    ("iceLollyShelf2", "IceLollyShelf2", "IceLolly", SOUTH_ROW_Z, False),
    ("milkshakeShelf2", "MilkshakeShelf2", "Milkshake", SOUTH_ROW_Z, False),
]
objects.append({"name": "Shelves", "children": [
    shelf(sid, name, p, PRODUCTS[p]["label"], PRODUCTS[p]["color"], [COLUMNS[p], 0, z], active)
    for sid, name, p, z, active in SHELVES
]})

# ---------------------------------------------------------------- checkout
# Two desks by the west wall, the queues running north along it, one
# cashier spot between the desks; the cash stacks lie south of the
# counters. Served customers leave round the near end of their own
# counter: the first desk's round its west end (a way as wide as any other
# between it and the wall) to the door below, the second desk's round its
# east end, so neither crosses the other desk's queue.
DESK_Z = -6.0
STACK_Z = DESK_Z - 3.6
DESKS_X = [-11.0, -7.8]
COUNTER_HALF = 1.2


CASHIER_SPOT = [(DESKS_X[0] + DESKS_X[1]) / 2, 0, DESK_Z - 1.4]


def desk(i):
    # Each desk's cashier's place is the one spot between the two, where
    # whoever serves stands for both queues at once.
    return {"template": "templates/Checkout/BillingDesk", "id": f"desk{i}", "name": f"Desk{i}",
            "position": [DESKS_X[i - 1], 0, DESK_Z],
            "components": [{"type": "BillingDesk", "moneyStackManager": f"#stack{i}:MoneyStackManager"}],
            "overrides": {"CashierMat": {"position": [CASHIER_SPOT[0] - DESKS_X[i - 1], 0.01, -1.4]}}}


def desk_stack(i):
    return cash_stack(f"stack{i}", f"CashStack{i}", [DESKS_X[i - 1], 0, STACK_Z], i,
                      [DESKS_X[i - 1], 0, DESK_Z], shop_name=SCENE)


TILL_GAP = DESKS_X[1] - DESKS_X[0] - 2 * COUNTER_HALF
objects.append({"name": "Checkout", "children": [
    desk(1), *desk_stack(1),
    # Between the two counters: standing here serves both desks at once.
    {"id": "cashierSpot", "name": "CashierSpot", "position": CASHIER_SPOT,
     "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
     "children": [{"name": "Inner", "position": [0, 0.01, 0],
                   "components": [mesh("Box", [1.0, 0.02, 1.0], "#48c9b0")]},
                  floating_label("Serve", [0, 0.3, -0.85], "SERVE HERE", 0.3, "#fdfefe")]},
    # The gap between the two counters is narrower than the player: a till
    # stand fills it.
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [
        desk(2), *desk_stack(2),
        {"name": "TillStand", "position": [(DESKS_X[0] + DESKS_X[1]) / 2, 0, DESK_Z],
         "components": solid([TILL_GAP, 1, 0.8], [0, 0.5, 0]) + [mesh("Box", [TILL_GAP, 1, 0.8], "#2e86c1")]}]},
]})

# ---------------------------------------------------------------- customers
# In by the east door, round the islands, out by the west one beside the
# checkout.
SPAWN = [IN_DOOR_X, 0, PAVEMENT_Z + 2]
EXIT = [OUT_DOOR_X, 0, PAVEMENT_Z + 3]
objects.append({"id": "customerPhase", "name": "CustomerPhase", "children": [{
    "id": "spawner", "name": "CustomerSpawner", "position": SPAWN,
    "components": [{"type": "CustomerSpawner", "exitTransform": "#exit"}],
    "children": [{"id": "exit", "name": "Exit", "tag": "Exit",
                  "position": [EXIT[0] - SPAWN[0], 0, EXIT[2] - SPAWN[2]],
                  "components": [trigger([4, 2, 4])]}],
}]})

# ---------------------------------------------------------------- decoration
# Giant cones on a plinth against the front wall, east of the way in.
PLINTH = ([12.6, 0, -INNER_Z + 0.5], [4.0, 0.6, 0.9])
objects.append({
    "id": "decor", "name": "Decor", "active": False, "children": [
        {"name": "Plinth", "position": PLINTH[0],
         "components": solid([PLINTH[1][0], 1, PLINTH[1][2]], [0, 0.5, 0])
         + [mesh("Box", PLINTH[1], "#d6eaf8")],
         "children": [
             {"name": f"GiantCone{i}", "position": [x, 0.3, 0], "children": [
                 {"name": "Cone", "position": [0, 0.55, 0], "components": [mesh("Cylinder", [0.35, 0.9, 0.35], "#e0b072")]},
                 {"name": "Scoop", "position": [0, 1.2, 0], "components": [mesh("Sphere", [0.75, 0.75, 0.75], c)]},
             ]}
             for i, (x, c) in enumerate([(-1.3, "#f5b7b1"), (0, "#a3e4d7"), (1.3, "#bb8fce")])
         ]},
    ],
})

# Balloons tied over the freezers: they float above everyone's heads, so
# they stand in nobody's way.
BALLOON_COLORS = ["#f5b7b1", "#a3e4d7", "#bb8fce", "#85c1e9", "#fdfefe"]
objects.append({
    "id": "balloons", "name": "Balloons", "active": False, "children": [
        {"name": f"Bunch{i}", "position": [x, 2.3, MACHINE_Z + 0.6], "children": [
            {"name": f"Balloon{k}", "position": [dx, 0, 0], "children": [
                {"name": "String", "position": [0, 0.45, 0],
                 "components": [mesh("Cylinder", [0.03, 0.9, 0.03], "#fdfefe")]},
                {"name": "Ball", "position": [0, 1.2, 0],
                 "components": [mesh("Sphere", [0.55, 0.65, 0.55], BALLOON_COLORS[(i + k) % len(BALLOON_COLORS)]),
                                {"type": "Bob", "amplitude": 0.08, "period": 1.6 + 0.3 * k}]}]}
            for k, dx in enumerate([-0.9, 0, 0.9])]}
        for i, x in enumerate(sorted(x for _, _, x, _ in MACHINES))
    ],
})

# A giant sundae painted on the aisle, under everyone's feet.
objects.append({
    "id": "floorMural", "name": "FloorMural", "active": False, "position": [0.25, 0.065, -5.5], "children": [
        {"name": "Glass", "position": [0, 0, -1.2], "components": [mesh("Box", [1.6, 0.01, 1.4], "#d6eaf8")]},
        {"name": "Stem", "position": [0, 0, -2.3], "components": [mesh("Box", [0.3, 0.01, 0.9], "#d6eaf8")]},
        {"name": "ScoopLeft", "position": [-0.45, 0.002, -0.2], "components": [mesh("Cylinder", [1.0, 0.01, 1.0], "#a3e4d7")]},
        {"name": "ScoopRight", "position": [0.45, 0.002, -0.2], "components": [mesh("Cylinder", [1.0, 0.01, 1.0], "#f5b7b1")]},
        {"name": "ScoopTop", "position": [0, 0.004, 0.5], "components": [mesh("Cylinder", [0.9, 0.01, 0.9], "#fdf2e9")]},
        {"name": "Cherry", "position": [0, 0.006, 1.1], "components": [mesh("Cylinder", [0.35, 0.01, 0.35], "#c0392b")]},
    ],
})

# ---------------------------------------------------------------- tasting booths
# Three booths against the front wall, west of the upgrades, opening north,
# each with its own cash stack at its side; the line waits in front of them.
# A customer whose product has landed in its hand joins the line while it
# has a place, tastes for 4 s in a booth (paying there and again at a desk)
# and leaves an empty cup; the player clears the cup to a trash bin
# before the booth takes the next taster, into the bin at the west end of
# the line (BOOTH_BIN_SPOT), a few steps from every booth.
BOOTH_XS = [-4.6, -2.7, -0.8]
BOOTH_PITCH, BOOTH_DEPTH = 1.9, 2.0
BOOTH_OPEN_Z = -INNER_Z + BOOTH_DEPTH
BOOTH_LINE_Z = BOOTH_OPEN_Z + 3.0  # a way for the player between the line and the booths
BOOTH_BIN_SPOT = [-5.8, 0, BOOTH_LINE_Z]


def booth(i, x):
    bid = f"booth{i}"
    mid_z = -INNER_Z + BOOTH_DEPTH / 2
    wall_x = BOOTH_PITCH / 2 - 0.1
    return {
        "id": bid, "name": f"Booth{i}", "position": [x, 0, mid_z],
        "components": [
            trigger([BOOTH_PITCH - 0.4, 2, BOOTH_DEPTH - 0.2]),
            {"type": "DressingRoom", "customerPoint": f"#{bid}Point", "t_candyPos": f"#{bid}Tray",
             "garbagePoint": f"#{bid}Garbage", "shoeGarbagePrefab": f"templates/Items/{GARBAGE}",
             "cleaningSign": f"#{bid}Sign", "playerBoundry": f"#{bid}Barrier",
             "moneyStackManager": "#boothStack:MoneyStackManager"},
        ],
        "children": [
            {"id": f"{bid}Point", "name": "Point", "position": [0, 0, -0.2], "rotation": [0, 180, 0]},
            {"id": f"{bid}Tray", "name": "Tray", "position": [0.45, 1.0, -0.75],
             "components": [mesh("Box", [0.5, 0.05, 0.3], "#fdfefe")]},
            # Left on the threshold: the player is too wide to walk into a booth.
            {"id": f"{bid}Garbage", "name": "GarbagePoint", "position": [0, 0.25, 0.8]},
            *[{"name": f"Side{k}", "position": [dx, 1, 0],
               "components": solid([0.2, 2, BOOTH_DEPTH]) + [mesh("Box", [0.2, 2, BOOTH_DEPTH], "#d6eaf8")]}
              for k, dx in enumerate([-wall_x, wall_x])],
            {"name": "Curtain", "position": [0, 2.05, BOOTH_DEPTH / 2 - 0.05],
             "components": [mesh("Box", [BOOTH_PITCH, 0.1, 0.1], "#bb8fce")]},
            # Keeps the player out of a clean booth; customers walk through.
            {"id": f"{bid}Barrier", "name": "Barrier", "position": [0, 0, BOOTH_DEPTH / 2 + 0.15],
             "components": solid([BOOTH_PITCH - 0.4, 1, 0.2], [0, 0.5, 0], nav=False)
             + [mesh("Box", [BOOTH_PITCH - 0.4, 0.05, 0.2], "#bb8fce")]},
            {"id": f"{bid}Sign", "name": "CleaningSign", "active": False, "position": [0, 2.4, 0.6],
             "children": [floating_label("Label", [0, 0, 0], "CLEAN UP!", 0.35, "#c0392b", bob=(0.1, 1.2))]},
        ],
    }


def tasting_booths():
    line_places = [{"id": f"boothLine{k}", "name": f"Place{k}", "position": [x, 0, BOOTH_LINE_Z]}
                   for k, x in enumerate(BOOTH_XS[::-1])]
    return {"id": "tastingBooths", "name": "TastingBooths", "children": [
        *[booth(i + 1, x) for i, x in enumerate(BOOTH_XS)],
        *cash_stack("boothStack", "BoothCashStack", [BOOTH_XS[0] - 1.4, 0, -INNER_Z + 0.9], 3,
                    [BOOTH_XS[-1], 0, BOOTH_OPEN_Z], shop_name=SCENE),
        {"id": "boothLine", "name": "BoothLine",
         "components": [{"type": "SittingQueHandler", "sittingQue": [f"#boothLine{k}" for k in range(len(BOOTH_XS))]}],
         "children": line_places},
    ]}


objects.append(tasting_booths())


# ---------------------------------------------------------------- front doors
# Both doorways swing open for whoever walks through.
def sliding_door(name, x):
    did = name[0].lower() + name[1:]
    wing = lambda side, hinge_x, panel_x: {
        "id": f"{did}{side}", "name": f"Wing{side}", "position": [hinge_x, 0, 0],
        "children": [{"name": "Panel", "position": [panel_x, 1, 0],
                      "components": [mesh("Box", [DOOR_WIDTH / 2 - 0.05, 2, 0.08], "#d6eaf8")]}]}
    return {"name": name, "position": [x, 0, -HALF_Z],
            "components": [trigger([DOOR_WIDTH, 2, 4]),
                           {"type": "DoorSliding", "doorR": f"#{did}R", "doorL": f"#{did}L", "duration": 0.4}],
            "children": [wing("R", DOOR_WIDTH / 2, -DOOR_WIDTH / 4), wing("L", -DOOR_WIDTH / 2, DOOR_WIDTH / 4)]}


objects.append({"name": "FrontDoors", "children": [sliding_door("InDoor", IN_DOOR_X), sliding_door("OutDoor", OUT_DOOR_X)]})

# ---------------------------------------------------------------- stations
objects.append(staff_room([-12.0, 0, 7.0]))
objects.append(upgrade_zone([1.5, 0, -10.0]))

# ---------------------------------------------------------------- trash
# One bin at the west end of the booths' line, for the player and the
# cleaner alike; the cleaner waits west of the booths, out of the line's
# way, and its video button shows with the booths.
write(f"{cleaning_parts.CLEANER_TEMPLATE}.json", cleaning_parts.cleaner_template())
cleaning_parts.add_cleaning(objects, canvas, bin_pos=BOOTH_BIN_SPOT, spawn_pos=[-7.5, 0, -10.0],
                            revealed_by="tastingBooths")

# ---------------------------------------------------------------- the chain
# Two products sell from the start; a second shelf, the upgrades and the
# second desk come first, then the third product, the staff, the second
# shelves and a second sundae freezer; three decorations complete the shop.
# The upgrades' and helpers' prices come in tiers (150 and 250 for the
# player, 90, 180, 270 for helpers), and a player saving for a pad buys the
# tiers below half its price on the way: the prices cross a tier one pad at
# a time (300, then 350 after the staff room, then 380, then 500) and stay
# under 540, so no wait between two unlocks grows long.
MACHINE_PAD_Z = MACHINE_Z - 2.9
CHAIN = [  # key, serial, unlocks, price, pad position
    ("SecondSundaeShelf", 1, "sundaeShelf2", 220, [COLUMNS["Sundae"], 0, SOUTH_ROW_Z + 2.7]),
    ("Upgrades", 2, "upgradeZone", 270, [1.5, 0, -7.0]),
    ("SecondDesk", 3, "desk2Group", 285, [DESKS_X[1], 0, STACK_Z - 2.4]),
    ("MilkshakeMachine", 4, "milkshakeMachine", 295, [COLUMNS["Milkshake"], 0, MACHINE_PAD_Z]),
    ("MilkshakeShelf", 5, "milkshakeShelf", 300, [COLUMNS["Milkshake"], 0, NORTH_ROW_Z + 2.7]),
    ("StaffRoom", 6, "staffRoom", 340, [-8.5, 0, 7.0]),
    ("SecondIceLollyShelf", 7, "iceLollyShelf2", 350, [COLUMNS["IceLolly"], 0, SOUTH_ROW_Z + 2.7]),
    ("SecondMilkshakeShelf", 8, "milkshakeShelf2", 420, [COLUMNS["Milkshake"], 0, SOUTH_ROW_Z + 2.7]),
    ("SecondSundaeMachine", 9, "sundaeMachine2", 490, [-9.5, 0, MACHINE_PAD_Z]),
    ("Balloons", 10, "balloons", 510, [COLUMNS["Sundae"], 0, MACHINE_PAD_Z]),
    ("FloorMural", 11, "floorMural", 520, [7.0, 0, -2.5]),
    ("Decor", 12, "decor", 535, [7.0, 0, -6.0]),
]
buy_points, restore = build_chain(CHAIN, "Icecream", PRODUCTS, MANAGER, decor_color="#a3e4d7",
                                  then_show="#bpNextShop")
objects.append(buy_points)
objects.append(restore)

# ---------------------------------------------------------------- the way on
# In the south-east, clear of the customers' way from the door to the
# shelves; the pad to the road beside the buy point.
gate, gate_restore = way_on("Icecream", "unlockAfterIcecreamShop", serial=len(CHAIN) + 1, price=800,
                            pos=[12.0, 0, -8.5], pad_pos=[12.0, 0, -5.1], map_pos=[12.0, 0, -11.9])
objects.append(gate)
restore["children"].append(gate_restore)
panel, way_on_records = shop_panel(SCENE)
insert_window(canvas, panel)
objects.append(way_on_records)

# ---------------------------------------------------------------- the shop
objects.append({"id": "shopManager", "name": "ShopManager", "components": [{
    "type": "IcecreamShopManager", "_coinsManager": "#wallet:CoinsManager",
    "panel_iceCreamShopUnlocked": "#nextShopPanel"}]})
# The shop the next launch reopens (its Start runs before any reader's).
objects.append({"name": "SceneName", "components": [{"type": "SetSceneName", "sceneName": SCENE}]})

write(f"scenes/{SCENE}.json", {"name": SCENE, "settings": skeleton.get("settings", {}), "objects": objects})
print("written", os.path.join(ASSETS, f"scenes/{SCENE}.json"))

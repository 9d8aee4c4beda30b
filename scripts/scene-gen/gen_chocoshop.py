#!/usr/bin/env python3
"""Writes the second shop's scene, "ChocoShop", and its product templates.
It places the first shop's templates (machine, shelf, desk, cash stack, buy
point, helper, customers) on a floor plan of its own: a wide, shallow room
with the machines in the north-east, the shelves in the west and the desks
in the south-east. There is no tutorial: customers come from the start.

Run from the repository root: python3 scripts/scene-gen/gen_chocoshop.py assets
"""
import os

from scene_files import ASSETS, mesh, write
from shop_parts import (front_spans, build_chain, camera_bounds, cash_stack, floating_label, insert_window, item_template,
                        load_skeleton, machine, player, setup_camera, shelf, shop_panel, shop_screen, solid,
                        sound_player, staff_room, trigger, upgrade_zone, wall, wallet, way_on)

SCENE = "ChocoShop"
MANAGER = "#shopManager:ChocoShopManager"

# ---------------------------------------------------------------- products
# A truffle in its paper cup, a cream-filled cookie, a mug of cocoa on a
# saucer; the colour marks the machine's hopper and the shelf's sign.
PRODUCTS = {
    "Truffle": {"color": "#4a2c1a", "label": "Truffle"},
    "ChocoCookie": {"color": "#8d6e63", "label": "Cookie"},
    "HotCocoa": {"color": "#c0392b", "label": "Cocoa"},
}
for name in PRODUCTS:
    write(f"templates/Items/{name}.json", item_template(name))

# ---------------------------------------------------------------- the room
# Walls' inner faces: x -17.75..17.75, z -11.75..11.75; the pavement
# outside runs to z -17.75.
HALF_X, HALF_Z = 18.0, 12.0
INNER_X, INNER_Z = HALF_X - 0.25, HALF_Z - 0.25
PAVEMENT_Z = -18.0
IN_DOOR_X, OUT_DOOR_X, DOOR_WIDTH = -15.5, 4.0, 3.0
PLAYER_START = [-3, 0, -6]

skeleton, canvas, camera = load_skeleton()
bounds_x, bounds_z = camera_bounds(-INNER_Z, INNER_Z, INNER_X)
setup_camera(camera, PLAYER_START[2], [-bounds_x, 0, bounds_z[0]], [bounds_x, 0, bounds_z[1]])

objects = []
objects.append({
    "id": "floor", "name": "Floor", "position": [0, -0.05, 0],
    "components": [mesh("Box", [2 * HALF_X, 0.1, 2 * HALF_Z], "#efe0d2"),
                   {"type": "NavSurface", "center": [0, 0, (PAVEMENT_Z + HALF_Z) / 2],
                    "size": [2 * HALF_X, 0.1, HALF_Z - PAVEMENT_Z]}],
    "children": [{"name": "Pavement", "position": [0, 0, (PAVEMENT_Z - HALF_Z) / 2],
                  "components": [mesh("Box", [2 * HALF_X, 0.1, -HALF_Z - PAVEMENT_Z], "#b2babb")]}],
})


BRICK = "#7b4a35"
objects.append({"name": "Walls", "children": [
    wall("North", [0, 1, HALF_Z], [2 * HALF_X + 0.5, 2, 0.5], BRICK),
    wall("East", [HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], BRICK),
    wall("West", [-HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], BRICK),
    wall("Street", [0, 1, PAVEMENT_Z], [2 * HALF_X + 0.5, 2, 0.5], "#7f8c8d"),
    *[wall(f"Front{i}", [(a + b) / 2, 1, -HALF_Z], [b - a, 2, 0.5], BRICK) for i, (a, b) in enumerate(front_spans(HALF_X, (IN_DOOR_X, OUT_DOOR_X), DOOR_WIDTH))],
    # Outside, arrivals and leavers keep to their own side.
    wall("PavementDivider", [-5.5, 1, (PAVEMENT_Z - HALF_Z) / 2], [0.5, 2, -HALF_Z - PAVEMENT_Z - 0.5], "#7f8c8d"),
]})
objects.append({"name": "Doors", "children": [
    {"name": "InMat", "position": [IN_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#5dade2")]},
    {"name": "OutMat", "position": [OUT_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#ec7063")]},
]})

objects.append(sound_player())
objects.append(wallet())
player_object = player(PLAYER_START)
objects.append(player_object)

# ---------------------------------------------------------------- the screen
shop_screen(objects, canvas, camera, player_object, "ChocoStaff", "+$850\nTHE DONUT SHOP IS UNLOCKED", MANAGER)

# ---------------------------------------------------------------- production
# The machines stand in the north-east corner, the bin by the north wall.
MACHINE_Z = 9.2
MACHINES = [  # id, product, x, active at start
    ("truffleMachine", "Truffle", 4.0, True),
    ("chocoCookieMachine", "ChocoCookie", 9.5, False),
    ("hotCocoaMachine", "HotCocoa", 15.0, False),
]
objects.append({"name": "Production", "children": [
    *[machine(mid, p, PRODUCTS[p]["color"], [x, 0, MACHINE_Z], active) for mid, p, x, active in MACHINES],
    {"id": "bin", "name": "TrashBin", "tag": "TrashBin", "position": [-1.5, 0, 10.6],
     "components": [trigger([1.8, 2, 1.8])],
     "children": [{"name": "Can", "position": [0, 0.5, 0],
                   "components": [mesh("Cylinder", [0.9, 1, 0.9], "#566573")] + solid([0.9, 1, 0.9])}]},
]})

# ---------------------------------------------------------------- shelves
# Two rows in the west half: the first shelf of each product in the north
# row, the second shelves in the south row.
SHELVES = [  # id, name, product, x, z, active at start
    ("truffleShelf", "TruffleShelf", "Truffle", -12, 4, True),
    ("chocoCookieShelf", "ChocoCookieShelf", "ChocoCookie", -6, 4, False),
    ("hotCocoaShelf", "HotCocoaShelf", "HotCocoa", 0, 4, False),
    ("truffleShelf2", "TruffleShelf2", "Truffle", -12, -2, False),
    ("chocoCookieShelf2", "ChocoCookieShelf2", "ChocoCookie", -6, -2, False),
    ("hotCocoaShelf2", "HotCocoaShelf2", "HotCocoa", 0, -2, False),
]
objects.append({"name": "Shelves", "children": [
    shelf(sid, name, p, PRODUCTS[p]["label"], PRODUCTS[p]["color"], [x, 0, z], active)
    for sid, name, p, x, z, active in SHELVES
]})

# ---------------------------------------------------------------- checkout
# Two desks in the south-east with a walkway between the counters: paid
# customers leave through it, so that no one leaving one desk has to push
# through the other desk's queue. The cash stacks lie south of the
# counters, by the way out.
DESK_Z = -6.0
STACK_Z = DESK_Z - 3.6
DESKS_X = [8.5, 14.5]


def desk(i):
    return {"template": "templates/Checkout/BillingDesk", "id": f"desk{i}", "name": f"Desk{i}",
            "position": [DESKS_X[i - 1], 0, DESK_Z],
            "components": [{"type": "BillingDesk", "moneyStackManager": f"#stack{i}:MoneyStackManager"}]}


def desk_stack(i):
    return cash_stack(f"stack{i}", f"CashStack{i}", [DESKS_X[i - 1], 0, STACK_Z], i,
                      [DESKS_X[i - 1], 0, DESK_Z], shop_name=SCENE)


objects.append({"name": "Checkout", "children": [
    desk(1), *desk_stack(1),
    # Where the cashier stands to serve the first desk.
    {"id": "cashierSpot", "name": "CashierSpot", "position": [DESKS_X[0], 0, DESK_Z - 1.4],
     "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
     "children": [{"name": "Inner", "position": [0, 0.01, 0],
                   "components": [mesh("Box", [1.0, 0.02, 1.0], "#f39c12")]},
                  floating_label("Serve", [0, 0.3, -0.85], "SERVE HERE", 0.3, "#fdfefe")]},
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [desk(2), *desk_stack(2)]},
]})

# ---------------------------------------------------------------- customers
# In by the west door, out by the middle one; no tutorial holds them back.
SPAWN = [IN_DOOR_X, 0, -16.0]
EXIT = [OUT_DOOR_X, 0, -15.0]
objects.append({"id": "customerPhase", "name": "CustomerPhase", "children": [{
    "id": "spawner", "name": "CustomerSpawner", "position": SPAWN,
    "components": [{"type": "CustomerSpawner", "exitTransform": "#exit"}],
    "children": [{"id": "exit", "name": "Exit", "tag": "Exit",
                  "position": [EXIT[0] - SPAWN[0], 0, EXIT[2] - SPAWN[2]],
                  "components": [trigger([4, 2, 4])]}],
}]})

# ---------------------------------------------------------------- decoration
objects.append({
    "id": "decor", "name": "Decor", "active": False, "children": [
        {"name": f"CocoaTree{i}", "position": [16.9, 0, z], "components": solid([0.8, 2, 0.8], [0, 1, 0]),
         "children": [
             {"name": "Trunk", "position": [0, 0.8, 0], "components": [mesh("Cylinder", [0.2, 1.6, 0.2], "#6e2c00")]},
             {"name": "Crown", "position": [0, 1.9, 0], "components": [mesh("Sphere", [1.1, 1.1, 1.1], c)]},
         ]}
        for i, (z, c) in enumerate([(-1.0, "#4a2c1a"), (1.8, "#8d6e63"), (4.6, "#c0392b")])
    ],
})

# ---------------------------------------------------------------- stations
objects.append(staff_room([-15.3, 0, 9.0]))
objects.append(upgrade_zone([1.5, 0, -8.5]))

# ---------------------------------------------------------------- the chain
# Prices a little above the first shop's; the last completes the shop.
CHAIN = [  # key, serial, unlocks, price, pad position
    ("ChocoCookieMachine", 1, "chocoCookieMachine", 80, [9.5, 0, 6.6]),
    ("ChocoCookieShelf", 2, "chocoCookieShelf", 90, [-6, 0, 6.6]),
    ("Upgrades", 3, "upgradeZone", 125, [1.5, 0, -5.2]),
    ("SecondTruffleShelf", 4, "truffleShelf2", 190, [-12, 0, 0.8]),
    ("SecondDesk", 5, "desk2Group", 245, [15.8, 0, -9.2]),
    ("StaffRoom", 6, "staffRoom", 310, [-15.8, 0, 5.8]),
    ("HotCocoaMachine", 7, "hotCocoaMachine", 330, [15.0, 0, 6.6]),
    ("HotCocoaShelf", 8, "hotCocoaShelf", 410, [0, 0, 6.6]),
    ("SecondChocoCookieShelf", 9, "chocoCookieShelf2", 480, [-6, 0, 0.8]),
    ("SecondHotCocoaShelf", 10, "hotCocoaShelf2", 520, [0, 0, 0.8]),
    ("Decor", 11, "decor", 535, [13.5, 0, 3.0]),
]
buy_points, restore = build_chain(CHAIN, "Choco", PRODUCTS, MANAGER, decor_color="#8d6e63",
                                  then_show="#bpNextShop")
objects.append(buy_points)
objects.append(restore)

# ---------------------------------------------------------------- the way on
# In the south-west, clear of the customers' way from the door to the
# shelves; the pad to the road beside the buy point.
gate, gate_restore = way_on("Choco", "unlockAfterChocoShop", serial=12, price=600,
                            pos=[-8.0, 0, -10.0], pad_pos=[-5.6, 0, -10.0], map_pos=[-10.4, 0, -10.0])
objects.append(gate)
restore["children"].append(gate_restore)
panel, way_on_records = shop_panel(SCENE)
insert_window(canvas, panel)
objects.append(way_on_records)

# ---------------------------------------------------------------- the shop
objects.append({"id": "shopManager", "name": "ShopManager", "components": [{
    "type": "ChocoShopManager", "_coinsManager": "#wallet:CoinsManager", "panel_chocoShopUnlocked": "#nextShopPanel"}]})
# The shop the next launch reopens (its Start runs before any reader's).
objects.append({"name": "SceneName", "components": [{"type": "SetSceneName", "sceneName": SCENE}]})

write(f"scenes/{SCENE}.json", {"name": SCENE, "settings": skeleton.get("settings", {}), "objects": objects})
print("written", os.path.join(ASSETS, f"scenes/{SCENE}.json"))

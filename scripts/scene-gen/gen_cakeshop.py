#!/usr/bin/env python3
"""Writes the last shop's scene, "CakeShop", and its product templates.
It places the first shop's templates (machine, shelf, desk, cash stack, buy
point, helper, customers) on a floor plan of its own: a bakery along the
back wall behind a partition with four wide openings, and in front of it
the sales room, its shelves in a U round the two desks in the middle. There
is no tutorial: customers come from the start. It is the last shop, so its
completion opens no way on.

Run from the repository root: python3 scripts/scene-gen/gen_cakeshop.py assets
"""
import os

from scene_files import ASSETS, mesh, write
from shop_parts import (build_chain, camera_bounds, cash_stack, floating_label, insert_window, item_template,
                        load_skeleton, machine, player, setup_camera, shelf, shop_map, shop_panel, shop_screen,
                        solid, sound_player, staff_room, trigger, upgrade_zone, wall, wallet)

SCENE = "CakeShop"
MANAGER = "#shopManager:CakeShopManager"

# ---------------------------------------------------------------- products
# A wedge of layer cake, a frosted cupcake, a two-tier cake with a candle,
# a box of macarons; the colour marks the machine's hopper and the shelf's
# sign.
PRODUCTS = {
    "CakeSlice": {"color": "#f5b7b1", "label": "Slice"},
    "Cupcake": {"color": "#85c1e9", "label": "Cupcake"},
    "LayerCake": {"color": "#c39bd3", "label": "Cake"},
    "MacaronBox": {"color": "#76d7c4", "label": "Macarons"},
}
for name in PRODUCTS:
    write(f"templates/Items/{name}.json", item_template(name))

# ---------------------------------------------------------------- the room
# Walls' inner faces: x -15.75..15.75, z -14.25..14.25; the pavement
# outside runs to z -20.25. The partition's south face stands at z 6.25:
# the bakery behind it, the sales room in front.
HALF_X, HALF_Z = 16.0, 14.5
INNER_X, INNER_Z = HALF_X - 0.25, HALF_Z - 0.25
PAVEMENT_Z = -20.5
IN_DOOR_X, OUT_DOOR_X, DOOR_WIDTH = -7.5, 7.5, 3.0
PARTITION_Z = 6.5
# Each opening lies straight south of a machine, so the way from a machine
# to its shelf in the row below is a few steps.
OPENINGS = [(-13.5, -9.0), (-6.75, -2.25), (2.25, 6.75), (9.0, 13.5)]
PLAYER_START = [0, 0, 4.5]

skeleton, canvas, camera = load_skeleton()
bounds_x, bounds_z = camera_bounds(-INNER_Z, INNER_Z, INNER_X)
setup_camera(camera, PLAYER_START[2], [-bounds_x, 0, bounds_z[0]], [bounds_x, 0, bounds_z[1]])

SALES_FLOOR, BAKERY_FLOOR = "#fde2e4", "#fff1d6"
objects = []
objects.append({
    "id": "floor", "name": "Floor", "position": [0, -0.05, 0],
    "components": [mesh("Box", [2 * HALF_X, 0.1, 2 * HALF_Z], SALES_FLOOR),
                   {"type": "NavSurface", "center": [0, 0, (PAVEMENT_Z + HALF_Z) / 2],
                    "size": [2 * HALF_X, 0.1, HALF_Z - PAVEMENT_Z]}],
    "children": [
        {"name": "Pavement", "position": [0, 0, (PAVEMENT_Z - HALF_Z) / 2],
         "components": [mesh("Box", [2 * HALF_X, 0.1, -HALF_Z - PAVEMENT_Z], "#d5d8dc")]},
        {"name": "BakeryFloor", "position": [0, 0.005, (PARTITION_Z + HALF_Z) / 2],
         "components": [mesh("Box", [2 * HALF_X, 0.1, HALF_Z - PARTITION_Z], BAKERY_FLOOR)]},
    ],
})


def spans(lo, hi, gaps):
    """The stretches of a wall from lo to hi either side of its gaps."""
    edges = [lo] + [x for gap in sorted(gaps) for x in gap] + [hi]
    return [(edges[i], edges[i + 1]) for i in range(0, len(edges), 2)]


WALL, PARTITION = "#f1948a", "#f8c471"
DOORS = [(IN_DOOR_X - DOOR_WIDTH / 2, IN_DOOR_X + DOOR_WIDTH / 2),
         (OUT_DOOR_X - DOOR_WIDTH / 2, OUT_DOOR_X + DOOR_WIDTH / 2)]
objects.append({"name": "Walls", "children": [
    wall("North", [0, 1, HALF_Z], [2 * HALF_X + 0.5, 2, 0.5], WALL),
    wall("East", [HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], WALL),
    wall("West", [-HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], WALL),
    wall("Street", [0, 1, PAVEMENT_Z], [2 * HALF_X + 0.5, 2, 0.5], "#aab7b8"),
    *[wall(f"Front{i}", [(a + b) / 2, 1, -HALF_Z], [b - a, 2, 0.5], WALL)
      for i, (a, b) in enumerate(spans(-HALF_X, HALF_X, DOORS))],
    # Low, so the camera sees over it into the bakery.
    *[wall(f"Partition{i}", [(a + b) / 2, 0.5, PARTITION_Z], [b - a, 1, 0.5], PARTITION)
      for i, (a, b) in enumerate(spans(-INNER_X, INNER_X, OPENINGS))],
    # Outside, arrivals and leavers keep to their own side.
    wall("PavementDivider", [0, 1, (PAVEMENT_Z - HALF_Z) / 2], [0.5, 2, -HALF_Z - PAVEMENT_Z - 0.5], "#aab7b8"),
]})
objects.append({"name": "Doors", "children": [
    {"name": "InMat", "position": [IN_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#aed6f1")]},
    {"name": "OutMat", "position": [OUT_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#f5b7b1")]},
    floating_label("BakerySign", [0, 1.6, PARTITION_Z], "BAKERY", 0.6, "#d35400"),
]})

objects.append(sound_player())
objects.append(wallet())
player_object = player(PLAYER_START)
objects.append(player_object)

# ---------------------------------------------------------------- the screen
shop_screen(objects, canvas, camera, player_object, "CakeStaff", "+$1000\nEVERY SHOP IS OPEN", MANAGER)

# ---------------------------------------------------------------- production
# The ovens stand along the back wall, one behind each opening; the two
# the shop opens with behind the middle openings. The bin sits between them.
# Close to the wall, so no way leads behind them.
MACHINE_Z = 12.1
MACHINES = [  # id, product, x, active at start
    ("cakeSliceMachine", "CakeSlice", -4.5, True),
    ("cupcakeMachine", "Cupcake", 4.5, True),
    ("layerCakeMachine", "LayerCake", -11.25, False),
    ("macaronBoxMachine", "MacaronBox", 11.25, False),
]
objects.append({"name": "Production", "children": [
    *[machine(mid, p, PRODUCTS[p]["color"], [x, 0, MACHINE_Z], active) for mid, p, x, active in MACHINES],
    {"id": "bin", "name": "TrashBin", "tag": "TrashBin", "position": [0, 0, MACHINE_Z + 1.0],
     "components": [trigger([1.8, 2, 1.8])],
     "children": [{"name": "Can", "position": [0, 0.5, 0],
                   "components": [mesh("Cylinder", [0.9, 1, 0.9], "#a569bd")] + solid([0.9, 1, 0.9])}]},
]})

# ---------------------------------------------------------------- shelves
# The U: the first shelf of each product in a row along the partition, south
# of its machine's opening (stocked from the north side); the second
# shelves in the two arms, a full way left behind them along the side
# walls, far enough south that whoever stocks them from the north side
# leaves the row's customers a clear way out.
ROW_Z, ARM_X, ARM_Z = 3.0, 11.5, (-3.5, -8.5)
SHELVES = [  # id, name, product, x, z, active at start
    ("cakeSliceShelf", "CakeSliceShelf", "CakeSlice", -4.5, ROW_Z, True),
    ("cupcakeShelf", "CupcakeShelf", "Cupcake", 4.5, ROW_Z, True),
    ("layerCakeShelf", "LayerCakeShelf", "LayerCake", -11.25, ROW_Z, False),
    ("macaronBoxShelf", "MacaronBoxShelf", "MacaronBox", 11.25, ROW_Z, False),
    ("cakeSliceShelf2", "CakeSliceShelf2", "CakeSlice", -ARM_X, ARM_Z[0], False),
    ("cupcakeShelf2", "CupcakeShelf2", "Cupcake", ARM_X, ARM_Z[0], False),
    ("layerCakeShelf2", "LayerCakeShelf2", "LayerCake", ARM_X, ARM_Z[1], False),
    ("macaronBoxShelf2", "MacaronBoxShelf2", "MacaronBox", -ARM_X, ARM_Z[1], False),
]
objects.append({"name": "Shelves", "children": [
    shelf(sid, name, p, PRODUCTS[p]["label"], PRODUCTS[p]["color"], [x, 0, z], active)
    for sid, name, p, x, z, active in SHELVES
]})


def plinth(name, pos, size, center, color):
    """A low base where a machine, shelf or desk still to be bought will
    stand, blocking the floor its body will: the walkable floor never
    changes under anyone's feet when the unlock appears on top of it."""
    return {"name": name, "position": pos,
            "components": solid(size, center) + [mesh("Box", [size[0] + 0.1, 0.12, size[2] + 0.1], color)],
            "children": []}


PLINTH = "#fadbd8"
objects.append({"name": "Plinths", "children": [
    *[plinth(f"{p}MachinePlinth", [x, 0, MACHINE_Z], [3, 1.6, 1.6], [0, 0.8, 0.6], PLINTH)
      for _, p, x, active in MACHINES if not active],
    *[plinth(f"{name}Plinth", [x, 0, z], [3.4, 1, 1], [0, 0.5, 0], PLINTH)
      for _, name, _, x, z, active in SHELVES if not active],
]})

# ---------------------------------------------------------------- checkout
# Two desks in the middle of the sales room, well apart, so the heads of
# their queues never meet; the queues reach north towards the shelves' row
# and stop well short of the row's customers: whoever goes from one side of
# the room to the other's desk passes round their ends. The cash stacks lie
# south of the counters.
DESK_Z = -8.5
STACK_Z = DESK_Z - 3.6
DESKS_X = [-3.5, 3.5]


def desk(i):
    return {"template": "templates/Checkout/BillingDesk", "id": f"desk{i}", "name": f"Desk{i}",
            "position": [DESKS_X[i - 1], 0, DESK_Z],
            "components": [{"type": "BillingDesk", "moneyStackManager": f"#stack{i}:MoneyStackManager"}]}


def desk_stack(i):
    return cash_stack(f"stack{i}", f"CashStack{i}", [DESKS_X[i - 1], 0, STACK_Z], i,
                      [DESKS_X[i - 1], 0, DESK_Z], shop_name=SCENE)


objects.append({"name": "Checkout", "children": [
    desk(1), *desk_stack(1),
    # The second counter, before it is bought.
    plinth("Desk2Plinth", [DESKS_X[1], 0, DESK_Z], [2.4, 1, 0.8], [0, 0.5, 0], PLINTH),
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [desk(2), *desk_stack(2)]},
]})

# ---------------------------------------------------------------- customers
# In by the west door, out by the east one; no tutorial holds them back.
SPAWN = [IN_DOOR_X, 0, -HALF_Z - 4.0]
EXIT = [OUT_DOOR_X, 0, -HALF_Z - 3.0]
objects.append({"id": "customerPhase", "name": "CustomerPhase", "children": [{
    "id": "spawner", "name": "CustomerSpawner", "position": SPAWN,
    "components": [{"type": "CustomerSpawner", "exitTransform": "#exit"}],
    "children": [{"id": "exit", "name": "Exit", "tag": "Exit",
                  "position": [EXIT[0] - SPAWN[0], 0, EXIT[2] - SPAWN[2]],
                  "components": [trigger([4, 2, 4])]}],
}]})

# ---------------------------------------------------------------- decoration
# Cakes on stands along the top of the partition and bunting over the
# openings: nothing on the floor, so nothing appears where anyone walks.
DECOR_COLORS = ["#f5b7b1", "#c39bd3", "#85c1e9", "#76d7c4", "#f9e79f"]
PARTITION_SPANS = spans(-INNER_X, INNER_X, OPENINGS)
objects.append({
    "id": "decor", "name": "Decor", "active": False, "children": [
        *[{"name": f"CakeStand{i}", "position": [(a + b) / 2, 1.0, PARTITION_Z], "children": [
            {"name": "Plate", "position": [0, 0.3, 0], "components": [mesh("Cylinder", [0.8, 0.05, 0.8], "#fdfefe")]},
            {"name": "Leg", "position": [0, 0.15, 0], "components": [mesh("Cylinder", [0.2, 0.3, 0.2], "#fdfefe")]},
            {"name": "Cake", "position": [0, 0.55, 0],
             "components": [mesh("Cylinder", [0.6, 0.45, 0.6], DECOR_COLORS[i % len(DECOR_COLORS)])]},
        ]} for i, (a, b) in enumerate(PARTITION_SPANS)],
        *[{"name": f"Bunting{i}", "position": [(a + b) / 2, 2.4, PARTITION_Z], "children": [
            {"name": f"Flag{k}", "position": [a - (a + b) / 2 + (k + 0.5) * (b - a) / 6, 0, 0],
             "components": [mesh("Box", [0.45, 0.45, 0.05], DECOR_COLORS[k % len(DECOR_COLORS)])]}
            for k in range(6)]} for i, (a, b) in enumerate(OPENINGS)],
    ],
})

# ---------------------------------------------------------------- stations
# In the front corners, off the ways in and out.
objects.append(staff_room([-13.2, 0, -12.6]))
objects.append(upgrade_zone([11.0, 0, -12.6]))

# ---------------------------------------------------------------- the chain
# The shop opens with two products; cheap pads come first, the last
# completes the shop.
CHAIN = [  # key, serial, unlocks, price, pad position
    ("Upgrades", 1, "upgradeZone", 255, [11.0, 0, -10.0]),
    ("LayerCakeMachine", 2, "layerCakeMachine", 285, [-11.25, 0, MACHINE_Z - 2.6]),
    ("LayerCakeShelf", 3, "layerCakeShelf", 295, [-11.25, 0, ROW_Z + 2.1]),
    ("StaffRoom", 4, "staffRoom", 300, [-13.2, 0, -10.0]),
    ("SecondCakeSliceShelf", 5, "cakeSliceShelf2", 320, [-ARM_X + 3.3, 0, ARM_Z[0]]),
    ("SecondDesk", 6, "desk2Group", 350, [DESKS_X[1], 0, DESK_Z + 2.0]),
    ("MacaronBoxMachine", 7, "macaronBoxMachine", 355, [11.25, 0, MACHINE_Z - 2.6]),
    ("MacaronBoxShelf", 8, "macaronBoxShelf", 440, [11.25, 0, ROW_Z + 2.1]),
    ("SecondCupcakeShelf", 9, "cupcakeShelf2", 480, [ARM_X - 3.3, 0, ARM_Z[0]]),
    ("SecondLayerCakeShelf", 10, "layerCakeShelf2", 500, [ARM_X - 3.3, 0, ARM_Z[1]]),
    ("SecondMacaronBoxShelf", 11, "macaronBoxShelf2", 520, [-ARM_X + 3.3, 0, ARM_Z[1]]),
    ("Decor", 12, "decor", 535, [0, 0, ROW_Z + 1.7]),
]
buy_points, restore = build_chain(CHAIN, "Cake", PRODUCTS, MANAGER, decor_color="#f5b7b1", then_show="#shopMap")
objects.append(buy_points)
objects.append(restore)

# ---------------------------------------------------------------- the way back
# The last shop has no way on; once it is complete, the shop map by the
# front wall opens the shop panel, whose buttons lead back to the others.
objects.append({"name": "WayBack", "children": [shop_map([0, 0, -12.4])]})
panel, way_on_records = shop_panel(SCENE)
insert_window(canvas, panel)
objects.append(way_on_records)

# ---------------------------------------------------------------- the shop
objects.append({"id": "shopManager", "name": "ShopManager", "components": [{
    "type": "CakeShopManager", "_coinsManager": "#wallet:CoinsManager", "panel_cakeShopUnlocked": "#nextShopPanel"}]})
# The shop the next launch reopens (its Start runs before any reader's).
objects.append({"name": "SceneName", "components": [{"type": "SetSceneName", "sceneName": SCENE}]})

write(f"scenes/{SCENE}.json", {"name": SCENE, "settings": skeleton.get("settings", {}), "objects": objects})
print("written", os.path.join(ASSETS, f"scenes/{SCENE}.json"))

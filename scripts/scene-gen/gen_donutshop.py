#!/usr/bin/env python3
"""Writes the third shop's scene, "DonutShop", and its product templates.
It places the first shop's templates (machine, shelf, desk, cash stack, buy
point, helper, customers) on a floor plan of its own: a deep, narrow room
with the production along the east wall, the shelves in a block of three
rows beside it and the desks by the doors in the south-west. It opens with
two products on sale; there is no tutorial: customers come from the start.

Run from the repository root: python3 scripts/scene-gen/gen_donutshop.py assets
"""
import os

from scene_files import ASSETS, mesh, write
from shop_parts import (front_spans, build_chain, camera_bounds, cash_stack, floating_label, insert_window, item_template,
                        load_skeleton, machine, model, player, setup_camera, shelf, shop_panel, shop_screen, solid,
                        sound_player, staff_room, trigger, upgrade_zone, wall, wallet, way_on)

SCENE = "DonutShop"
MANAGER = "#shopManager:DonutShopManager"

# ---------------------------------------------------------------- products
# A pink-glazed ring on its edge, sugared donut balls on a skewer, a coffee
# in a paper cup; the colour marks the machine's hopper and the shelf's sign.
PRODUCTS = {
    "GlazedDonut": {"color": "#ff80ab", "label": "Glazed"},
    "DonutHoles": {"color": "#e59b4c", "label": "Holes"},
    "Coffee": {"color": "#16a085", "label": "Coffee"},
}
for name in PRODUCTS:
    write(f"templates/Items/{name}.json", item_template(name))

# ---------------------------------------------------------------- the room
# Walls' inner faces: x -12.75..12.75, z -17.75..17.75; the pavement
# outside runs to z -23.75. Every way between two solids is at least 2.5
# wide: the player (and the bot steering it) is about 1 across and sticks
# in anything narrower.
HALF_X, HALF_Z = 13.0, 18.0
INNER_X, INNER_Z = HALF_X - 0.25, HALF_Z - 0.25
PAVEMENT_Z = -24.0
IN_DOOR_X, OUT_DOOR_X, DOOR_WIDTH = 9.5, -2.5, 3.0
PLAYER_START = [7.5, 0, 4]
# The storage behind the north wall, its shutter door in the wall.
SHUTTER_X, SHUTTER_WIDTH = 9.0, 2.4

skeleton, canvas, camera = load_skeleton()
bounds_x, bounds_z = camera_bounds(-INNER_Z, INNER_Z, INNER_X)
setup_camera(camera, PLAYER_START[2], [-bounds_x, 0, bounds_z[0]], [bounds_x, 0, bounds_z[1]])

FLOOR = "#e3f4ef"
objects = []
objects.append({
    "id": "floor", "name": "Floor", "position": [0, -0.05, 0],
    "components": [mesh("Box", [2 * HALF_X, 0.1, 2 * HALF_Z], FLOOR),
                   {"type": "NavSurface", "center": [0, 0, (PAVEMENT_Z + HALF_Z) / 2],
                    "size": [2 * HALF_X, 0.1, HALF_Z - PAVEMENT_Z]}],
    "children": [
        {"name": "Pavement", "position": [0, 0, (PAVEMENT_Z - HALF_Z) / 2],
         "components": [mesh("Box", [2 * HALF_X, 0.1, -HALF_Z - PAVEMENT_Z], "#c5b9ac")]},
        # A runner down the room's length, between the two columns of shelves.
        {"name": "Runner", "position": [1.5, 0.06, 2.5],
         "components": [mesh("Box", [2.4, 0.02, 2 * INNER_Z - 11], "#f7c6d9")]},
    ],
})


BRICK = "#c8662b"
objects.append({"name": "Walls", "children": [
    # The north wall leaves the storage's shutter door open between its two stretches.
    wall("North", [(-HALF_X - 0.25 + SHUTTER_X - SHUTTER_WIDTH / 2) / 2, 1, HALF_Z],
         [SHUTTER_X - SHUTTER_WIDTH / 2 + HALF_X + 0.25, 2, 0.5], BRICK),
    wall("NorthEast", [(SHUTTER_X + SHUTTER_WIDTH / 2 + HALF_X + 0.25) / 2, 1, HALF_Z],
         [HALF_X + 0.25 - SHUTTER_X - SHUTTER_WIDTH / 2, 2, 0.5], BRICK),
    wall("East", [HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], BRICK),
    wall("West", [-HALF_X, 1, (PAVEMENT_Z + HALF_Z) / 2], [0.5, 2, HALF_Z - PAVEMENT_Z + 0.5], BRICK),
    wall("Street", [0, 1, PAVEMENT_Z], [2 * HALF_X + 0.5, 2, 0.5], "#7f8c8d"),
    *[wall(f"Front{i}", [(a + b) / 2, 1, -HALF_Z], [b - a, 2, 0.5], BRICK) for i, (a, b) in enumerate(front_spans(HALF_X, (IN_DOOR_X, OUT_DOOR_X), DOOR_WIDTH))],
    # Outside, arrivals and leavers keep to their own side.
    wall("PavementDivider", [3.5, 1, (PAVEMENT_Z - HALF_Z) / 2], [0.5, 2, -HALF_Z - PAVEMENT_Z - 0.5], "#7f8c8d"),
]})
objects.append({"name": "Doors", "children": [
    {"name": "InMat", "position": [IN_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#48c9b0")]},
    {"name": "OutMat", "position": [OUT_DOOR_X, 0.01, -HALF_Z], "components": [mesh("Box", [3, 0.02, 1.2], "#f1948a")]},
]})

objects.append(sound_player())
objects.append(wallet())
player_object = player(PLAYER_START)
objects.append(player_object)

# ---------------------------------------------------------------- the screen
shop_screen(objects, canvas, camera, player_object, "DonutStaff", "+$950\nTHE ICECREAM SHOP IS UNLOCKED", MANAGER)

# ---------------------------------------------------------------- production
# The machines stand in a column against the east wall, each facing south
# (their slots on that side); the bin stands west of them.
MACHINE_X = INNER_X - 1.55  # the body touches the wall: no gap behind it
def crew_reachable(m):
    """A machine with a zone round its body and slots, which the storage crew touches in passing."""
    m["components"].append(trigger([3.4, 2, 3.6]))
    return m


MACHINES = [  # id, product, z, active at start
    ("glazedDonutMachine", "GlazedDonut", 12.0, True),
    ("donutHolesMachine", "DonutHoles", 6.5, True),
    ("coffeeMachine", "Coffee", 1.0, False),
]
objects.append({"name": "Production", "children": [
    *[crew_reachable(machine(mid, p, PRODUCTS[p]["color"], [MACHINE_X, 0, z], active)) for mid, p, z, active in MACHINES],
    {"id": "bin", "name": "TrashBin", "tag": "TrashBin", "position": [6.5, 0, 11.5],
     "components": [trigger([1.8, 2, 1.8])],
     "children": [{"name": "Can", "position": [0, 0.5, 0],
                   "components": [mesh("Cylinder", [0.9, 1, 0.9], "#5d6d7e")] + solid([0.9, 1, 0.9])}]},
]})

# ---------------------------------------------------------------- storage
# The storage room lies behind the north wall, the delivery truck at its
# loading bay on the west side. The crew waits inside (waypoint 1), comes
# out through the shutter door, walks down the machines' west side, where
# its zone reaches each machine's, and back. It is only a trigger: it
# blocks neither the player nor the customers, and keeps 1.1 off the
# machines' slots, where the player stands.
STORAGE_X0, STORAGE_Z1 = 5.75, 23.0
CREW_X = 8.6
ROUTE = [[SHUTTER_X, 0, 22.0], [SHUTTER_X, 0, 20.2], [SHUTTER_X, 0, 15.5],
         [CREW_X, 0, 12.0], [CREW_X, 0, 6.5], [CREW_X, 0, 1.0]]
GREY = "#95a5a6"
storage_walls = [
    ("StorageWest0", [STORAGE_X0, 1, 18.9], [0.5, 2, 1.3]),
    ("StorageWest1", [STORAGE_X0, 1, 22.6], [0.5, 2, 1.3]),
    ("StorageBack", [(STORAGE_X0 + HALF_X) / 2, 1, STORAGE_Z1], [HALF_X - STORAGE_X0 + 0.5, 2, 0.5]),
    ("StorageEast", [HALF_X, 1, (HALF_Z + STORAGE_Z1) / 2], [0.5, 2, STORAGE_Z1 - HALF_Z]),
]
objects.append({"id": "storage", "name": "Storage", "children": [
    {"name": "Floor", "position": [(STORAGE_X0 + HALF_X) / 2, -0.05, (HALF_Z + STORAGE_Z1) / 2],
     "components": [mesh("Box", [HALF_X - STORAGE_X0, 0.1, STORAGE_Z1 - HALF_Z], "#b3b6b7")]},
    *[{"name": n, "position": p, "components": [mesh("Box", size, BRICK)]} for n, p, size in storage_walls],
    *[{"name": f"Crate{i}", "position": [x, h / 2, z], "components": [mesh("Box", [1.1, h, 1.1], c)]}
      for i, (x, z, h, c) in enumerate([(11.8, 22.1, 1.1, "#ca6f1e"), (11.8, 20.8, 0.8, "#dc7633"),
                                        (10.6, 22.2, 0.7, "#e59866"), (7.1, 22.2, 1.0, "#ca6f1e")])],
    # The shutter rolls up while the crew's pass holds it open; a blocker
    # keeps the player out of the storage either way.
    {"id": "shutterDoor", "name": "ShutterDoor", "tag": "StorageShutterDoor", "position": [SHUTTER_X, 0, HALF_Z],
     "components": [trigger([SHUTTER_WIDTH, 2, 0.6]), {"type": "Animator", "bools": ["Open"]},
                    {"type": "AnimatorPose", "animator": "#shutterDoor:Animator", "part": "#shutterDoor/Shutter",
                     "boolName": "Open", "onPosition": [0, 1.85, 0], "onScale": [1, 0.15, 1], "poseSeconds": 0.6}],
     "children": [
         {"name": "Shutter", "position": [0, 1, 0], "components": [mesh("Box", [SHUTTER_WIDTH, 2, 0.2], "#bdc3c7")]},
         {"name": "Lintel", "position": [0, 2.15, 0], "components": [mesh("Box", [SHUTTER_WIDTH + 0.2, 0.3, 0.5], "#7f8c8d")]},
         {"name": "Blocker", "position": [0, 1, 0], "components": solid([SHUTTER_WIDTH, 2, 0.5], nav=False)},
         # A sign over the door, turned to the camera wherever the player stands.
         {"name": "Sign", "position": [0, 2.9, -0.4], "components": [{"type": "LookAtCam"}],
          "children": [{"name": "Board", "components": [mesh("Box", [2.2, 0.6, 0.08], "#2c3e50")]},
                       floating_label("Label", [0, 0, 0.06], "STORAGE", 0.4, "#f4d03f")]},
     ]},
    # A security camera on the wall's corner that follows the player.
    {"name": "CameraBracket", "position": [12.5, 2.4, 17.5],
     "components": [mesh("Box", [0.2, 0.2, 0.2], "#566573")]},
    {"id": "securityCam", "name": "SecurityCam", "position": [12.3, 2.6, 17.3],
     "components": [{"type": "LookAtCustomTarget", "t_target": "#player"}],
     "children": [{"name": "Housing", "position": [0, 0, 0.15], "components": [mesh("Box", [0.3, 0.3, 0.6], "#ecf0f1")]},
                  {"name": "Lens", "position": [0, 0, 0.47], "components": [mesh("Sphere", [0.2, 0.2, 0.1], "#c0392b")]}]},
    # The delivery truck at the loading bay; "Move" sends it off down the
    # back street and home again.
    {"id": "truck", "name": "DeliveryTruck", "position": [3.2, 0, 20.8], "rotation": [0, -90, 0],
     "components": [{"type": "Animator", "states": ["Idle", "Move"], "initialState": "Idle"},
                    {"type": "AnimatorPose", "animator": "#truck:Animator", "part": "#truck/Body",
                     "stateName": "Move", "path": [[0, 0, 22]], "legSeconds": 2.5}],
     "children": [{"id": "truckBody", "name": "Body", "children": [model("vehicles/Truck", "#e67e22")]}]},
    # The crew: navy overalls (no customer wears them) and a hard hat, a crate
    # in its hands.
    {"id": "crew", "name": "StorageCrew", "position": ROUTE[0],
     "components": [trigger([2.2, 2, 1.2]), {"type": "Animator", "bools": ["Run"]},
                    {"type": "WaypointManager", "waypoints": [f"#crewWaypoint{i}" for i in range(len(ROUTE))],
                     "speed": 4, "truckAnim": "#truck:Animator", "crewAnim": "#crew:Animator"},
                    {"type": "StorageCrew", "itemSpawnPoint": "#crew/Hands"}],
     "children": [model("characters/Character", "#34495e", name="Body"),
                  {"name": "HardHat", "position": [0, 2.05, 0], "components": [mesh("Sphere", [0.6, 0.35, 0.6], "#f1c40f")]},
                  {"name": "Crate", "position": [0, 1.1, 0.6], "components": [mesh("Box", [0.6, 0.45, 0.45], "#ca6f1e")]},
                  {"name": "Hands", "position": [0, 1.5, 0.6]}]},
    {"name": "CrewRoute", "children": [
        {"id": f"crewWaypoint{i}", "name": f"Waypoint{i}", "position": p} for i, p in enumerate(ROUTE)]},
]})

# ---------------------------------------------------------------- shelves
# Three rows beside the machines, one a product, level with its machine;
# two columns 6 apart (2.6 between them, 3.5 to the machines): the first
# shelves in the east column, nearest the machines, the second ones in the
# west column. Customers leave the shelves westwards, so they reach the
# desks' queues from the side; coming down a queue's line from its far
# end, they would have to pass the customers already standing in it.
SHELVES = [  # id, name, product, x, z, active at start
    ("glazedDonutShelf", "GlazedDonutShelf", "GlazedDonut", 4.5, 8, True),
    ("donutHolesShelf", "DonutHolesShelf", "DonutHoles", 4.5, 2, True),
    ("coffeeShelf", "CoffeeShelf", "Coffee", 4.5, -4, False),
    ("glazedDonutShelf2", "GlazedDonutShelf2", "GlazedDonut", -1.5, 8, False),
    ("donutHolesShelf2", "DonutHolesShelf2", "DonutHoles", -1.5, 2, False),
    ("coffeeShelf2", "CoffeeShelf2", "Coffee", -1.5, -4, False),
]
objects.append({"name": "Shelves", "children": [
    shelf(sid, name, p, PRODUCTS[p]["label"], PRODUCTS[p]["color"], [x, 0, z], active)
    for sid, name, p, x, z, active in SHELVES
]})

# ---------------------------------------------------------------- checkout
# Two desks in the south-west, by the way out, one cashier spot between
# them (2.55 from the west wall); the cash stacks lie south of the counters.
DESK_Z = -12.0
STACK_Z = DESK_Z - 3.6
DESKS_X = [-9.0, -5.8]


def desk(i):
    return {"template": "templates/Checkout/BillingDesk", "id": f"desk{i}", "name": f"Desk{i}",
            "position": [DESKS_X[i - 1], 0, DESK_Z],
            "components": [{"type": "BillingDesk", "moneyStackManager": f"#stack{i}:MoneyStackManager"}]}


def desk_stack(i):
    return cash_stack(f"stack{i}", f"CashStack{i}", [DESKS_X[i - 1], 0, STACK_Z], i,
                      [DESKS_X[i - 1], 0, DESK_Z], shop_name=SCENE)


objects.append({"name": "Checkout", "children": [
    desk(1), *desk_stack(1),
    # Between the two counters: standing here serves both desks at once.
    {"id": "cashierSpot", "name": "CashierSpot", "position": [(DESKS_X[0] + DESKS_X[1]) / 2, 0, DESK_Z - 1.4],
     "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
     "children": [{"name": "Inner", "position": [0, 0.01, 0],
                   "components": [mesh("Box", [1.0, 0.02, 1.0], "#e67e22")]},
                  floating_label("Serve", [0, 0.3, -0.85], "SERVE HERE", 0.3, "#fdfefe")]},
    # The gap between the two counters is narrower than the player: a till
    # stand fills it, so no way across the checkout leads through it.
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [
        desk(2), *desk_stack(2),
        {"name": "TillStand", "position": [(DESKS_X[0] + DESKS_X[1]) / 2, 0, DESK_Z],
         "components": solid([DESKS_X[1] - DESKS_X[0] - 2.4, 1, 0.8], [0, 0.5, 0])
         + [mesh("Box", [DESKS_X[1] - DESKS_X[0] - 2.4, 1, 0.8], "#a04000")]}]},
]})

# ---------------------------------------------------------------- customers
# In by the east door, up to the shelves, out by the west one.
SPAWN = [IN_DOOR_X, 0, -22.0]
EXIT = [OUT_DOOR_X, 0, -21.0]
objects.append({"id": "customerPhase", "name": "CustomerPhase", "children": [{
    "id": "spawner", "name": "CustomerSpawner", "position": SPAWN,
    "components": [{"type": "CustomerSpawner", "exitTransform": "#exit"}],
    "children": [{"id": "exit", "name": "Exit", "tag": "Exit",
                  "position": [EXIT[0] - SPAWN[0], 0, EXIT[2] - SPAWN[2]],
                  "components": [trigger([4, 2, 4])]}],
}]})

# ---------------------------------------------------------------- decoration
# Café tables along the back wall, each with a parasol in a product's colour.
objects.append({
    "id": "decor", "name": "Decor", "active": False, "children": [
        {"name": f"CafeTable{i}", "position": [x, 0, 16.4], "components": solid([1.2, 1, 1.2], [0, 0.5, 0]),
         "children": [
             {"name": "Top", "position": [0, 0.75, 0], "components": [mesh("Cylinder", [1.2, 0.08, 1.2], "#fdfefe")]},
             {"name": "Leg", "position": [0, 0.37, 0], "components": [mesh("Cylinder", [0.15, 0.74, 0.15], "#7f8c8d")]},
             {"name": "Pole", "position": [0, 1.4, 0], "components": [mesh("Cylinder", [0.06, 1.3, 0.06], "#7f8c8d")]},
             {"name": "Parasol", "position": [0, 2.1, 0], "components": [mesh("Sphere", [1.8, 0.35, 1.8], c)]},
         ]}
        for i, (x, c) in enumerate([(-5.0, "#ff80ab"), (0.5, "#e59b4c"), (6.0, "#16a085")])
    ],
})

# Potted palms along the west wall, flush with it (no way behind them).
objects.append({
    "id": "plants", "name": "Plants", "active": False, "children": [
        {"name": f"Palm{i}", "position": [-12.2, 0, z], "components": solid([0.9, 1.2, 0.9], [0, 0.6, 0]),
         "children": [
             {"name": "Pot", "position": [0, 0.35, 0], "components": [mesh("Cylinder", [0.8, 0.7, 0.8], "#ca6f1e")]},
             {"name": "Stem", "position": [0, 1.1, 0], "components": [mesh("Cylinder", [0.12, 1.0, 0.12], "#7d5a3c")]},
             {"name": "Leaves", "position": [0, 1.75, 0], "components": [mesh("Sphere", [1.2, 0.5, 1.2], "#27ae60")]},
         ]}
        for i, z in enumerate([-4.0, 1.0, 6.0])
    ],
})

# A revolving donut over the west pavement, the shop's sign for the street;
# nothing but a picture, so no one walks into it.
objects.append({"name": "StreetSign", "position": [-9.5, 0, -21.5], "children": [
    {"name": "Pole", "position": [0, 1.5, 0], "components": [mesh("Cylinder", [0.2, 3, 0.2], "#7f8c8d")]},
    {"name": "Donut", "position": [0, 4.0, 0], "components": [{"type": "moveObstacle", "speed": 60}],
     "children": [dict(model("products/GlazedDonut", name="Model"), scale=[5, 5, 5])]},
]})

# Opening the settings puts away the free-cash offer, so two cards never
# lie on top of each other.
next(c for c in canvas["children"] if c.get("id") == "settings")["components"].append(
    {"type": "HideGameobject", "targetObject": "#coins150"})

# ---------------------------------------------------------------- stations
objects.append(staff_room([-10.3, 0, 14.5]))
objects.append(upgrade_zone([4.5, 0, -10.0]))

# ---------------------------------------------------------------- the chain
# Two cheap pads first, then gentle steps; every price stays under 540,
# three times the staff's second price: saving for a dearer pad leaves room
# for a row of staff upgrades on the way, and the wait for the next unlock
# grows long. The last completes the shop.
CHAIN = [  # key, serial, unlocks, price, pad position
    ("Upgrades", 1, "upgradeZone", 70, [4.5, 0, -7.4]),
    ("SecondGlazedDonutShelf", 2, "glazedDonutShelf2", 185, [-1.5, 0, 10.8]),
    ("CoffeeMachine", 3, "coffeeMachine", 280, [MACHINE_X, 0, -2.6]),
    ("CoffeeShelf", 4, "coffeeShelf", 310, [4.5, 0, -1.4]),
    ("SecondDesk", 5, "desk2Group", 325, [-2.6, 0, -13.2]),
    ("StaffRoom", 6, "staffRoom", 335, [-10.3, 0, 11.4]),
    ("SecondDonutHolesShelf", 7, "donutHolesShelf2", 345, [-1.5, 0, 4.8]),
    ("SecondCoffeeShelf", 8, "coffeeShelf2", 440, [-1.5, 0, -1.2]),
    ("Plants", 9, "plants", 480, [-9.5, 0, 3.5]),
    ("Decor", 10, "decor", 505, [1.5, 0, 13.0]),
]
buy_points, restore = build_chain(CHAIN, "Donut", PRODUCTS, MANAGER, decor_color="#ff80ab",
                                  then_show="#bpNextShop")
objects.append(buy_points)
objects.append(restore)

# ---------------------------------------------------------------- the way on
# In the south, between the two doors, clear of the customers' ways; the
# pad to the road beside the buy point, the shop map beside the pad.
gate, gate_restore = way_on("Donut", "unlockAfterDonutShop", serial=11, price=700,
                            pos=[0.8, 0, -15.0], pad_pos=[4.2, 0, -15.0], map_pos=[-2.6, 0, -15.0])
objects.append(gate)
restore["children"].append(gate_restore)
panel, way_on_records = shop_panel(SCENE)
insert_window(canvas, panel)
objects.append(way_on_records)

# ---------------------------------------------------------------- the shop
objects.append({"id": "shopManager", "name": "ShopManager", "components": [{
    "type": "DonutShopManager", "_coinsManager": "#wallet:CoinsManager", "panel_chocoShopUnlocked": "#nextShopPanel"}]})
# The shop the next launch reopens (its Start runs before any reader's).
objects.append({"name": "SceneName", "components": [{"type": "SetSceneName", "sceneName": SCENE}]})

write(f"scenes/{SCENE}.json", {"name": SCENE, "settings": skeleton.get("settings", {}), "objects": objects})
print("written", os.path.join(ASSETS, f"scenes/{SCENE}.json"))

#!/usr/bin/env python3
"""Writes the first shop's scene and the templates it uses.

Run from the repository root: python3 scripts/scene-gen/gen_candyshop.py assets
"""
import math
import os

from scene_files import ASSETS, mesh, write
from shop_parts import (CAMERA_TILT, CUSTOMERS, PERK_SPRITES, STACK_PLACES, add_hud, add_panels, buy_point_template,
                        build_chain, camera_bounds, cash_note_template, cash_stack, cash_stack_template,
                        completion_panel, customer_template, desk_template, floating_label, game_manager,
                        helper_window, insert_window, item_template, load_skeleton, machine, machine_template, model,
                        player as player_object, r, setup_camera, shelf, shelf_template, solid, sound_player,
                        staff_room, staff_template, start_screen, station_pad, trigger, ui_fill, ui_label, ui_rect,
                        upgrade_window, upgrade_zone, wall, wallet, way_on, shop_panel)

# The walls' inner faces, |x| and |z|.
SHOP_INNER = 14.75
CAMERA_BOUNDS_X, CAMERA_BOUNDS_Z = camera_bounds(-SHOP_INNER, SHOP_INNER, SHOP_INNER)

# Each has its own model (a wrapped sweet, a disc on a stick, a segmented
# bar, a lidded cup); the colour marks its machine's hopper and its shelf.
PRODUCTS = {
    "Candy": {"color": "#ff5fa2"},
    "Lollipop": {"color": "#ff8c1a"},
    "Chocolate": {"color": "#6b3e26"},
    "Jelly": {"color": "#2ecc71"},
}

for name in PRODUCTS:
    write(f"templates/Items/{name}.json", item_template(name))

write("templates/Money/CashNote.json", cash_note_template())
for i, (color, scale) in enumerate(CUSTOMERS):
    write(f"resources/Customers_New/Customer {i}.json", customer_template(color, scale))
write("templates/Production/Machine.json", machine_template())
write("templates/Production/Shelf.json", shelf_template())
write("templates/Checkout/BillingDesk.json", desk_template())
write("templates/Money/CashStack.json", cash_stack_template())
write("templates/Progression/BuyPoint.json", buy_point_template("BuyPoint", "BuyPoint"))
write("templates/Progression/BuyParkingSlot.json", buy_point_template("BuyParkingSlot", "BuyParkingSlot"))

# ================================================================ the scene
skeleton, canvas, camera = load_skeleton()
# East, the camera goes further so that serving at a hatch shows the car
# and its order outside.
CAMERA_BOUNDS_EAST = 13.5
setup_camera(camera, -6, [-CAMERA_BOUNDS_X, 0, CAMERA_BOUNDS_Z[0]], [CAMERA_BOUNDS_EAST, 0, CAMERA_BOUNDS_Z[1]])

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

# ---- shared services of the scene
objects.append(sound_player())
objects.append(wallet())
objects.append(player_object([0, 0, -6]))

# The in-game screen holds the HUD (wallet, free-cash button, pause, the
# tutorial's instructions); the start screen covers it until the first tap.
hud = add_hud(canvas)
add_panels(canvas)

# ---- the next shop unlocked: shown once, when the last buy point is bought
canvas["children"].append(completion_panel("+$750\nTHE CHOCOLATE SHOP IS UNLOCKED",
                                           "#sequence:CandyShopSequenceManager"))
START_SCREEN = start_screen()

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
canvas["children"].append(START_SCREEN)
objects.append(canvas)
objects.append(camera)
objects.append(game_manager())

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
    production["children"].append(machine(mid, product, PRODUCTS[product]["color"], [x, 0, MACHINE_Z], active))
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
    ("chocolateShelf2", "Chocolate", 3.5, -1, False),
]
shelves = {"name": "Shelves", "children": []}
for sid, product, x, z, active in SHELVES:
    shelves["children"].append(shelf(sid, f"{product}Shelf" + ("2" if sid.endswith("2") else ""), product, product,
                                     PRODUCTS[product]["color"], [x, 0, z], active))
objects.append(shelves)

# ---- checkout: two desks side by side, one cashier spot between them
DESK_Z = -9.0
checkout = {"name": "Checkout", "children": [
    {"template": "templates/Checkout/BillingDesk", "id": "desk1", "name": "Desk1", "position": [3.5, 0, DESK_Z],
     "components": [{"type": "BillingDesk", "moneyStackManager": "#stack1:MoneyStackManager"}]},
    *cash_stack("stack1", "CashStack1", [3.5, 0, -12.6], 1, [3.5, 0, -9.0]),
    # Between the two counters: standing here serves both desks at once.
    {"id": "cashierSpot", "name": "CashierSpot", "position": [5.1, 0, -10.4],
     "components": [mesh("Box", [1.3, 0.02, 1.3], "#fdfefe")],
     "children": [{"name": "Inner", "position": [0, 0.01, 0],
                   "components": [mesh("Box", [1.0, 0.02, 1.0], "#f39c12")]},
                  floating_label("Serve", [0, 0.3, -0.85], "SERVE HERE", 0.3, "#fdfefe")]},
    {"id": "desk2Group", "name": "Desk2Group", "active": False, "children": [
        {"template": "templates/Checkout/BillingDesk", "id": "desk2", "name": "Desk2", "position": [6.7, 0, DESK_Z],
         "components": [{"type": "BillingDesk", "moneyStackManager": "#stack2:MoneyStackManager"}]},
        *cash_stack("stack2", "CashStack2", [6.7, 0, -12.6], 2, [6.7, 0, -9.0]),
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
# rows while the player stands on it
insert_window(canvas, helper_window("CandyStaff"))
player = next(o for o in objects if o.get("id") == "player")
insert_window(canvas, upgrade_window(player))
objects.append(staff_room([-12.3, 0, -7.0]))
objects.append(upgrade_zone([12.3, 0, -8.0]))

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
    # Added after the first release: a number of its own, after the way on's.
    ("SecondChocolateShelf", 16, "chocolateShelf2", 560, [3.5, 0, 1.8]),
    ("Decor", 10, "decor", 700, [11.0, 0, -3.5]),
]
# A product's first shelf lets drive-thru cars order it: the order level
# counts the orders open to them (ORDERS, in this order).
ORDERS = ["Candy", "Lollipop", "Chocolate", "Jelly"]
ORDER_LEVEL_OF = {"LollipopShelf": 2, "ChocolateShelf": 3, "JellyShelf": 4}

buy_points, restore = build_chain(
    CHAIN, "Candy", PRODUCTS, "#sequence:CandyShopSequenceManager", first_complete={"updateTutorial": True},
    then_show="#bpNextShop",
    buy_point_extra=lambda key: ({"upgradeStoreLevel": True, "storeLevel": ORDER_LEVEL_OF[key]}
                                 if key in ORDER_LEVEL_OF else {}))
objects.append(buy_points)
objects.append(restore)

# ---- the way on to the road, once the shop is complete: a buy point by
# the front, a sign in its place until then, and once bought a pad that
# opens the road. Beside the buy point, not under it: the player who has
# just paid walks onto the pad to leave rather than being sent off the
# moment it appears.
gate, gate_restore = way_on("Candy", "unlockAfterCandyShop", serial=15,  # after the parking places' numbers
                            price=500, pos=[-6.0, 0, -12.8], pad_pos=[-3.6, 0, -12.8],
                            map_pos=[-8.4, 0, -12.8])
objects.append(gate)
restore["children"].append(gate_restore)
panel, way_on_records = shop_panel("CandyShop-Gameplay")
insert_window(canvas, panel)
objects.append(way_on_records)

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
print("written", os.path.join(ASSETS, "scenes/CandyShop-Gameplay.json"))

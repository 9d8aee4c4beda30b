#!/usr/bin/env python3
"""Writes the launch scenes and the build order: the splash (with the
services that live for the whole run) and the first launch's intro room.

Run from the repository root: python3 scripts/scene-gen/gen_launch.py assets
"""

from scene_files import ASSETS, mesh, write

# Build index order: the splash first, then the intro, then the shops and the
# road between them; shops built after the road come after it, so that no
# index a saved game or a scene holds ever moves.
BUILD_ORDER = ["Splash", "LibraryGameplay", "CandyShop-Gameplay", "ChocoShop", "Road", "DonutShop", "IcecreamShop", "CakeShop"]

# The game's sound names (the sound player finds its clips by them).
SOUNDS = ["Click", "ItemCollect", "ItemPlace", "MoneyCollect", "CashBilling", "BuyPoint", "Unlock", "Upgrade", "Buy"]

# Sweet-shop colours.
PINK = "#ff5fa2"
BLUSH = "#ffd1e3"
CREAM = "#fff4e6"
CHOCOLATE = "#6b3e26"
MINT = "#2ecc71"
WHITE = "#ffffff"
DIM = "#2b1a12c8"


# ---------------------------------------------------------------- UI helpers
def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max else anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    """Fills the parent, `inset` UI units in from each edge."""
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(color, sprite="", catches=False):
    return {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": catches}


def text(value, size, color=CHOCOLATE, align="Center"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}


def label(name, value, size, color=CHOCOLATE, placement=None, align="Center"):
    return {"name": name, "components": [placement or stretch(), text(value, size, color, align)]}


def message_panel(pid, name, title, body):
    """A generic panel: the screen dimmed (it keeps touches from the game)
    and a card with a title and a message; it closes itself after 3 s."""
    return {
        "id": pid, "name": name, "active": False,
        "components": [stretch(), {"type": "Panel", "sprite": "", "color": DIM},
                       {"type": "AutoClose", "closeTime": 3}],
        "children": [{
            "name": "Card",
            "components": [rect(size=(820, 460)), image(CREAM)],
            "children": [
                {"name": "Header", "components": [rect((0, 1), (1, 1), (0.5, 1), size=(0, 130)), image(PINK)],
                 "children": [label("Title", title, 64, WHITE)]},
                label("Message", body, 44, CHOCOLATE, rect((0, 0), (1, 1), (0.5, 0), (0, 40), (-80, -210))),
            ],
        }],
    }


def camera(position, rotation, size, background):
    return {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": position, "rotation": rotation,
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": size,
                            "backgroundColor": background}]}


# ================================================================ Splash
# Long-lived services. Each root below that holds one of them is kept across
# scene loads by it (the sound player and the app-open ad keep the
# "Services" root, the rewarded-video manager and the ad-break timer the
# "ServicesCanvas" root), so the publisher, online-services and consent
# steps, which stand beside them, outlive the splash too.
services = {
    "name": "Services",
    "children": [
        {"id": "sound", "name": "SoundPlayer",
         "components": [
             {"type": "AudioSource", "playOnAwake": False},
             {"type": "AudioManager", "audioClips": SOUNDS, "audioSource": "#sound:AudioSource"},
         ]},
        {"name": "AppOpenAd", "components": [{"type": "AppOpenAdController"}]},
        {"name": "Publisher", "components": [{"type": "TapToPlay"}]},
        {"name": "OnlineServices", "components": [{"type": "ServicesInitializer"}]},
        {"name": "Consent", "components": [{"type": "GDPRScript"}]},
    ],
}

# The advertising UI, drawn over every scene's own UI.
services_canvas = {
    "id": "servicesCanvas", "name": "ServicesCanvas",
    "components": [{"type": "Canvas", "referenceResolution": [1080, 1920], "sortOrder": 10}],
    "children": [
        {"id": "ads", "name": "AdMediationManager",
         "components": [
             stretch(),
             # No ad units here: an empty list uses the services' configured unit.
             {"type": "AdMediationManager", "IsTestAds": False, "RewardedID": [],
              "LoadingScreen": "#adLoading", "TestAdsWarrning": "#testAds",
              "panel_noInternet": "#noInternet", "panel_noVideo": "#noVideo"},
         ],
         "children": [
             {"id": "adLoading", "name": "LoadingScreen", "active": False,
              "components": [stretch(), {"type": "Panel", "sprite": "", "color": DIM}],
              "children": [label("Label", "Loading...", 72, WHITE)]},
             message_panel("noInternet", "NoInternetPanel", "No Internet",
                           "Check your internet connection and try again."),
             message_panel("noVideo", "NoVideoPanel", "No Video",
                           "No video is available right now. Please try again later."),
             # The test marker last: on top of every panel.
             {"id": "testAds", "name": "TestAdsWarrning", "active": False,
              "components": [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(360, 70)), image("#c0392b")],
              "children": [label("Label", "TEST ADS", 44, WHITE)]},
         ]},
        # Shown for as long as the device is offline; a banner that lets
        # touches through, so the shop stays playable.
        {"name": "InternetCheck",
         "components": [stretch(), {"type": "CheckInternetConnection", "popupPanel": "#offline"}],
         "children": [
             {"id": "offline", "name": "OfflinePopup", "active": False,
              "components": [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(720, 110)), image("#c0392b")],
              "children": [label("Label", "You are offline", 48, WHITE)]},
         ]},
        # The timer's panel is its child, not its parent: hiding the panel
        # must not stop the timer. A banner that lets touches through.
        {"id": "adBreakTimer", "name": "AdBreakTimer",
         "components": [
             stretch(),
             {"type": "InterstitialCaller", "_timer": 120, "_canvas": "#adBreak",
              "counter_text": "#adBreak/Counter:Text", "counter": 3},
         ],
         "children": [
             {"id": "adBreak", "name": "AdBreakPanel", "active": False,
              "components": [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(620, 120)), image(CHOCOLATE)],
              "children": [
                  label("Label", "Ad break in", 48, WHITE, rect((0, 0), (1, 1), (0, 0.5), (40, 0), (-200, 0)), "Left"),
                  {"name": "Counter",
                   "components": [rect((1, 0), (1, 1), (1, 0.5), (-30, 0), (120, 0)), text("", 64, WHITE)]},
              ]},
         ]},
    ],
}

# The splash screen itself: a glow behind the name, the turning ray and the
# loading bar.
splash_canvas = {
    "id": "splashCanvas", "name": "SplashCanvas",
    "components": [
        {"type": "Canvas", "referenceResolution": [1080, 1920]},
        {"type": "SplashController", "loadingSlider": "#bar:Slider", "loadingSpeed": 1,
         "rect_ray": "#ray:RectTransform"},
    ],
    "children": [
        {"name": "Background", "components": [stretch(), image(BLUSH)]},
        {"name": "Stripe", "components": [rect((0, 0), (1, 0), (0.5, 0), size=(0, 470)), image(PINK + "40")]},
        {"id": "ray", "name": "Ray", "components": [rect(pos=(0, 260), size=(880, 880)),
                                                     image("#ffffff90", "sun_ray_circle")]},
        # A lollipop on a pink disc.
        {"name": "Emblem", "components": [rect(pos=(0, 260), size=(540, 540)), image(WHITE, "logo_circle")],
         "children": [
             {"name": "Stick", "components": [rect(pos=(0, -95), size=(40, 230)), image(CREAM)]},
             {"name": "Sweet", "components": [rect(pos=(0, 55), size=(250, 250)), image(WHITE, "candy_circle")]},
         ]},
        label("Title", "Shopfloor", 150, CHOCOLATE, rect(pos=(0, -330), size=(1000, 200))),
        label("Subtitle", "Sweet shops to run", 60, CHOCOLATE, rect(pos=(0, -460), size=(1000, 90))),
        label("LoadingLabel", "Loading...", 52, CHOCOLATE, rect((0.5, 0), pivot=(0.5, 0), pos=(0, 290), size=(760, 80))),
        {"name": "BarFrame",
         "components": [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 210), size=(760, 64)), image(CHOCOLATE)],
         "children": [
             {"id": "bar", "name": "LoadingBar",
              "components": [stretch(8), {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}]},
         ]},
    ],
}

write("scenes/Splash.json", {
    "name": "Splash",
    "objects": [camera([0, 10, -10], [45, 0, 0], 5, BLUSH), splash_canvas, services, services_canvas],
})

# ================================================================ LibraryGameplay
# A small reading room (x -5.5..5.5, z -6..6.5) seen from the south, open to
# the street on the south side; the intro screen over it. Readers come in
# from the street, take a book from one of the two bookshelves on the north
# wall, read it for a while at the reading table and leave past the
# librarian's desk by the west wall. Book carts behind the shelves keep
# them filled, and the librarian serves at the desk, so the room runs by
# itself for as long as the intro stays up. Nothing here writes saved
# progress: the desk records no first sale and the spawner leaves the
# first shop's tutorial alone; there is no cash stack.
ROOM_X, ROOM_NORTH, ROOM_SOUTH, WALL_H = 5.5, 6.5, -6.0, 2.4
STREET_Z = -10.0
LIBRARY = "LibraryGameplay"
BOOK = "Book"
TABLE = ([1.0, 0, 0.0], [2.0, 1.2])  # centre, size (x, z)


def wall(name, pos, size, color="#e8c4d8"):
    return {"name": name, "position": pos, "components": [mesh("Box", size, color)]}


def solid(size, center):
    return [{"type": "BoxCollider", "size": size, "center": center},
            {"type": "NavObstacle", "size": size, "center": center}]


def trigger(size, center=(0, 1, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": size, "center": list(center)}


def book_template():
    return {
        "name": BOOK, "tag": "Item",
        "components": [trigger([0.5, 0.5, 0.5], (0, 0, 0)),
                       {"type": "Item", "itemName": BOOK, "notSpawnAuto": True, "speed": 0.3, "jumpPower": 1.5,
                        "itemCollectPlayerYVal": 0.2}],
        "children": [{"name": "Model", "components": [{"type": "ModelRenderer", "model": "models/products/Book.gltf"}]}],
    }


def bookshelf(sid, name, x):
    z = ROOM_NORTH - 0.9
    return [
        {"template": "templates/Production/Shelf", "id": sid, "name": name, "position": [x, 0, z],
         "components": [{"type": "FoodPlaceManager", "shelfFoodName": BOOK}],
         "overrides": {"Sign": {"components": [{"type": "MeshRenderer", "color": PINK}]},
                       "Label": {"components": [{"type": "Text3D", "text": "Books"}]}}},
        # The cart behind the shelf the books come from.
        {"name": f"{name}Cart", "position": [x + 1.2, 0, ROOM_NORTH - 0.3],
         "components": [mesh("Box", [0.8, 0.6, 0.3], "#8e5b3a"),
                        {"type": "ShelfRestocker", "_shelf": f"#{sid}:FoodPlaceManager",
                         "itemPrefab": f"templates/Items/{BOOK}", "t_spawnPoint": f"#{sid}Cart", "interval": 1.5}],
         "children": [{"id": f"{sid}Cart", "name": "Top", "position": [0, 0.8, 0]}]},
    ]


def study_chair(i, x, z, facing):
    cid = f"chair{i}"
    # The book lies open on the table in front of the reader.
    book_x = 0.0
    return {
        "id": cid, "name": f"StudyChair{i}", "position": [x, 0, z], "rotation": [0, facing, 0],
        "components": [trigger([0.9, 2, 0.9]),
                       {"type": "StudyChair", "customerPoint": f"#{cid}", "t_bookPoint": f"#{cid}Book",
                        "openBook": f"#{cid}Open"}],
        "children": [
            {"name": "Seat", "position": [0, 0.45, -0.1], "components": [mesh("Box", [0.6, 0.08, 0.6], "#a0522d")]},
            {"name": "Back", "position": [0, 0.85, -0.4], "components": [mesh("Box", [0.6, 0.8, 0.08], "#a0522d")]},
            {"id": f"{cid}Book", "name": "BookPoint", "position": [book_x, 0.86, 0.75]},
            {"id": f"{cid}Open", "name": "OpenBook", "active": False, "position": [book_x, 0.83, 0.75], "children": [
                {"name": "Left", "position": [-0.15, 0, 0], "rotation": [0, 0, 8],
                 "components": [mesh("Box", [0.3, 0.03, 0.4], "#fdf2e9")]},
                {"name": "Right", "position": [0.15, 0, 0], "rotation": [0, 0, -8],
                 "components": [mesh("Box", [0.3, 0.03, 0.4], "#fdf2e9")]},
            ]},
        ],
    }


DESK_AT = [-4.0, 0, -3.6]
SPAWN_AT, EXIT_AT = [3.5, 0, STREET_Z + 1.0], [-3.5, 0, STREET_Z + 1.0]
tx, tz = TABLE[0][0], TABLE[0][2]
room = [
    {"name": "Floor", "position": [0, -0.05, (ROOM_NORTH + ROOM_SOUTH) / 2],
     "components": [mesh("Box", [2 * ROOM_X, 0.1, ROOM_NORTH - ROOM_SOUTH], "#d7a86e"),
                    {"type": "NavSurface", "center": [0, 0, (ROOM_NORTH + STREET_Z) / 2 - (ROOM_NORTH + ROOM_SOUTH) / 2],
                     "size": [2 * ROOM_X, 0.1, ROOM_NORTH - STREET_Z]}],
     "children": [{"name": "Rug", "position": [tx, 0.06, tz],
                   "components": [mesh("Box", [4.5, 0.02, 3.6], BLUSH)]},
                  {"name": "Street", "position": [0, 0, (ROOM_SOUTH + STREET_Z) / 2 - (ROOM_NORTH + ROOM_SOUTH) / 2],
                   "components": [mesh("Box", [2 * ROOM_X, 0.1, ROOM_SOUTH - STREET_Z], "#aab7b8")]}]},
    {"name": "Walls", "children": [
        wall("North", [0, WALL_H / 2, ROOM_NORTH], [2 * ROOM_X + 0.4, WALL_H, 0.4]),
        wall("East", [ROOM_X, WALL_H / 2, (ROOM_NORTH + ROOM_SOUTH) / 2], [0.4, WALL_H, ROOM_NORTH - ROOM_SOUTH + 0.4]),
        wall("West", [-ROOM_X, WALL_H / 2, (ROOM_NORTH + ROOM_SOUTH) / 2], [0.4, WALL_H, ROOM_NORTH - ROOM_SOUTH + 0.4]),
    ]},
    {"name": "Bookshelves", "children": [*bookshelf("shelfWest", "ShelfWest", -2.4),
                                         *bookshelf("shelfEast", "ShelfEast", 1.8)]},
    {"name": "ReadingTable", "position": TABLE[0],
     "components": solid([TABLE[1][0], 1, TABLE[1][1]], [0, 0.5, 0]),
     "children": [
         {"name": "Top", "position": [0, 0.75, 0], "components": [mesh("Box", [TABLE[1][0], 0.12, TABLE[1][1]], "#a0522d")]},
         {"name": "Leg", "position": [0, 0.35, 0], "components": [mesh("Cylinder", [0.25, 0.7, 0.25], "#6e3b1f")]},
     ]},
    # Two readers on each long side of the table, facing it.
    {"name": "StudyChairs", "children": [
        study_chair(1, tx - 0.5, tz - 1.3, 0), study_chair(2, tx + 0.5, tz - 1.3, 0),
        study_chair(3, tx - 0.5, tz + 1.3, 180), study_chair(4, tx + 0.5, tz + 1.3, 180),
    ]},
    # The librarian serves at the desk; readers queue north of it along the
    # west wall and leave round its east end.
    {"name": "Checkout", "children": [
        {"template": "templates/Checkout/BillingDesk", "id": "desk", "name": "Desk", "position": DESK_AT,
         "components": [{"type": "BillingDesk", "recordsFirstSale": False}]},
        {"name": "Librarian", "position": [DESK_AT[0], 0, DESK_AT[2] - 1.4],
         "components": [{"type": "SphereCollider", "radius": 0.4, "center": [0, 1, 0], "isTrigger": True},
                        {"type": "Cashier"}],
         "children": [{"name": "Model", "components": [{"type": "ModelRenderer", "model": "models/characters/Character.gltf",
                                                         "color": "#8e44ad"}]}]},
    ]},
    {"name": "Readers", "children": [{
        "id": "spawner", "name": "CustomerSpawner", "position": SPAWN_AT,
        "components": [{"type": "CustomerSpawner", "exitTransform": "#exit", "marksCustomerPhase": False}],
        "children": [{"id": "exit", "name": "Exit", "tag": "Exit",
                      "position": [EXIT_AT[0] - SPAWN_AT[0], 0, EXIT_AT[2] - SPAWN_AT[2]],
                      "components": [trigger([3, 2, 2])]}],
    }]},
    # The room's light: a standing lamp in the north-east corner.
    {"name": "Lamp", "position": [4.6, 0, 4.0], "children": [
        {"name": "Stand", "position": [0, 0.9, 0], "components": [mesh("Cylinder", [0.08, 1.8, 0.08], "#4a4a4a")]},
        {"name": "Shade", "position": [0, 1.9, 0], "components": [mesh("Cylinder", [0.7, 0.5, 0.7], "#fff3b0")]},
        {"name": "Glow", "position": [0, 0.03, 0], "components": [mesh("Cylinder", [1.2, 0.02, 1.2], "#ffe9a8")]},
    ]},
]
write(f"templates/Items/{BOOK}.json", book_template())

# The intro screen. The skip button stays hidden until the intro shows it
# (3 s after it starts); pressing it shows the loading panel and opens the
# first shop.
intro_canvas = {
    "id": "introCanvas", "name": "IntroCanvas",
    "components": [
        {"type": "Canvas", "referenceResolution": [1080, 1920]},
        {"type": "IntroHandler", "panel_loading": "#loadingPanel", "skipBtn": "#skip"},
    ],
    "children": [
        {"name": "Story",
         "components": [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -80), size=(940, 300)), image(CREAM + "e8")],
         "children": [
             label("Heading", "The Sweet Library", 70, PINK, rect((0, 1), (1, 1), (0.5, 1), (0, -20), (0, 100))),
             label("Line", "Every sweet shop begins with a recipe. Yours is waiting in the candy shop.", 44,
                   CHOCOLATE, rect((0, 0), (1, 1), (0.5, 0), (0, 20), (-80, -130))),
         ]},
        {"id": "skip", "name": "SkipButton", "active": False,
         "components": [
             rect((1, 0), pivot=(1, 0), pos=(-60, 80), size=(340, 140)),
             {"type": "Button", "sprite": "", "color": PINK,
              "onClick": [{"target": "#introCanvas:IntroHandler", "call": "SkipButtonClick"}]},
         ],
         "children": [label("Label", "Skip", 64, WHITE)]},
        {"id": "loadingPanel", "name": "LoadingPanel", "active": False,
         "components": [stretch(), {"type": "Panel", "sprite": "", "color": BLUSH}],
         "children": [label("Label", "Loading...", 80, CHOCOLATE)]},
    ],
}

write("scenes/LibraryGameplay.json", {
    "name": "LibraryGameplay",
    "objects": [camera([0, 12.5, -10.2], [42, 0, 0], 8.6, "#5b3a4a")] + room + [intro_canvas],
})

write("scenes/build.json", {"scenes": BUILD_ORDER})
print("written", ", ".join(f"scenes/{n}.json" for n in ["Splash", "LibraryGameplay", "build"]))

"""Trash and the cleaner hired for a video, for a shop whose service
stations leave trash: the cleaner's template, the trash manager with the
cleaner's spawn point, a trash bin, and the screen's parts (the video
button in the HUD, the countdown panel, the offer panel). A shop's
generator calls add_cleaning once, after its screen is built."""
from scene_files import mesh
from shop_parts import gm_button, model, offer_panel, solid, trigger, ui_rect

CLEANER_TEMPLATE = "templates/Staff/Cleaner"
CLEANER_SECONDS = 90
CLEANER_COLOR = "#27ae60"


def cleaner_template():
    """The cleaner: walks the navigation mesh, tagged "Cleaner"; trash its
    zone touches jumps onto its marker."""
    return {
        "id": "cleaner", "name": "Cleaner", "tag": "Cleaner",
        "components": [
            trigger([1.2, 2, 1.2]),
            {"type": "NavAgent", "speed": 3.5, "acceleration": 12, "angularSpeed": 540,
             "stoppingDistance": 0.3, "radius": 0.4, "height": 2},
            {"type": "Animator", "bools": ["Run"]},
            {"type": "Cleaner", "itemCollectPos": "#cleaner/StackMarker", "agent": "#cleaner:NavAgent",
             "anim": "#cleaner:Animator", "maxTrashAmount": 1, "currentTrashCarryAmt": 0},
        ],
        "children": [
            dict(model("characters/Character", CLEANER_COLOR, name="Body"), scale=[0.95] * 3),
            {"name": "StackMarker", "position": [0, 1.05, 0.85]},
            # A broom over the shoulder tells it from the helpers.
            {"name": "Broom", "position": [0.45, 1.2, -0.2], "rotation": [30, 0, 0], "children": [
                {"name": "Handle", "components": [mesh("Cylinder", [0.06, 1.6, 0.06], "#a04000")]},
                {"name": "Head", "position": [0, -0.8, 0], "components": [mesh("Box", [0.5, 0.18, 0.14], "#f4d03f")]},
            ]},
        ],
    }


def trash_bin(oid, name, pos):
    """A bin tagged "TrashBin": any stack or cleaner entering its zone
    empties into it."""
    return {"id": oid, "name": name, "tag": "TrashBin", "position": pos,
            "components": [trigger([1.8, 2, 1.8])],
            "children": [{"name": "Can", "position": [0, 0.5, 0],
                          "components": [mesh("Cylinder", [0.9, 1, 0.9], "#1e8449")] + solid([0.9, 1, 0.9])}]}


def trash_cleaner(spawn_pos):
    """The scene's trash manager; the cleaner appears (and waits) at its
    spawn point."""
    return {"id": "trashCleaner", "name": "TrashCleaner",
            "components": [{"type": "TrashCleaner", "cleanerPrefab": CLEANER_TEMPLATE,
                            "t_spawnPoint": "#cleanerSpawn", "_timer": CLEANER_SECONDS,
                            "panel_timer": "#cleanerTimer", "text_timer": "#cleanerTimer/Time:Text",
                            "cleanerVideoBtn": "#cleanerVideoBtn"}],
            "children": [{"id": "cleanerSpawn", "name": "CleanerSpawn", "position": spawn_pos}]}


def cleaner_video_button():
    """In the HUD under the free cash, hidden until the shop has stations
    that leave trash; it opens the offer."""
    button = gm_button("CleanerVideoButton", ui_rect((0, 1), (0, 1), (30, -290), (320, 110)), "#27ae60",
                       "ToggleCleanerPanel", "CLEANER", True)
    button.update({"id": "cleanerVideoBtn", "active": False})
    return button


def cleaner_timer_panel():
    """The cleaner's remaining time, top centre under the skateboard's."""
    return {"id": "cleanerTimer", "name": "CleanerTimerPanel", "active": False,
            "components": [ui_rect((0.5, 1), (0.5, 1), (0, -110), (300, 100)),
                           {"type": "Panel", "sprite": "panel_timer", "color": "#d5f5e3"}],
            "children": [{"name": "Time", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Text", "text": "01:30", "fontSize": 56, "color": "#145a32"}]}]}


def cleaner_offer_panel():
    return offer_panel("cleanerVideo", "CleanerVideoPanel", "CLEANER",
                       f"Watch a video: a cleaner takes\nthe trash for {CLEANER_SECONDS} s",
                       "ShowVideoForCleaner", "ToggleCleanerPanel", False)


def show_cleaner_button():
    """Reveals the video button when it is enabled: a child of what makes
    trash."""
    return {"name": "ShowCleanerButton",
            "components": [{"type": "ShowCleanerButton", "cleanerVideoBtn": "#cleanerVideoBtn"}]}


def _find(nodes, oid):
    for node in nodes:
        if node.get("id") == oid:
            return node
        found = _find(node.get("children", []), oid)
        if found:
            return found
    return None


def add_cleaning(objects, canvas, bin_pos, spawn_pos, revealed_by):
    """Everything a shop needs for its trash: the manager and its bin go
    first in the scene (the manager listens before any trash is enabled,
    and the cleaner goes to the first bin), the button, timer and offer on
    the screen, the offer wired to the game manager, and the button shown
    once the object `revealed_by` (an id) is enabled."""
    objects[0:0] = [trash_cleaner(spawn_pos), trash_bin("cleanerBin", "CleanerTrashBin", bin_pos)]
    hud = _find(canvas["children"], "gamePanel")
    hud["children"] += [cleaner_video_button(), cleaner_timer_panel()]
    canvas["children"].append(cleaner_offer_panel())
    for c in _find(objects, "gm")["components"]:
        if c["type"] == "GameManager":
            c["panel_cleanerVideo"] = "#cleanerVideo"
    _find(objects, revealed_by).setdefault("children", []).append(show_cleaner_button())

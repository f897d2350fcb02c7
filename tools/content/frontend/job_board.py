"""The job board, content/scenes/Job Board.json: the vehicle chooser and one button per level
with its star."""
from ..files import write
from ..palette import INK
from ..scene import call, label, obj, stretch, ui_image, ui_rect
from .common import (ALL_VEHICLES, CHOOSER, LEVELS, PIC, button, camera, canvas_object, leave_button, level_scene,
                     localizer, menu_sfx, music, picture, round_button, scenery)

LEVEL_X = [-585, -195, 195, 585]
# Puzzle time's button: top centre, between home and the vehicle button.
PUZZLE_AT = (0, -130)
PUZZLE_SIZE = (320, 210)


def puzzle_button():
    """A card with jigsaw pieces, one lifted out: puzzle time (its name under it, for grown-ups)."""
    path = "@Canvas/Sites/Puzzle"
    return obj("Puzzle", [
        ui_rect((0.5, 1), PUZZLE_AT, PUZZLE_SIZE),
        ui_image(color="#ffffff", raycast=True, corner=40, outline=8),
        button([call(path, "StartButton", "PressButton", "Puzzle Time")]),
        {"class": "UINavigationController", "left": ["@Canvas/Sites/Home"], "right": ["@Canvas/Sites/Vehicle"],
         "down": ["@Canvas/Sites/Level2"]},
    ] + leave_button(), [
        obj("Picture", [ui_rect((0.5, 0.5), (0, 18), (150, 150)),
                        picture("Pictures/Puzzle/puzzle_button.png", preserve=True)]),
        obj("Name", [ui_rect((0.5, 0), (0, 28), (300, 40))] + label("zv_menu_puzzle", 28)),
    ])


def level_button(n):
    path = f"@Canvas/Sites/Level{n}"
    click = [call(path, "StartButton", "PressLevelButton", level_scene(n))]
    nav_up = ["@Canvas/Sites/Home"] if n == 1 else ["@Canvas/Sites/Puzzle"] if n <= 3 else ["@Canvas/Sites/Vehicle"]
    return obj(f"Level{n}", [
        ui_rect((0.5, 0.5), (LEVEL_X[n - 1], -70), (360, 440)),
        ui_image(color="#ffffff", raycast=True, corner=44, outline=8),
        button(click),
        {"class": "UINavigationController", "up": nav_up},
        {"class": "LevelButtonLock", "sceneName": level_scene(n), "button": path,
         "lockedLook": path + "/Locked"},
    ] + leave_button(), [
        obj("Picture", [ui_rect((0.5, 1), (0, -20), (320, 227), pivot=(0.5, 1)), picture(f"level{n}", preserve=True)]),
        obj("Name", [ui_rect((0.5, 0), (0, 166), (340, 50))] + label(f"zv_menu_level{n}", 30)),
        obj("Number", [ui_rect((0, 0), (66, 70), (96, 96)), ui_image(color="#ffc928", corner=42, outline=6)],
            [obj("Digit", [ui_rect(size=(96, 96)), {"class": "UIText", "text": str(n), "fontSize": 60, "bold": True,
                                                 "color": INK}])]),
        obj("StarSlot", [ui_rect((1, 0), (-76, 70), (124, 124)), picture("star_empty", preserve=True)]),
        obj("Star", [ui_rect((1, 0), (-76, 70), (150, 150)), picture("star", preserve=True),
                     {"class": "Animator", "controller": "Animations/UI/StarPop.json"}], active=False),
        # Over the picture only: the level's name, number and star stay readable on the
        # greyed card (a parent reads what is to come).
        obj("Locked", [ui_rect((0.5, 1), (0, -20), (320, 227), pivot=(0.5, 1)),
                       ui_image(color="#5a5a70cc", corner=30)],
            [obj("Lock", [ui_rect(size=(150, 150)), picture("lock", preserve=True)])], active=False),
    ])


def chooser():
    buttons = []
    for i, (name, kind) in enumerate(CHOOSER):
        x = (i - 2) * 300
        buttons.append(obj(f"Pick{i + 1}", [
            ui_rect((0.5, 0.5), (x, -40), (280, 250)),
            ui_image(color="#ffffff", raycast=True, corner=40, outline=8),
            button([call("@Canvas/Chooser", "VehicleSelect", "SetVehicleAndGo", kind)]),
        ], [obj("Picture", [ui_rect(size=(256, 192)), picture("vehicle_" + name, preserve=True)])]))
    panel = obj("Panel", [ui_rect(size=(1600, 560)), ui_image(color="#fff3c4", corner=60, outline=10)], [
        obj("Heading", [ui_rect((0.5, 1), (0, -70), (1200, 80))] + label("zv_hint_pick_vehicle", 52)),
    ] + buttons + [
        round_button("Back", (110, -110), 150, "#ff8c1a", "icon_back",
                     [call("@Canvas/Chooser/Panel/Back", "StartButton", "PressButton", "Title")],
                     anchor=(0, 1), extra=leave_button()),
    ])
    return obj("Chooser", [
        stretch(),
        {"class": "Animator", "controller": "Animations/UI/Chooser.json"},
        {"class": "VehicleSelect", "vehicleSelectCanvas": "@Canvas/Chooser", "whereVO": "@Canvas/Chooser/WhereVO"},
        {"class": "FocusHandler", "focusTarget": "@Canvas/Chooser/Panel/Pick1", "timeDelay": 0.5},
    ], [
        obj("Veil", [stretch(), ui_image(color="#1a1030a0", raycast=True)]),
        panel,
        obj("PickVO", [{"class": "AudioSource", "clip": "Audio/Voice/zv_hint_pick_vehicle.ogg",
                        "playOnAwake": True}]),
        obj("WhereVO", [{"class": "AudioSource", "clip": "Audio/Voice/zv_menu_where.ogg"}]),
    ])


def write_all():
    sites = obj("Sites", [
        stretch(),
        {"class": "JobBoard", "unlockAllLevels": True, "headerText": None,
         "jobButtons": [f"@Canvas/Sites/Level{n}" for n in range(1, LEVELS + 1)], "MenuSFX": "@MenuSFX",
         "MusicPlayer": "@Music", "loadingScreen": None},
        {"class": "MenuStarDisplay", **{f"site{n}Star": f"@Canvas/Sites/Level{n}/Star" for n in range(1, 5)}},
        {"class": "StateTransition"},
    ], [
        round_button("Home", (130, -130), 170, "#ff8c1a", "icon_home",
                     [call("@Canvas/Sites/Home", "StartButton", "PressButton", "Title")], anchor=(0, 1),
                     extra=leave_button() + [{"class": "UINavigationController", "right": ["@Canvas/Sites/Puzzle"],
                                              "down": ["@Canvas/Sites/Level1"]}]),
        puzzle_button(),
        obj("Vehicle", [
            ui_rect((1, 1), (-210, -130), (320, 210)),
            ui_image(color="#ffffff", raycast=True, corner=40, outline=8),
            button([call("@JobBoardController", "SceneControllerJobBoard", "BackToVehicles")]),
            {"class": "UINavigationController", "left": ["@Canvas/Sites/Puzzle"], "down": ["@Canvas/Sites/Level4"]},
        ], [
            obj("Picture", [ui_rect((0.5, 0.5), (0, 4), (260, 195)), picture("vehicle_dumptruck", preserve=True),
                            {"class": "CurrentVehiclePicture", "image": "@Canvas/Sites/Vehicle/Picture",
                             "pictures": [PIC + "vehicle_" + v + ".png" for v in ALL_VEHICLES]}]),
            obj("Swap", [ui_rect((0, 0), (6, 6), (96, 96)), ui_image(color="#3a78e8", corner=48, outline=6)],
                [obj("Glyph", [ui_rect(size=(62, 62)), picture("icon_swap", preserve=True)])]),
        ]),
    ] + [level_button(n) for n in range(1, LEVELS + 1)])
    kids = scenery() + [sites, chooser()]
    scene = {"objects": [
        camera("#8fd6ff"),
        localizer(),
        menu_sfx(),
        music(),
        # The board's controller comes before the board, so the record is read before the
        # stars and the chooser look at it.
        obj("JobBoardController", [{"class": "SceneControllerJobBoard", "buttonVehicle": "@Canvas/Chooser/Panel/Pick1",
                                    "buttonJobSite": "@Canvas/Sites/Level1", "vehicleSelection": "@Canvas/Chooser",
                                    "buttonBackVehicles": "@Canvas/Chooser/Panel/Back",
                                    "buttonBackJobs": "@Canvas/Sites/Home"}]),
        canvas_object("Canvas", kids),
        obj("BackKey", [{"class": "BackButtonController", "isInJobBoard": True}] + leave_button()),
    ]}
    write("scenes/Job Board.json", scene)

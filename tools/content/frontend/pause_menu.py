"""The job sites' pause button, pause panel and back key, content/Prefabs/UI/PauseMenu.json."""
from ..files import write
from ..scene import call, canvas, label, obj, stretch, ui_image, ui_rect
from .common import CHOOSER, button, picture, round_button

# The vehicle row's buttons, by kind number. The chooser's five are always there (a level greys
# out the ones it lacks); the crane, tow truck and cement mixer are switched off unless a level
# has them, and such a level lays its row out again (level/vehicles.py, pause_menu).
EXTRA = [("crane", 3), ("towtruck", 4), ("cementmixer", 5)]
ROW = sorted(CHOOSER + EXTRA, key=lambda v: v[1])


def write_all():
    root = "@PauseMenu"
    vehicles = []
    chooser = [name for name, _ in CHOOSER]
    for name, kind in ROW:
        i = chooser.index(name) if name in chooser else 2
        vehicles.append(obj(name, [
            ui_rect((0.5, 0.5), ((i - 2) * 200, 0), (180, 140)),
            ui_image(color="#ffffff", raycast=True, corner=28, outline=6),
            button([]),
        ], [obj("Picture", [ui_rect(size=(160, 120)), picture("vehicle_" + name, preserve=True)])],
            **({} if name in chooser else {"active": False})))
    panel_kids = [
        obj("Title", [ui_rect((0.5, 1), (0, -60), (700, 70))] + label("zv_menu_paused", 56)),
    ]
    objects = obj("PauseMenu", [
        canvas(20),
        {"class": "Pause", "returnHome": root + "/Home", "playButton": root + "/Play",
         "pauseButton": root + "/PauseButton", "fadeObj": root + "/Fade", "returnButton": None,
         "changeVehicle": root + "/ChangeVehicle", "pauseDisplay": root + "/Display", "timer": None},
        # The job site's back key: the first press pauses, the second goes to the job board.
        {"class": "BackButtonController", "isInJob": True, "pauseObject": root + "/Display", "pScript": root},
        {"class": "StartButton", "MenuSFX": root + "/MenuSFX", "MusicPlayer": None, "loadingScreen": None},
        {"class": "StateTransition"},
    ], [
        round_button("PauseButton", (-110, -110), 150, "#3a78e8", "icon_pause",
                     [call(root, "Pause", "PauseGame")], anchor=(1, 1)),
        obj("Fade", [stretch(), ui_image(color="#1a1030a0", raycast=True)], active=False),
        obj("Display", [ui_rect((0.5, 0.5), (0, 20), (1180, 700)), ui_image(color="#fff3c4", corner=60, outline=10),
                        {"class": "Animator", "controller": "Animations/UI/PausePop.json", "unscaledTime": True}],
            panel_kids, active=False),
        round_button("Play", (-190, 40), 260, "#4cbb5a", "icon_play", [call(root, "Pause", "PauseGame")],
                     active=False, glyph_scale=0.55),
        round_button("Home", (190, 40), 220, "#ff8c1a", "icon_home",
                     [call(root, "Pause", "ReturnHome", "Job Board")], active=False,
                     extra=[{"class": "StartButton", "MenuSFX": root + "/MenuSFX", "MusicPlayer": None,
                             "loadingScreen": None}, {"class": "StateTransition"}]),
        obj("ChangeVehicle", [ui_rect((0.5, 0.5), (0, -215), (1100, 170))], vehicles, active=False),
        obj("MenuSFX", [{"class": "AudioSource", "volume": 0.9},
                        {"class": "MenuSounds", "soundPlayer": root + "/MenuSFX",
                         "menuSounds": ["Audio/UI/menu_start.ogg", "Audio/UI/menu_choice.ogg"]}]),
    ])
    write("Prefabs/UI/PauseMenu.json", {"object": objects})

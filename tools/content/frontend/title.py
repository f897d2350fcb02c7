"""The title, content/scenes/Title.json: the game's logo and one big start button."""
from ..files import write
from ..scene import call, obj, ui_image, ui_rect
from .common import camera, canvas_object, leave_button, localizer, menu_sfx, music, picture, round_button, scenery


def write_all():
    start_click = [call("@Canvas/Start", "StartButton", "PressStart", "Job Board")]
    kids = scenery()
    kids += [
        obj("DumpTruck", [ui_rect((0, 0), (330, 250), (420, 315)), picture("vehicle_dumptruck", preserve=True)]),
        obj("FireTruck", [ui_rect((1, 0), (-330, 230), (420, 315)), picture("vehicle_firetruck", preserve=True)]),
        # At the right edge, 520 up from the bottom: over the fire truck on every screen, clear
        # of the logo's end on a wide one and below the logo on a narrow 4:3 one, where the logo
        # reaches almost to the edge (test_frontend checks the shapes).
        obj("Helicopter", [ui_rect((1, 0), (-150, 520), (260, 195)), picture("vehicle_helicopter", preserve=True),
                           {"class": "Animator", "controller": "Animations/UI/Hover.json"}]),
        obj("Logo", [ui_rect((0.5, 1), (0, -250), (1300, 446)), picture("logo_game", preserve=True),
                     {"class": "Animator", "controller": "Animations/UI/Breathe.json"}]),
        obj("StartGlow", [ui_rect((0.5, 0.5), (0, -140), (400, 400)), ui_image(color="#fff6b0", corner=200),
                          {"class": "Fade", "duration": 0.9}]),
        round_button("Start", (0, -140), 320, "#4cbb5a", "icon_play", start_click,
                     extra=leave_button() + [{"class": "Animator", "controller": "Animations/UI/Breathe.json"}],
                     glyph_scale=0.55),
    ]
    scene = {"objects": [
        camera("#8fd6ff"),
        localizer(),
        obj("PersistentVehicleIdentifier", [{"class": "PersistentVehicleIdentifier"}], tag="Persistent",
            persistent=True),
        # Arriving on the job board from here, the child first picks a vehicle.
        obj("VehicleChooserRequest", [{"class": "DoAllowVehicleSelect"}]),
        menu_sfx(),
        music(),
        canvas_object("Canvas", kids, components=[{"class": "FocusHandler", "focusTarget": "@Canvas/Start",
                                            "timeDelay": 0.2}]),
        obj("BackKey", [{"class": "BackButtonController", "exitGame": True}] + leave_button()),
        obj("TitleController", [{"class": "SceneControllerTitle", "buttonStart": "@Canvas/Start"}]),
    ]}
    write("scenes/Title.json", scene)

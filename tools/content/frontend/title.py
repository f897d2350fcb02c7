"""The title, content/scenes/Title.json: the game's logo and one big start button, and, out of
a child's way in the top-left corner, the parents' corner and the privacy certifier's seal
(both open the birth-year gate first; grown_ups.py builds what lies behind them)."""
from ..files import write
from ..scene import call, obj, ui_image, ui_rect
from .common import button, camera, canvas_object, leave_button, localizer, menu_sfx, music, picture, round_button, scenery
from .grown_ups import GATE, GROWN, PAGE, gate_canvas, grown_ups_canvas

# The two grown-ups' buttons: canvas units from the top-left corner, and their size (the
# smallest a control may be).
CORNER = (100, -100)
SEAL = (100, -260)
CORNER_SIZE = 140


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
        round_button("ParentsCorner", CORNER, CORNER_SIZE, "#8a5ad8", "icon_grownups",
                     [call(GROWN, "Settings", "OpenAgeGate")], anchor=(0, 1)),
        obj("Seal", [ui_rect((0, 1), SEAL, (CORNER_SIZE, CORNER_SIZE)),
                     ui_image(color="#ffffff", raycast=True, corner=CORNER_SIZE / 2, outline=8),
                     button([call("@TitleController", "SceneControllerTitle", "OpenAgeGateCOPPA")])],
            [obj("Glyph", [ui_rect(size=(100, 100)), picture("seal", preserve=True)])]),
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
                                            "timeDelay": 0.2}, {"class": "UIPanelGroup"}]),
        grown_ups_canvas(),
        gate_canvas(),
        # The back key closes the gate, then the catalogue or a pop-up of the parents' page,
        # then the page with its panels; with nothing open it quits.
        obj("BackKey", [{"class": "BackButtonController", "exitGame": True, "ageGateObject": GATE,
                         "settingsObject": PAGE, "privacyObject": GROWN + "/Privacy",
                         "feedbackObject": GROWN + "/Feedback", "creditsObject": GROWN + "/Credits",
                         "moreApps": GROWN + "/MoreApps",
                         "popupObjects": [GROWN + "/Language", GROWN + "/KeepInTouch",
                                          GROWN + "/DeleteConfirm"]}] + leave_button()),
        obj("TitleController", [{"class": "SceneControllerTitle", "buttonStart": "@Canvas/Start",
                                 "buttonAgeGateSettings": "@Canvas/ParentsCorner",
                                 "buttonParentsPage": PAGE + "/Box/Language",
                                 "buttonMoreApps": PAGE + "/Box/MoreApps",
                                 "buttonBackAgeGate": GATE + "/Box/Back",
                                 "buttonBackParentsPage": PAGE + "/Box/Back",
                                 "buttonBackMoreAppsLoading": GROWN + "/MoreApps/Loading/Box/Back",
                                 "buttonBackMoreApps": GROWN + "/MoreApps/Panel/Box/Back",
                                 "buttonBackFeedback": GROWN + "/Feedback/Box/Back",
                                 "buttonBackPrivacyPolicy": GROWN + "/Privacy/Box/Back",
                                 "buttonBackCredits": GROWN + "/Credits/Box/Back",
                                 "gameObjectFeedback": GROWN + "/Feedback",
                                 "gameObjectPrivacyPolicy": GROWN + "/Privacy",
                                 "scrollRectPrivacyPolicy": GROWN + "/Privacy/Box/Scroll",
                                 "ageGate": GATE}]),
    ]}
    write("scenes/Title.json", scene)

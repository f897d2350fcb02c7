"""The splash, content/scenes/Splash.json: the two logos (the studio's, then the game's)."""
from ..files import write
from ..scene import obj, stretch, ui_image, ui_rect
from .common import camera, canvas_object, localizer, picture


def write_all():
    touch = [{"class": "BoxCollider2D", "size": [200, 200], "isTrigger": True}]
    logos = canvas_object("Logos", [
        obj("Backdrop", [stretch(), ui_image(color="#fffaf0")]),
        obj("Studio", [ui_rect(size=(900, 560)), picture("logo_studio", preserve=True),
                       {"class": "Animator", "controller": "Animations/UI/SplashStudio.json"}]),
        obj("Game", [ui_rect(size=(1400, 480)), picture("logo_game", preserve=True),
                     {"class": "Animator", "controller": "Animations/UI/SplashGame.json"}]),
    ])
    scene = {"objects": [
        camera("#fffaf0"),
        localizer(),
        obj("Optimize", [{"class": "Optimize", "txt": None}]),
        logos,
        # The touch areas: the whole screen and more, a different one for each logo.
        obj("TouchArea", touch),
        obj("StudioTouch", touch),
        obj("GameTouch", touch, active=False),
        obj("GameSound", [{"class": "AudioSource", "clip": "Audio/UI/menu_start.ogg", "playOnAwake": True}],
            active=False),
        obj("Splash", [
            {"class": "SplashScreen", "quillon": "@Logos/Studio", "vex": "@Logos/Game",
             "upCollide": "@TouchArea", "vexCollide": "@GameTouch", "qnCollide": "@StudioTouch",
             "vexSFX": "@GameSound", "quillonSeconds": 2.5, "vexSeconds": 3.0},
            {"class": "StateTransition"}]),
    ]}
    write("scenes/Splash.json", scene)

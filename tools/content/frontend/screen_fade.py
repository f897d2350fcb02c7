"""The full-screen fade of a vehicle change, content/Prefabs/UI/ScreenFade.json."""
from ..files import write
from ..scene import canvas, obj, stretch, ui_image


def write_all():
    o = obj("ScreenFade", [
        canvas(40),
        {"class": "Animator", "controller": "Animations/UI/ScreenFade.json"},
    ], [obj("Veil", [stretch(), ui_image(color="#1a1030", raycast=True)])], active=False)
    write("Prefabs/UI/ScreenFade.json", {"object": o})

"""The fact sign: a signpost with a big bolt and wrench on it. Touched, it tells a fact about the
vehicle in use (NutsandBoltsActor: one line per vehicle, Facts/Dt ... Facts/Ft) and gives a
ting and a wobble (AnimalSpecial). The level sets each line's speech box."""
from . import animation, register
from .common import poke_controller, sound, touch_box, wobble
from ..anim import clip, track
from ..layers import TAP
from ..scene import box, circle, obj, poly

FACTS = (("Dt", "dt"), ("Gt", "gt"), ("Bz", "bz"), ("He", "he"), ("Ft", "ft"))


def fact_line(short):
    key = f"zv_fact_{short}"
    return {"class": "NewTextBoxMessage", "textBox": None, "enterText": key, "voToPlay": f"Audio/Voice/{key}.ogg",
            "priority": 2, "hideAfterSeconds": 2.5}


@register("FactSign")
def fact_sign():
    bolt = [poly("Bolt", [(-0.35, -0.2), (0.35, -0.2), (0.5, 0.05), (0.35, 0.3), (-0.35, 0.3), (-0.5, 0.05)],
                 "#b8b8c4", 3),
            box("Thread", (0, -0.65), (0.3, 0.9), "#9a9aa6", 2, corner=0.05)]
    wrench = obj("Wrench", children=[box("Handle", (0, 0), (0.26, 1.5), "#ff8a1f", 2, corner=0.1),
                                     circle("Jaw", (0, 0.8), 0.55, "#ff8a1f", 2),
                                     box("Gap", (0, 0.95), (0.24, 0.42), "#ffe8a0", 3, outline=False)],
                 position=[0.55, 0.0], rotation=-35)
    board = obj("Board", children=[
        circle("Plate", (0, 0), 2.1, "#ffe8a0", 1, width=0.1),
        obj("Bolt", children=bolt, position=[-0.35, 0.2], rotation=20),
        wrench,
    ], position=[0, 3.0])
    facts = obj("Facts", children=[obj(name, [fact_line(short)]) for name, short in FACTS])
    return obj("FactSign", [
        touch_box((2.2, 4.1), (0, 2.0)),
        {"class": "NutsandBoltsActor", **{f"{short}Fact": f"@ROOT/Facts/{name}" for name, short in FACTS}},
        {"class": "AnimalSpecial"}, sound("sign", 0.7),
        {"class": "Animator", "controller": "Animations/Scenery/FactSign.json"},
    ], [obj("Sign", children=[box("Post", (0, 1.0), (0.28, 2.0), "#8a5a32", -1), board]), facts], layer=TAP)


@animation("FactSign")
def fact_sign_animation():
    return poke_controller(clip(1.0, [track("rotation", [[0, 0], [1.0, 0]], path="Sign")]),
                           wobble("Sign", 0.35, 7), wobble("Sign", 0.5, 3))

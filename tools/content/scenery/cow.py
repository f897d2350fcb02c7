"""The cow in a field: poked, she moos and hops; held, she wriggles (Animal of kind cow, which
never jumps, and AnimalSpecial)."""
from . import animation, register
from .common import poke_controller, sound, touch_box
from ..anim import clip, track
from ..layers import TAP
from ..scene import box, circle, obj, poly

WHITE, PATCH, PINK, HORN = "#ffffff", "#3a3340", "#ffb3c1", "#f5e6c8"


def cow_drawing():
    legs = [box(f"Leg{i}", (x, 0.45), (0.32, 0.9), WHITE, -7, corner=0.1) for i, x in enumerate((-1.1, -0.6, 0.6, 1.05))]
    hooves = [box(f"Hoof{i}", (x, 0.08), (0.34, 0.16), PATCH, -6, corner=0.05) for i, x in enumerate((-1.1, -0.6, 0.6, 1.05))]
    body = [box("Belly", (0, 1.35), (2.8, 1.3), WHITE, -6, corner=0.55),
            circle("Patch1", (-0.6, 1.55), 0.7, PATCH, -5, outline=False),
            circle("Patch2", (0.55, 1.15), 0.55, PATCH, -5, outline=False),
            circle("Udder", (0.25, 0.68), 0.45, PINK, -7)]
    tail = obj("Tail", children=[box("Rope", (0, -0.45), (0.1, 0.9), WHITE, -7),
                                 circle("Tuft", (0, -0.95), 0.28, PATCH, -7)], position=[-1.4, 1.75])
    head = obj("Head", children=[
        poly("HornL", [(-0.35, 0.45), (-0.2, 0.45), (-0.5, 0.85)], HORN, -5),
        poly("HornR", [(0.25, 0.45), (0.4, 0.45), (0.55, 0.85)], HORN, -5),
        circle("EarL", (-0.55, 0.25), 0.38, WHITE, -5),
        circle("EarR", (0.6, 0.25), 0.38, WHITE, -5),
        box("Face", (0, 0), (0.95, 1.05), WHITE, -4, corner=0.4),
        box("Nose", (0, -0.35), (0.9, 0.5), PINK, -3, corner=0.22),
        circle("NostrilL", (-0.18, -0.35), 0.1, "#c45a74", -2, outline=False),
        circle("NostrilR", (0.18, -0.35), 0.1, "#c45a74", -2, outline=False),
        circle("EyeL", (-0.22, 0.18), 0.16, PATCH, -2, outline=False),
        circle("EyeR", (0.22, 0.18), 0.16, PATCH, -2, outline=False),
        box("Bell", (0, -0.78), (0.3, 0.3), "#ffcc1f", -3, corner=0.1),
    ], position=[1.55, 2.05])
    return obj("Drawing", children=[tail, *legs, *hooves, *body, head])


@register("Cow")
def cow():
    return obj("Cow", [touch_box((3.6, 2.8), (0.2, 1.4)), {"class": "Animal", "type": "cow"},
                       {"class": "AnimalSpecial"}, sound("moo"),
                       {"class": "Animator", "controller": "Animations/Scenery/Cow.json"}],
               [cow_drawing()], layer=TAP)


@animation("Cow")
def cow_animation():
    # Resting she chews and swishes her tail; poked she hops and lifts her head to moo; held
    # she wriggles from side to side.
    idle = clip(2.0, [track("rotation", [[0, -10], [1.0, 10], [2.0, -10]], path="Drawing/Tail"),
                      track("position.y", [[0, 2.05], [0.5, 2.0], [1.0, 2.05], [1.5, 2.0], [2.0, 2.05]],
                            path="Drawing/Head"),
                      track("rotation", [[0, 0], [2.0, 0]], path="Drawing/Head"),
                      track("position.y", [[0, 0], [2.0, 0]], path="Drawing"),
                      track("rotation", [[0, 0], [2.0, 0]], path="Drawing")])
    poked = clip(0.6, [track("position.y", [[0, 0], [0.25, 0.35], [0.6, 0]], path="Drawing"),
                       track("rotation", [[0, 0], [0.3, 14], [0.6, 0]], path="Drawing/Head"),
                       track("rotation", [[0, -25], [0.3, 25], [0.6, -25]], path="Drawing/Tail"),
                       track("rotation", [[0, 0], [0.6, 0]], path="Drawing"),
                       track("position.y", [[0, 2.05], [0.6, 2.05]], path="Drawing/Head")])
    grabbed = clip(0.4, [track("rotation", [[0, -6], [0.2, 6], [0.4, -6]], path="Drawing"),
                         track("position.y", [[0, 0.25], [0.2, 0.35], [0.4, 0.25]], path="Drawing"),
                         track("rotation", [[0, 10], [0.4, 10]], path="Drawing/Head"),
                         track("position.y", [[0, 2.05], [0.4, 2.05]], path="Drawing/Head"),
                         track("rotation", [[0, -30], [0.2, 30], [0.4, -30]], path="Drawing/Tail")])
    return poke_controller(idle, poked, grabbed)

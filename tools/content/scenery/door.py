"""A door to knock on: every touch knocks (and the door rattles, AnimalSpecial); on the third
knock it answers with its bell (KnockableDoor, maxKnocks 3; the level may change it)."""
from . import animation, register
from .common import poke_controller, sound, touch_box, wobble
from ..anim import clip, track
from ..layers import TAP
from ..scene import box, circle, obj

WOOD, WOOD_DARK = "#c0703a", "#8a4a24"


@register("KnockDoor")
def knock_door():
    return obj("KnockDoor", [
        touch_box((1.8, 2.6), (0, 1.3)),
        {"class": "KnockableDoor", "maxKnocks": 3, "collider": "@KnockDoor", "audioSource": "@ROOT/Knock",
         "audioSource2": "@ROOT/Answer"},
        {"class": "AnimalSpecial"},
        {"class": "Animator", "controller": "Animations/Scenery/KnockDoor.json"},
    ], [
        obj("Panel", children=[
            box("Frame", (0, 1.3), (1.9, 2.7), WOOD_DARK, -16, corner=0.3),
            box("Door", (0, 1.25), (1.6, 2.45), WOOD, -15, corner=0.28),
            box("PlankL", (-0.4, 1.1), (0.08, 1.9), WOOD_DARK, -14, outline=False),
            box("PlankR", (0.4, 1.1), (0.08, 1.9), WOOD_DARK, -14, outline=False),
            circle("Window", (0, 2.0), 0.6, "#9fe0ff", -14),
            circle("Knob", (0.55, 1.1), 0.22, "#ffcc1f", -13),
            circle("Knocker", (0, 1.5), 0.32, "#ffcc1f", -13),
        ]),
        obj("Knock", [sound("knock")]),
        obj("Answer", [sound("door_answer")]),
    ], layer=TAP)


@animation("KnockDoor")
def knock_door_animation():
    idle = clip(1.0, [track("rotation", [[0, 0], [1.0, 0]], path="Panel"),
                      track("position.x", [[0, 0], [1.0, 0]], path="Panel")])
    knocked = clip(0.3, [track("rotation", [[0, 0], [0.08, 2.5], [0.16, -2.5], [0.3, 0]], path="Panel"),
                         track("position.x", [[0, 0], [0.08, 0.05], [0.3, 0]], path="Panel")])
    return poke_controller(idle, knocked, wobble("Panel", 0.3, 2))

"""The raccoon in a trash can and the raccoon it becomes. Raccoon: the raccoon peeking over a
can's rim (Animal of kind raccoon), for a garbage truck's can of the level (its Trashcan's
`raccoon`); RaccoonCan: the same in a metal can of its own. Touched (its touch box covers the
can), or kicked out when the can is tapped or lifted by the garbage truck (KickRaccoon,
"JumpOut"), it chitters and leaps in two legs to the places the level gives it (destination,
destinationB), where it turns into RaccoonDraggable: a raccoon a child can pick up and carry,
who squeaks and wriggles when poked and dangles when held."""
from . import animation, register
from .common import poke_controller, sound, touch_box
from ..anim import clip, controller, flag, state, track
from ..layers import PROP, TAP
from ..scene import box, circle, obj, poly

FUR, DARK, MASK, LIGHT = "#9a9aa6", "#4a4652", "#3a3340", "#e6e6ec"
CAN, CAN_DARK = "#a9b4bf", "#7d8893"


def raccoon_head(order):
    return [
        circle("EarL", (-0.42, 0.38), 0.36, FUR, order),
        circle("EarR", (0.42, 0.38), 0.36, FUR, order),
        box("Face", (0, 0), (1.2, 0.95), FUR, order + 1, corner=0.42),
        box("Mask", (0, 0.06), (1.05, 0.34), MASK, order + 2, corner=0.17, outline=False),
        circle("EyeL", (-0.26, 0.07), 0.2, "#ffffff", order + 3, outline=False),
        circle("EyeR", (0.26, 0.07), 0.2, "#ffffff", order + 3, outline=False),
        circle("PupilL", (-0.24, 0.07), 0.1, MASK, order + 4, outline=False),
        circle("PupilR", (0.28, 0.07), 0.1, MASK, order + 4, outline=False),
        box("Muzzle", (0, -0.24), (0.55, 0.34), LIGHT, order + 2, corner=0.16),
        circle("Nose", (0, -0.16), 0.16, MASK, order + 3, outline=False),
    ]


def can_drawing():
    ribs = [box(f"Rib{i}", (x, 0.75), (0.08, 1.2), CAN_DARK, -3, outline=False) for i, x in enumerate((-0.45, 0, 0.45))]
    return obj("Can", children=[
        poly("Bin", [(-0.75, 0), (0.75, 0), (0.85, 1.5), (-0.85, 1.5)], CAN, -4),
        *ribs,
        box("Rim", (0, 1.55), (1.9, 0.2), CAN_DARK, -1, corner=0.08),
        obj("Lid", children=[box("Top", (0, 0.08), (1.9, 0.16), CAN, -1, corner=0.08),
                             box("Handle", (0, 0.24), (0.5, 0.14), CAN_DARK, -1, corner=0.06)],
            position=[0.55, 1.66], rotation=-25),
    ])


def raccoon(position):
    """The raccoon peeking over a can's rim (its origin where its paws rest on the rim): drawn
    behind the can, so only its head and paws show above it."""
    return obj("Raccoon", [
        # Its head peeks over the rim; the touch box reaches down over the can.
        touch_box((1.9, 2.3), (0, -0.75)),
        {"class": "Animal", "type": "raccoon", "raccoonDraggable": "Prefabs/Scenery/RaccoonDraggable"},
        {"class": "Animator", "controller": "Animations/Scenery/Raccoon.json"},
    ], [obj("Chitter", [dict(sound("chitter"), playOnAwake=True)], active=False), obj("Drawing", children=[
        obj("Head", children=raccoon_head(-2), position=[0, 0]),
        circle("PawL", (-0.45, -0.35), 0.3, DARK, 0),
        circle("PawR", (0.45, -0.35), 0.3, DARK, 0),
    ])], position=list(position), layer=TAP)


@register("Raccoon")
def raccoon_alone():
    """The raccoon for a can of the level's own (a garbage truck's can: its Trashcan's
    `raccoon`). The level sets its Animal destination and destinationB (objects of the level)."""
    return raccoon((0, 0))


@register("RaccoonCan")
def raccoon_can():
    """A can of its own (decoration) with the raccoon in it, for a place without trash cans."""
    return obj("RaccoonCan", children=[can_drawing(), raccoon((0, 1.8))])


@animation("Raccoon")
def raccoon_animation():
    # Peeking: the head bobs over the rim and looks about. "Jump": it crouches, chitters (its
    # Chitter player plays each time it is switched on) and stretches up; "Land": it squashes.
    peek = clip(2.4, [track("position.y", [[0, -0.15], [0.6, 0.1], [1.2, -0.15], [1.8, 0.05], [2.4, -0.15]],
                            path="Drawing"),
                      track("position.x", [[0, -0.03], [1.2, 0.03], [2.4, -0.03]], path="Drawing/Head/PupilL"),
                      track("scale.y", [[0, 1], [2.4, 1]], path="Drawing"),
                      track("active", [[0, False]], path="Chitter")])
    jump = clip(0.5, [track("scale.y", [[0, 1], [0.25, 0.7], [0.5, 1.2]], path="Drawing"),
                      track("position.y", [[0, 0], [0.5, 0.3]], path="Drawing"),
                      track("active", [[0, True]], path="Chitter")])
    land = clip(0.3, [track("scale.y", [[0, 1.2], [0.15, 0.75], [0.3, 1]], path="Drawing"),
                      track("position.y", [[0, 0.3], [0.3, 0]], path="Drawing")])
    return controller(
        {"peek": peek, "jump": jump, "land": land},
        [state("Peek", "peek", loop=True), state("Jump", "jump"), state("Land", "land")],
        [flag("Jump"), flag("Land")], "Peek",
        [{"from": "Peek", "to": "Jump", "conditions": [{"parameter": "Jump", "equals": True}]},
         {"from": "Jump", "to": "Land", "conditions": [{"parameter": "Land", "equals": True}]}])


@register("RaccoonDraggable")
def raccoon_draggable():
    tail = obj("Tail", children=[
        box(f"Ring{i}", (-0.35 - i * 0.28, 0.15 + i * 0.12), (0.36, 0.34), DARK if i % 2 else FUR, -3 + i % 2,
            corner=0.15) for i in range(4)], position=[-0.5, 0.3])
    drawing = obj("Drawing", children=[
        tail,
        box("Body", (0, 0.55), (1.3, 1.0), FUR, -2, corner=0.45),
        box("Tummy", (0.1, 0.45), (0.7, 0.6), LIGHT, -1, corner=0.28, outline=False),
        box("FootL", (-0.35, 0.08), (0.4, 0.2), DARK, -1, corner=0.08),
        box("FootR", (0.35, 0.08), (0.4, 0.2), DARK, -1, corner=0.08),
        obj("Head", children=raccoon_head(0), position=[0.2, 1.4], scale=0.85),
    ])
    return obj("Raccoon Draggable", [
        {"class": "Rigidbody2D", "mass": 0.6, "freezeRotation": True, "linearDamping": 0.3},
        {"class": "BoxCollider2D", "size": [1.3, 1.9], "offset": [0.05, 0.85], "friction": 0.6},
        {"class": "AnimalSpecial"}, sound("squeak"),
        {"class": "Animator", "controller": "Animations/Scenery/RaccoonDraggable.json"},
    ], [drawing], layer=PROP)


@animation("RaccoonDraggable")
def raccoon_draggable_animation():
    idle = clip(1.6, [track("rotation", [[0, -8], [0.8, 8], [1.6, -8]], path="Drawing/Tail"),
                      track("rotation", [[0, 0], [1.6, 0]], path="Drawing"),
                      track("scale.y", [[0, 1], [0.8, 1.03], [1.6, 1]], path="Drawing")])
    poked = clip(0.3, [track("rotation", [[0, -8], [0.15, 8], [0.3, -8]], path="Drawing"),
                       track("rotation", [[0, -25], [0.15, 25], [0.3, -25]], path="Drawing/Tail"),
                       track("scale.y", [[0, 1], [0.15, 0.9], [0.3, 1]], path="Drawing")])
    grabbed = clip(0.5, [track("rotation", [[0, -4], [0.25, 4], [0.5, -4]], path="Drawing"),
                         track("rotation", [[0, 30], [0.25, 45], [0.5, 30]], path="Drawing/Tail"),
                         track("scale.y", [[0, 1.08], [0.5, 1.08]], path="Drawing")])
    return poke_controller(idle, poked, grabbed)

"""Toy blocks: light wooden cubes with a picture on each (a star, a heart, a moon, a flower), to
pick up, stack and knock over. Poked, a block goes tock and squashes (AnimalSpecial) and the
narrator may say something about it (FunBlock: the level's block remarks, at most one every
15 s)."""
from . import animation, register
from .common import poke_controller, sound, still, wobble
from ..layers import PROP
from ..scene import box, circle, obj, poly

SIZE = 0.9
FACES = {
    "Star": ("#ff4f5e", lambda: [poly("Star", [(0, 0.32), (0.09, 0.1), (0.31, 0.1), (0.13, -0.04), (0.2, -0.27),
                                               (0, -0.13), (-0.2, -0.27), (-0.13, -0.04), (-0.31, 0.1),
                                               (-0.09, 0.1)], "#fff35c", 3, width=0.04)]),
    "Heart": ("#3a9bff", lambda: [circle("L", (-0.12, 0.06), 0.3, "#ff8ad8", 3, outline=False),
                                  circle("R", (0.12, 0.06), 0.3, "#ff8ad8", 3, outline=False),
                                  poly("Tip", [(-0.26, 0.02), (0.26, 0.02), (0, -0.28)], "#ff8ad8", 3, outline=False)]),
    "Moon": ("#ffcc1f", lambda: [circle("Moon", (0, 0), 0.5, "#ffffff", 3, outline=False),
                                 circle("Bite", (0.14, 0.08), 0.42, "#ffcc1f", 4, outline=False)]),
    "Flower": ("#6cc24a", lambda: [*[circle(f"Petal{i}", p, 0.24, "#ffffff", 3, outline=False)
                                     for i, p in enumerate(((0, 0.16), (0.16, 0), (0, -0.16), (-0.16, 0)))],
                                   circle("Middle", (0, 0), 0.18, "#ffcc1f", 4, outline=False)]),
}


def block(name, colour, face):
    return obj(name, [
        {"class": "Rigidbody2D", "mass": 0.3, "angularDamping": 0.3},
        {"class": "BoxCollider2D", "size": [SIZE, SIZE], "friction": 0.7},
        {"class": "FunBlock"}, {"class": "AnimalSpecial"}, sound("block", 0.8),
        {"class": "Animator", "controller": "Animations/Scenery/FunBlock.json"},
    ], [obj("Drawing", children=[box("Cube", (0, 0), (SIZE, SIZE), colour, 1, corner=0.12),
                                 box("Face", (0, 0), (SIZE * 0.72, SIZE * 0.72), "#fff6e0", 2, corner=0.08,
                                     outline=False),
                                 *face()])], layer=PROP)


for _face, (_colour, _drawing) in FACES.items():
    register(f"Block{_face}")(lambda n=f"Block{_face}", c=_colour, d=_drawing: block(n, c, d))


@animation("FunBlock")
def fun_block_animation():
    return poke_controller(still("Drawing"), wobble("Drawing", 0.25, 4, squash=0.8), wobble("Drawing", 0.4, 6))

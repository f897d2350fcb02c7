"""The new airport being built: the new control tower's concrete shaft with its scaffold, waiting
for its top, the radar's bare mast beside it, a terminal's steel frame behind; what its jobs build
(the new road, a windsock on the grass where the trees stood, the tower's glass top, the radar)
and its sign."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

K = 1 / 0.75       # the building is drawn at three quarters: world units in its own
SHAFT = 7.4        # the tower's shaft, its top above the pad (the top flown up sits on it)
MAST = 4.6         # the radar's mast, 9 right of the tower (434 on the course)


@drawing
def airportconstruction_building():
    """At the site's x (425): the tower's shaft and scaffold, the radar's mast 9 right, the
    terminal's frame 20 left."""
    kids = [
        # The terminal's steel frame behind.
        *[box(f"Column{i}", ((-27 + 3.5 * i) * K, 3 * K), (0.4 * K, 6 * K), "#ff8a2a", -26) for i in range(5)],
        *[box(f"Beam{r}", (-20 * K, (2 + 2 * r) * K), (14.5 * K, 0.35 * K), "#ff8a2a", -25) for r in range(3)],
        # The tower: a grey shaft with little windows, the scaffold up one side, a ladder.
        box("Shaft", (0, SHAFT / 2 * K), (2.4 * K, SHAFT * K), "#c9cbd4", -22),
        *[box(f"Slit{i}", (0, (1.5 + 1.4 * i) * K), (0.5 * K, 0.7 * K), "#3a4a6a", -21, corner=0.08) for i in range(4)],
        box("Cap", (0, (SHAFT - 0.1) * K), (3.2 * K, 0.3 * K), "#a9abb6", -21),
        *[box(f"Pole{i}", (x * K, SHAFT / 2 * K), (0.15 * K, SHAFT * K), "#ffcc1f", -23) for i, x in enumerate((-2.2, -1.4))],
        *[box(f"Rung{i}", (-1.8 * K, (0.8 + 1.0 * i) * K), (0.9 * K, 0.12 * K), "#ffcc1f", -23) for i in range(7)],
        # The radar's mast, bare.
        box("Mast", (9 * K, MAST / 2 * K), (0.35 * K, MAST * K), "#e5483b", -22),
        *[box(f"Brace{i}", (9 * K, (0.8 + 1.2 * i) * K), (1.1 * K, 0.12 * K), "#e5483b", -22) for i in range(3)],
        box("Plate", (9 * K, MAST * K), (1.4 * K, 0.25 * K), "#5a5a66", -21),
    ]
    return kids


@drawing
def airportconstruction_road():
    """The dump truck's job: a fresh black road with its white dashes and a roller's cone."""
    kids = [box("Asphalt", (0, 0.12), (9.0, 0.25), "#3a3a44", -9, outline=False)]
    kids += [box(f"Dash{i}", (-3.6 + 1.8 * i, 0.16), (0.9, 0.08), "#ffffff", -8, outline=False) for i in range(5)]
    kids += [poly("Cone", [(3.7, 0.25), (4.5, 0.25), (4.2, 1.3), (4.0, 1.3)], "#ff8a2a", -8),
             box("Band", (4.1, 0.8), (0.45, 0.14), "#ffffff", -7, outline=False)]
    return kids


@drawing
def airportconstruction_windsock():
    """The bulldozer's trees job: grass where the trees stood, and a windsock for the planes."""
    kids = [box("Grass", (0, 0.1), (9.5, 0.3), "#6cc24a", -10, outline=False, corner=0.15),
            box("Pole", (0, 2.0), (0.2, 4.0), "#c7ced6", -9)]
    for i in range(4):
        x0 = 0.1 + i * 0.8
        kids.append(poly(f"Sock{i}", [(x0, 3.95 - i * 0.05), (x0 + 0.8, 3.9 - i * 0.06), (x0 + 0.8, 3.3 + i * 0.06),
                                      (x0, 3.25 + i * 0.05)], ("#ff8a2a", "#ffffff")[i % 2], -8))
    kids += [circle(f"Tuft{i}", (-4 + 2.2 * i, 0.3), 0.7, "#4cc25a", -9, outline=False) for i in range(5)]
    return kids


@drawing
def airportconstruction_cab():
    """The helicopter's tower job: the glass top on the shaft, with its roof and red light."""
    return [poly("Glass", [(-1.7, SHAFT), (1.7, SHAFT), (2.0, SHAFT + 1.6), (-2.0, SHAFT + 1.6)], "#7fd8c8", -8),
            *[box(f"Bar{i}", (x, SHAFT + 0.8), (0.12, 1.5), "#ffffff", -7, outline=False)
              for i, x in enumerate((-0.6, 0.6))],
            poly("Roof", [(-2.1, SHAFT + 1.6), (2.1, SHAFT + 1.6), (1.4, SHAFT + 2.2), (-1.4, SHAFT + 2.2)], "#ffffff",
                 -7),
            box("Aerial", (0, SHAFT + 2.6), (0.1, 0.8), OUTLINE, -8, outline=False),
            circle("Light", (0, SHAFT + 3.0), 0.35, "#ff5a36", -6)]


@drawing
def airportconstruction_radar():
    """The helicopter's radar job: the white dish on its mast, turned to the sky."""
    return [box("Post", (0, MAST + 0.3), (0.3, 0.6), "#e5483b", -8),
            poly("Dish", [(-1.4, MAST + 1.6), (-0.9, MAST + 0.8), (0, MAST + 0.55), (0.9, MAST + 0.8),
                          (1.4, MAST + 1.6)], "#ffffff", -7),
            box("Arm", (0, MAST + 1.1), (0.08, 0.8), OUTLINE, -6, outline=False),
            circle("Tip", (0, MAST + 1.55), 0.3, "#ffcc1f", -6)]


@drawing
def airportconstruction_sign():
    """The sign's picture: a tower with a crane's hook over it."""
    return [box("Shaft", (0, -0.3), (0.45, 1.4), "#c9cbd4", -3),
            poly("Cab", [(-0.5, 0.4), (0.5, 0.4), (0.6, 0.85), (-0.6, 0.85)], "#7fd8c8", -3),
            box("Jib", (0.2, 1.2), (1.6, 0.14), "#ffcc1f", -2),
            box("Rope", (0.85, 0.9), (0.05, 0.55), OUTLINE, -2, outline=False)]

"""The sawmill by the forest: the wooden mill with its saw window, the log ramp and the pines
behind it; what its jobs build (young trees where the old ones were, the stack of planks, the
giant saw in its window, a bench where the sawdust burned) and its icons."""
from . import drawing
from ..scene import box, circle, poly

PLANK, PLANK_DARK, ROOF = "#c96f4a", "#a8553a", "#6b4a2a"
NEEDLES = ("#2f9e5a", "#3bb56a", "#4cc77a")
K = 1 / 0.75  # the building is drawn at three quarters: world units in its own


def pine(name, x, h, order):
    return [box(f"{name}Trunk", (x, h * 0.15), (0.5, h * 0.3), "#8a5a32", order - 1),
            poly(f"{name}Low", [(x - h * 0.3, h * 0.25), (x + h * 0.3, h * 0.25), (x, h * 0.75)], NEEDLES[0], order),
            poly(f"{name}High", [(x - h * 0.22, h * 0.55), (x + h * 0.22, h * 0.55), (x, h)], NEEDLES[1], order)]


@drawing
def sawmill_building():
    """At the site's x: the mill 12 left (its saw window 4.5 above the pad), the forest behind
    the whole pad and past its end."""
    mx = -12 * K
    kids = []
    for i, x in enumerate(range(-40, 72, 5)):
        kids += pine(f"Pine{i}", x * K, (9 + 3 * ((i * 7) % 3)) * K, -27 + i % 2)
    kids += [
        box("Mill", (mx, 3.0 * K), (10 * K, 6.0 * K), PLANK, -21, corner=0.15),
        *[box(f"Board{i}", (mx - 4.5 * K + i * 1.5 * K, 3.0 * K), (0.1, 5.8 * K), PLANK_DARK, -20, outline=False)
          for i in range(7)],
        poly("Roof", [(mx - 5.8 * K, 5.8 * K), (mx + 5.8 * K, 5.8 * K), (mx, 9.0 * K)], ROOF, -20),
        box("SawWindow", (mx + 1.0 * K, 4.5 * K), (3.2 * K, 2.6 * K), "#3a2a22", -19, corner=0.3),
        box("Door", (mx - 2.8 * K, 1.3 * K), (2.0 * K, 2.6 * K), "#ffcc1f", -19, corner=0.2),
        box("Chimney", (mx + 3.5 * K, 8.8 * K), (0.9 * K, 2.4 * K), "#8d8d96", -21),
        poly("Ramp", [(mx + 5.0 * K, 0), (mx + 8.5 * K, 0), (mx + 5.0 * K, 2.2 * K)], PLANK_DARK, -20),
    ]
    return kids


@drawing
def sawmill_sign():
    return [box("Log", (0, -0.35), (1.7, 0.55), "#9a6a3c", -3, corner=0.25),
            circle("End", (0.75, -0.35), 0.5, "#e8c38a", -2),
            circle("Blade", (-0.2, 0.45), 0.95, "#d3d9e2", -3),
            circle("Hub", (-0.2, 0.45), 0.3, "#e5483b", -2)]


@drawing
def sawmill_saplings():
    """The trees job: young trees planted where the old ones stood."""
    kids = []
    for i, x in enumerate((-4.0, 0.0, 4.0)):
        kids += pine(f"Young{i}", x, 2.2, -8)
        kids.append(poly(f"Soil{i}", [(x - 0.6, 0), (x + 0.6, 0), (x + 0.3, 0.2), (x - 0.3, 0.2)], "#8d6238", -7))
    return kids


@drawing
def sawmill_planks():
    """The logs job: a stack of fresh planks by the mill's door."""
    kids = []
    for r in range(4):
        kids.append(box(f"Plank{r}", (0.1 * (r % 2), 0.2 + r * 0.36), (3.6, 0.32), ("#e6bb7c", "#d9a865")[r % 2], -8,
                        corner=0.05))
    kids += [box("Strap", (-1.0, 0.75), (0.14, 1.5), "#c0392b", -7), box("Strap2", (1.0, 0.75), (0.14, 1.5),
                                                                          "#c0392b", -7)]
    return kids


@drawing
def sawmill_saw():
    """The giant saw job: the big saw sits in the mill's window."""
    import math
    teeth = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        b = a + 2 * math.pi / 16 * 0.6
        teeth += [(round(1.0 * math.cos(a), 3), round(4.5 + 1.0 * math.sin(a), 3)),
                  (round(1.22 * math.cos(b), 3), round(4.5 + 1.22 * math.sin(b), 3))]
    return [poly("Teeth", teeth, "#aeb6c2", -17), circle("Disc", (0, 4.5), 2.0, "#d3d9e2", -16),
            circle("Hub", (0, 4.5), 0.6, "#e5483b", -15)]


@drawing
def sawmill_bench():
    """The fire job: where the sawdust burned, a bench and a bucket of water."""
    return [
        box("Seat", (0, 0.8), (2.4, 0.25), "#a86f3e", -8, corner=0.08),
        box("Back", (0, 1.4), (2.4, 0.2), "#a86f3e", -8, corner=0.08),
        box("LegL", (-0.9, 0.4), (0.18, 0.8), "#6b4a2a", -9),
        box("LegR", (0.9, 0.4), (0.18, 0.8), "#6b4a2a", -9),
        poly("Bucket", [(1.8, 0), (2.6, 0), (2.7, 0.8), (1.7, 0.8)], "#d94f3d", -8),
        box("Water", (2.2, 0.75), (0.9, 0.12), "#5ec8ff", -7, outline=False),
    ]


@drawing
def pines_icon():
    kids = []
    for i, x in enumerate((-0.9, 0, 0.9)):
        kids.append(box(f"Trunk{i}", (x, -0.55), (0.25, 0.5), "#8a5a32", 61))
        kids.append(poly(f"Top{i}", [(x - 0.5, -0.35), (x + 0.5, -0.35), (x, 0.9)], "#2f9e5a", 62))
    return kids

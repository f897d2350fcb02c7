"""The museum: its building and sign, and what its job builds (a ribbon and a spotlight over
the statue's stand)."""
from . import drawing
from ..scene import box, circle, poly


@drawing
def museum_building():
    cols = [box(f"Column{i}", (-4.0 + i * 2.0, 2.6), (0.9, 4.8), "#fff7e0", -19) for i in range(5)]
    return [
        box("Hall", (0, 2.8), (10.5, 5.6), "#e8dcc4", -21),
        box("Steps", (0, 0.25), (11.5, 0.5), "#d8ccb4", -18),
        *cols,
        poly("Pediment", [(-5.8, 5.5), (5.8, 5.5), (0, 8.0)], "#e8dcc4", -20),
        box("Banner", (0, 6.3), (2.2, 0.9), "#d94f3d", -19, corner=0.2),
    ]


@drawing
def museum_ribbon():
    return [
        box("RopeL", (-2.0, 1.4), (0.14, 1.6), "#ffcc1f", -6),
        box("RopeR", (2.0, 1.4), (0.14, 1.6), "#ffcc1f", -6),
        box("Ribbon", (0, 2.0), (4.0, 0.2), "#d94f3d", -6, outline=False),
        circle("Light", (0, 4.8), 0.7, "#fff6b0", -6),
        poly("Beam", [(-0.3, 4.6), (0.3, 4.6), (1.8, 0.6), (-1.8, 0.6)], "#fff6b044", -7, outline=False),
    ]


@drawing
def museum_sign():
    return [box("Col", (0, 0), (0.6, 1.4), "#fff7e0", -3),
            poly("Top", [(-0.8, 0.7), (0.8, 0.7), (0, 1.2)], "#fff7e0", -3)]

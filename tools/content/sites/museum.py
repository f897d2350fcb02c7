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


def plinth():
    return [box("Plinth", (0, 0.25), (2.2, 0.5), "#d8ccb4", -9, corner=0.06),
            box("PlinthTop", (0, 0.55), (1.9, 0.12), "#c8bca4", -8, outline=False)]


@drawing
def museum_column():
    """The column job: the new column stands on its plinth."""
    return plinth() + [
        box("Shaft", (0, 2.05), (0.7, 2.5), "#efe6d2", -9),
        *[box(f"Flute{i}", (x, 2.05), (0.06, 2.4), "#d8cbb0", -8, outline=False) for i, x in enumerate((-0.2, 0, 0.2))],
        box("Base", (0, 0.75), (1.0, 0.26), "#e3d7bd", -8, corner=0.05),
        box("Capital", (0, 3.4), (1.0, 0.26), "#e3d7bd", -8, corner=0.05),
    ]


@drawing
def museum_obelisk():
    """The obelisk job: the obelisk stands on its plinth, its tip golden."""
    return plinth() + [
        poly("Stone", [(-0.45, 0.6), (0.45, 0.6), (0.3, 3.55), (0, 4.0), (-0.3, 3.55)], "#e0c07a", -9),
        poly("Tip", [(0.3, 3.55), (0, 4.0), (-0.3, 3.55)], "#f4cd3d", -8),
        circle("Sign1", (0, 3.0), 0.22, "#b8964f", -8, outline=False),
        box("Sign3", (0, 2.2), (0.26, 0.07), "#b8964f", -8, outline=False),
    ]


@drawing
def museum_bunting():
    """The fire job: the east wing is saved, bunting strung across the front."""
    kids = []
    for i in range(9):
        x = -4.0 + i * 1.0
        kids.append(poly(f"Flag{i}", [(x - 0.35, 4.6), (x + 0.35, 4.6), (x, 4.0)],
                         ("#ff6b6b", "#fff35c", "#5ec8ff")[i % 3], -17))
    kids.append(box("String", (0, 4.62), (8.6, 0.05), "#2b2233", -17, outline=False))
    return kids

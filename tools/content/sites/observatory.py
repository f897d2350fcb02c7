"""The observatory: its building, and what its jobs build (the telescope on its base, the
garden where the old shed stood)."""
import math

from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly


@drawing
def observatory_building():
    return [
        box("Tower", (0, 3.0), (6.0, 6.0), "#e9e4f5", -20, corner=0.3),
        poly("Dome", [(-3.4, 6.0)] + [(3.4 * math.cos(math.pi * i / 16), 6.0 + 3.4 * math.sin(math.pi * i / 16))
                                     for i in range(17)][::-1], "#b8c4ff", -19),
        box("Slit", (0.8, 7.6), (0.8, 2.6), "#2b3a7a", -18, corner=0.2, rotation=-15),
        box("Door", (0, 1.2), (1.6, 2.4), "#7a5cc2", -18, corner=0.3),
        circle("Window", (-1.8, 3.8), 1.0, "#9fe0ff", -18),
        circle("Window2", (1.8, 3.8), 1.0, "#9fe0ff", -18),
        circle("Star", (2.6, 9.8), 0.5, "#fff35c", -18),
    ]


@drawing
def telescope_base():
    return [
        box("Base", (0, 0.7), (4.0, 1.4), "#c8c8d0", -8, corner=0.15),
        box("Top", (0, 1.5), (4.4, 0.3), "#9a9aa8", -8, corner=0.1),
        box("Stand", (0, 2.4), (0.5, 1.6), "#7a7a88", -9),
        box("Tube", (0.3, 3.6), (3.6, 0.9), "#7a5cc2", -8, corner=0.3, rotation=25),
        circle("Lens", (1.95, 4.4), 1.0, "#9fe0ff", -7),
        *[box(f"Crate{i}", (x, 0.45), (0.9, 0.9), "#c98b52", -7, corner=0.08) for i, x in enumerate((-2.6, 2.6))],
    ]


@drawing
def shed_garden():
    kids = [box("Bed", (0, 0.3), (4.4, 0.6), "#8d6238", -8, corner=0.2)]
    for i, (x, c) in enumerate(((-1.5, "#ff6fa8"), (-0.5, "#fff35c"), (0.5, "#ff8a2a"), (1.5, "#b38cff"))):
        kids.append(box(f"Stem{i}", (x, 1.0), (0.1, 1.0), "#4caf50", -9, outline=False))
        kids.append(circle(f"Flower{i}", (x, 1.6), 0.7, c, -8))
        kids.append(circle(f"Heart{i}", (x, 1.6), 0.26, "#fff7e0", -7, outline=False))
    kids.append(box("Bench", (3.6, 0.8), (2.2, 0.25), "#a86f3e", -8, corner=0.08))
    kids.append(box("BenchLegL", (2.8, 0.4), (0.18, 0.8), "#6b4a2a", -9))
    kids.append(box("BenchLegR", (4.4, 0.4), (0.18, 0.8), "#6b4a2a", -9))
    return kids


@drawing
def shed_icon():
    return [
        box("Wall", (0, -0.1), (1.8, 1.4), "#a86f3e", 61, corner=0.08),
        poly("Roof", [(-1.2, 0.55), (1.2, 0.55), (0, 1.3)], "#8a5a32", 62),
        box("Crack", (0.3, -0.1), (0.12, 1.0), OUTLINE, 62, outline=False, rotation=20),
    ]


@drawing
def observatory_telescope():
    """The lens job: a telescope peeps out of the dome's slit, its big lens shining."""
    return [
        box("Tube", (0.9, 7.2), (3.0, 0.8), "#7a5cc2", -17, corner=0.3, rotation=55),
        circle("Lens", (1.75, 8.45), 1.1, "#9fe0ff", -16),
        circle("Glint", (1.55, 8.65), 0.3, "#ffffff", -15, outline=False),
        circle("Star2", (-2.8, 10.6), 0.45, "#fff35c", -18),
        circle("Star3", (0.4, 11.2), 0.35, "#fff35c", -18),
    ]


@drawing
def observatory_rainbow():
    """The fire job: water and sun make a rainbow over the dome."""
    kids = []
    for i, c in enumerate(("#ff6b6b", "#ffb347", "#fff35c", "#7ed957", "#5ec8ff", "#b38cff")):
        r_out, r_in = 6.6 - i * 0.42, 6.2 - i * 0.42
        pts = [(r_out * math.cos(math.pi * k / 20), 3.2 + r_out * math.sin(math.pi * k / 20)) for k in range(21)]
        pts += [(r_in * math.cos(math.pi * k / 20), 3.2 + r_in * math.sin(math.pi * k / 20)) for k in range(20, -1, -1)]
        kids.append(poly(f"Band{i}", [(round(x, 3), round(y, 3)) for x, y in pts], c + "cc", -23, outline=False))
    return kids

"""The balloon factory on the meadow: its hall with the striped round roof, the chimney that
puffs balloons and the store beside it; what its jobs build (the filling station with its tanks,
the balloon arch on the roof, the garland over the saved store) and its icons."""
import math

from . import drawing
from ..scene import box, circle, poly

PINK, PINK_DARK, CREAM = "#ff9ec8", "#e0559a", "#fff4e0"
BALLOONS = ("#ff5a5a", "#5ec8ff", "#fff35c", "#7ed957", "#b38cff", "#ff9a2a")


def balloon(name, x, y, color, order, d=1.0):
    return [circle(name, (x, y), d, color, order), circle(f"{name}Shine", (x - 0.18 * d, y + 0.2 * d), 0.22 * d,
                                                           "#ffffff", order + 1, outline=False),
            box(f"{name}String", (x, y - 0.95 * d), (0.05, 0.9 * d), "#2b2233", order - 1, outline=False)]


def arch(name, x0, x1, y, rise, order, fill):
    pts = [(x0, y)]
    for i in range(1, 16):
        t = i / 16
        pts.append((round(x0 + (x1 - x0) * t, 3), round(y + rise * math.sin(math.pi * t), 3)))
    pts.append((x1, y))
    return poly(name, pts, fill, order)


@drawing
def balloonfactory_building():
    """Drawn at three quarters: the hall's roof top is 6 above the pad, the store's 3.4."""
    kids = [
        box("Hall", (0, 3.3), (12.0, 6.6), CREAM, -21, corner=0.2),
        arch("Roof", -6.6, 6.6, 6.4, 2.4, -20, PINK),
        *[box(f"RoofStripe{i}", (-4.5 + i * 3.0, 7.2), (0.5, 1.4), PINK_DARK, -19, outline=False) for i in range(4)],
        box("Door", (-1.5, 1.5), (2.4, 3.0), "#5c8fe0", -19, corner=0.3),
        box("DoorLine", (-1.5, 1.5), (0.08, 2.9), "#3d6fb0", -18, outline=False),
        *[circle(f"Window{i}", (x, 4.3), 1.4, "#9fe0ff", -19) for i, x in enumerate((-4.2, 1.6, 4.4))],
        box("Chimney", (-4.5, 9.0), (1.4, 3.0), "#d8ccb4", -22),
        box("ChimneyTop", (-4.5, 10.6), (1.8, 0.4), "#b8ac94", -21),
        # The store beside the hall, where the finished balloons wait.
        box("Store", (9.6, 2.3), (5.6, 4.6), "#ffd27a", -21, corner=0.15),
        poly("StoreRoof", [(6.4, 4.5), (12.8, 4.5), (9.6, 6.2)], "#d94f3d", -20),
        box("StoreDoor", (9.6, 1.3), (2.0, 2.6), "#a86f3e", -19, corner=0.2),
    ]
    for i, (x, y) in enumerate(((-4.9, 12.4), (-3.6, 13.6), (-5.2, 14.8))):
        kids += balloon(f"Puff{i}", x, y, BALLOONS[i], -20, 0.9)
    return kids


@drawing
def balloonfactory_station():
    """The tanks job: a filling station, three tanks on a rack filling a row of balloons."""
    kids = [box("Rack", (0, 0.9), (4.6, 0.2), "#8d99a6", -8), box("RackLegL", (-2.1, 0.45), (0.16, 0.9), "#8d99a6", -9),
            box("RackLegR", (2.1, 0.45), (0.16, 0.9), "#8d99a6", -9)]
    for i, x in enumerate((-1.4, 0, 1.4)):
        kids.append(box(f"Tank{i}", (x, 1.75), (0.9, 1.5), "#ff7eb6", -8, corner=0.35))
        kids.append(circle(f"Valve{i}", (x, 2.6), 0.3, "#c7ced6", -7))
        kids += balloon(f"Balloon{i}", x + 0.3, 3.9, BALLOONS[i + 2], -7, 0.9)
    return kids


@drawing
def balloonfactory_arch():
    """The balloon job: an arch of balloons over the hall's roof."""
    kids = []
    for i in range(11):
        a = math.pi * i / 10
        x, y = -4.6 * math.cos(a), 6.4 + 2.6 * math.sin(a)
        kids.append(circle(f"Arch{i}", (round(x, 3), round(y, 3)), 0.9, BALLOONS[i % 6], -17))
    return kids


@drawing
def balloonfactory_garland():
    """The fire job: the store is saved, a garland of little balloons over its door."""
    kids = [box("Line", (0, 3.5), (4.2, 0.05), "#2b2233", -17, outline=False)]
    for i in range(7):
        x = -1.8 + i * 0.6
        kids.append(circle(f"Bead{i}", (round(x, 3), 3.3 - 0.25 * math.sin(math.pi * i / 6)), 0.45, BALLOONS[i % 6],
                           -16))
    return kids

"""The school: its building and sign, and what its jobs build (the new wall, the swings and
the sandbox)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly


@drawing
def school_building():
    return [
        box("Hall", (0, 2.6), (9.0, 5.2), "#ffb27a", -20, corner=0.2),
        poly("Roof", [(-5.0, 5.1), (5.0, 5.1), (0, 8.0)], "#d94f3d", -19),
        box("Tower", (0, 8.2), (1.8, 2.4), "#ffb27a", -21),
        poly("TowerRoof", [(-1.2, 9.3), (1.2, 9.3), (0, 10.8)], "#d94f3d", -20),
        circle("ClockPlace", (0, 8.3), 1.1, "#fff7e0", -19),
        box("Door", (0, 1.2), (1.8, 2.4), "#5c8fe0", -18, corner=0.3),
        *[box(f"Window{i}", (x, 3.2), (1.4, 1.4), "#9fe0ff", -18, corner=0.15) for i, x in enumerate((-3.2, -1.8, 1.8, 3.2))],
        box("Fence", (10.0, 0.6), (10.0, 0.16), "#ffffff", -17),
        *[box(f"Picket{i}", (5.5 + i * 1.0, 0.55), (0.3, 1.1), "#ffffff", -17) for i in range(10)],
    ]


@drawing
def school_wall():
    kids = []
    for r in range(4):
        for c in range(6):
            off = 0.5 if r % 2 else 0.0
            kids.append(box(f"Brick{r}{c}", (-2.75 + c * 1.1 + off * 1.1, 0.3 + r * 0.58), (1.0, 0.5), "#d4553a", -8,
                            corner=0.06, width=0.05))
    kids.append(box("Cap", (0.3, 2.65), (7.2, 0.3), "#ffffff", -7, corner=0.1))
    return kids


@drawing
def school_playground():
    return [
        box("SwingBar", (0, 3.2), (4.2, 0.25), "#3a78e8", -9, corner=0.1),
        poly("LegL", [(-2.1, 3.2), (-2.8, 0), (-2.4, 0), (-1.8, 3.2)], "#3a78e8", -9),
        poly("LegR", [(2.1, 3.2), (2.8, 0), (2.4, 0), (1.8, 3.2)], "#3a78e8", -9),
        box("Rope1", (-0.8, 2.2), (0.06, 2.0), OUTLINE, -9, outline=False),
        box("Rope2", (0.8, 2.2), (0.06, 2.0), OUTLINE, -9, outline=False),
        box("Seat", (0, 1.2), (2.0, 0.22), "#ff8a2a", -8, corner=0.08),
        box("Sand", (5.0, 0.25), (3.0, 0.5), "#ffe08a", -8, corner=0.2),
        poly("Bucket", [(4.4, 0.5), (5.0, 0.5), (4.9, 1.1), (4.5, 1.1)], "#d94f3d", -7),
    ]


@drawing
def trees_icon():
    kids = []
    for i, x in enumerate((-0.9, 0, 0.9)):
        kids.append(box(f"Trunk{i}", (x, -0.4), (0.3, 0.9), "#8a5a32", 61))
        kids.append(circle(f"Top{i}", (x, 0.35), 0.95, "#4caf50", 62))
    return kids


@drawing
def school_bell():
    return [poly("Bell", [(-0.7, -0.5), (0.7, -0.5), (0.45, 0.5), (0, 0.75), (-0.45, 0.5)], "#ffcc1f", -3),
            circle("Clapper", (0, -0.65), 0.35, "#8a5a32", -2)]


@drawing
def school_clock():
    """The clock job: the clock in the tower, at ten past ten."""
    return [
        circle("Rim", (0, 6.2), 1.15, "#3d6fb0", -17),
        circle("Face", (0, 6.2), 0.92, "#fffaf0", -16),
        box("Hour", (0.12, 6.35), (0.08, 0.42), OUTLINE, -15, outline=False, rotation=-35),
        box("Minute", (-0.15, 6.45), (0.06, 0.6), OUTLINE, -15, outline=False, rotation=30),
        circle("Pin", (0, 6.2), 0.12, "#e0443e", -14, outline=False),
    ]


@drawing
def school_goal():
    """The ladder job: a goal in the yard, the ball back in play."""
    return [
        box("PostL", (-1.6, 1.1), (0.16, 2.2), "#ffffff", -9),
        box("PostR", (1.6, 1.1), (0.16, 2.2), "#ffffff", -9),
        box("Bar", (0, 2.2), (3.36, 0.16), "#ffffff", -9),
        *[box(f"Net{i}", (-1.2 + i * 0.6, 1.1), (0.03, 2.0), "#d8d8e0", -10, outline=False) for i in range(5)],
        *[box(f"NetH{i}", (0, 0.4 + i * 0.5), (3.1, 0.03), "#d8d8e0", -10, outline=False) for i in range(4)],
    ]

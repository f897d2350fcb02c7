"""The villa in the old quarter: an old ochre house with green shutters and a round tower (the
weather vane goes on its point), an old neighbour beside it, its sign, and what its jobs build
(the couch on the porch, the vane on the tower, the poured garden path, a new playground)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, obj, poly

WALL, WALL_DARK, ROOF, SHUTTER, STONE = "#f0c987", "#d9ad6a", "#d9704a", "#5fa36a", "#e8dcc4"
# Where the tower's point is in the building's drawing (the level's data places the vane by it:
# the building is drawn at 0.75).
TOWER_X, TOWER_TOP = 4.6, 12.6


def window(name, x, y, order):
    return [box(f"{name}", (x, y), (1.1, 1.5), "#bfe9ff", order, corner=0.5),
            box(f"{name}Bar", (x, y), (0.08, 1.4), OUTLINE, order + 1, outline=False),
            box(f"{name}ShutL", (x - 0.8, y), (0.45, 1.5), SHUTTER, order, corner=0.08),
            box(f"{name}ShutR", (x + 0.8, y), (0.45, 1.5), SHUTTER, order, corner=0.08)]


@drawing
def villa_building():
    kids = [
        # the old neighbour behind, a little to the left
        box("NeighbourWall", (-9.0, 3.2), (5.0, 6.4), "#e8b7a0", -24),
        poly("NeighbourRoof", [(-11.8, 6.3), (-6.2, 6.3), (-9.0, 8.2)], "#b85a3c", -23),
        box("NeighbourDoor", (-9.0, 1.0), (1.2, 2.0), "#8a5a32", -23, corner=0.5),
        box("NeighbourWin", (-9.0, 4.4), (1.0, 1.0), "#bfe9ff", -23, corner=0.2),
        # the villa
        box("House", (-0.8, 3.6), (10.0, 7.2), WALL, -22),
        box("Plinth", (-0.8, 0.3), (10.4, 0.6), STONE, -21),
        poly("Roof", [(-6.3, 7.1), (4.7, 7.1), (2.6, 9.0), (-4.2, 9.0)], ROOF, -21),
        box("Chimney", (-3.6, 9.4), (0.8, 1.4), WALL_DARK, -22),
        box("Door", (-2.0, 1.7), (1.8, 2.8), "#8a5a32", -20, corner=0.8),
        circle("Knob", (-1.4, 1.6), 0.2, "#f4cd3d", -19),
        box("Step", (-2.0, 0.15), (2.6, 0.3), STONE, -19),
        *window("WinA", -4.6, 2.4, -20), *window("WinB", 1.2, 2.4, -20),
        *window("WinC", -4.6, 5.4, -20), *window("WinD", -1.7, 5.4, -20), *window("WinE", 1.2, 5.4, -20),
        # the round tower
        box("Tower", (TOWER_X, 5.0), (3.0, 10.0), WALL_DARK, -21),
        box("TowerWin", (TOWER_X, 6.5), (1.0, 1.6), "#bfe9ff", -20, corner=0.5),
        box("TowerWin2", (TOWER_X, 3.2), (1.0, 1.6), "#bfe9ff", -20, corner=0.5),
        poly("TowerRoof", [(TOWER_X - 2.0, 9.8), (TOWER_X + 2.0, 9.8), (TOWER_X, TOWER_TOP)], ROOF, -20),
        # ivy on the old wall
        *[circle(f"Ivy{i}", (x, y), 0.7, "#6cc24a", -19) for i, (x, y) in
          enumerate([(-5.9, 1.0), (-5.6, 1.9), (-5.9, 2.8), (-5.5, 3.5)])],
    ]
    return kids


@drawing
def villa_sign():
    """The sign's picture: a little house with a tower."""
    return [box("House", (-0.3, -0.2), (1.2, 1.0), WALL, -3),
            poly("Roof", [(-1.0, 0.3), (0.4, 0.3), (-0.3, 0.9)], ROOF, -2),
            box("Tower", (0.55, 0.0), (0.5, 1.4), WALL_DARK, -3),
            poly("TowerRoof", [(0.25, 0.7), (0.85, 0.7), (0.55, 1.2)], ROOF, -2)]


@drawing
def villa_porch():
    """The couch job: the couch on the porch, a lamp beside it and a cat asleep on it."""
    return [
        box("Mat", (0, 0.06), (3.6, 0.12), "#d94f3d", -9, outline=False),
        box("LegL", (-0.85, 0.15), (0.16, 0.3), "#8a5a32", -8),
        box("LegR", (0.85, 0.15), (0.16, 0.3), "#8a5a32", -8),
        box("Back", (0, 1.1), (1.6, 0.75), "#c94a3a", -8, corner=0.25),
        box("Seat", (0, 0.55), (2.0, 0.5), "#e8604c", -7, corner=0.14),
        box("ArmL", (-0.92, 0.72), (0.36, 0.8), "#e8604c", -6, corner=0.17),
        box("ArmR", (0.92, 0.72), (0.36, 0.8), "#e8604c", -6, corner=0.17),
        box("Cat", (0.35, 0.92), (0.7, 0.34), "#5a5a66", -6, corner=0.17),
        circle("CatHead", (0.75, 1.0), 0.36, "#5a5a66", -5),
        poly("CatEar", [(0.62, 1.12), (0.72, 1.12), (0.66, 1.3)], "#5a5a66", -5),
        box("LampPole", (2.0, 1.0), (0.1, 2.0), "#5a5a66", -8, outline=False),
        poly("LampShade", [(1.6, 1.9), (2.4, 1.9), (2.2, 2.4), (1.8, 2.4)], "#fff35c", -7),
    ]


@drawing
def villa_vane():
    """The vane job: the golden rooster on the tower's point."""
    return [obj("Vane", position=[0, round(TOWER_TOP * 0.75, 3)], children=[
        box("Pole", (0, 0.8), (0.1, 1.6), "#5a5a66", -18),
        box("Cross", (0, 0.6), (1.2, 0.08), "#5a5a66", -18),
        circle("BallL", (-0.62, 0.6), 0.2, "#f4b400", -17),
        circle("BallR", (0.62, 0.6), 0.2, "#f4b400", -17),
        box("Arrow", (0, 1.3), (1.3, 0.08), "#c98a00", -17),
        poly("Rooster", [(-0.35, 1.6), (-0.05, 1.55), (0.2, 1.67), (0.28, 1.97), (0.42, 2.03), (0.4, 1.87),
                         (0.5, 1.8), (0.3, 1.75), (0.28, 1.55), (0.05, 1.35), (-0.3, 1.37), (-0.55, 1.5),
                         (-0.62, 1.85), (-0.45, 1.77)], "#f4b400", -16),
        circle("Comb", (0.3, 2.03), 0.16, "#e8604c", -17),
    ])]


@drawing
def villa_path():
    """The cement job: the finished garden path, smooth and grey, flowers on both sides."""
    kids = [box("Path", (0, 0.08), (10.0, 0.2), "#c8c8d0", -9, corner=0.06),
            *[box(f"Joint{i}", (-4 + i * 2.0, 0.08), (0.06, 0.2), "#9a9aa6", -8, outline=False) for i in range(5)]]
    for i, x in enumerate((-4.5, -2.5, -0.5, 1.5, 3.5)):
        kids.append(box(f"Stem{i}", (x + 0.5, 0.55), (0.06, 0.7), "#4c9a3a", -10, outline=False))
        kids.append(circle(f"Flower{i}", (x + 0.5, 0.95), 0.42, ("#ff6fa8", "#fff35c", "#b38cff")[i % 3], -9))
    return kids


@drawing
def path_icon():
    """The cement job's icon: a path of grey slabs with cement pouring onto it."""
    return [box("Slab0", (-0.6, -0.55), (0.55, 0.3), "#c8c8d0", 61, corner=0.05),
            box("Slab1", (0.0, -0.55), (0.55, 0.3), "#c8c8d0", 61, corner=0.05),
            box("Slab2", (0.6, -0.55), (0.55, 0.3), "#b8b8c0", 61, corner=0.05),
            box("Chute", (0.2, 0.75), (0.9, 0.22), "#9a9aa6", 62, corner=0.08),
            box("Pour", (0.55, 0.05), (0.28, 1.1), "#b8b8c0", 62, corner=0.12)]


@drawing
def villa_playground():
    """The playground job: new swings, bright and shiny, and a sandbox."""
    return [
        poly("FrameL", [(-1.8, 0), (-1.5, 0), (-1.0, 3.0), (-1.2, 3.0)], "#3a78e8", -9),
        poly("FrameR", [(1.8, 0), (1.5, 0), (1.0, 3.0), (1.2, 3.0)], "#3a78e8", -9),
        box("Bar", (0, 3.0), (2.6, 0.18), "#3a78e8", -9),
        box("RopeL", (-0.5, 2.1), (0.05, 1.8), OUTLINE, -8, outline=False),
        box("RopeL2", (-0.1, 2.1), (0.05, 1.8), OUTLINE, -8, outline=False),
        box("SeatL", (-0.3, 1.2), (0.7, 0.14), "#ff6fa8", -8),
        box("RopeR", (0.4, 2.1), (0.05, 1.8), OUTLINE, -8, outline=False),
        box("RopeR2", (0.8, 2.1), (0.05, 1.8), OUTLINE, -8, outline=False),
        box("SeatR", (0.6, 1.2), (0.7, 0.14), "#fff35c", -8),
        box("Sandbox", (3.4, 0.3), (2.4, 0.6), "#a86f3e", -9, corner=0.08),
        box("Sand", (3.4, 0.55), (2.1, 0.2), "#f4dc8a", -8, outline=False),
        poly("Bucket", [(3.0, 0.6), (3.4, 0.6), (3.35, 1.0), (3.05, 1.0)], "#e84a4a", -7),
    ]

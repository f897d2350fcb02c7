"""The city's apartment site: the tall apartment tower (its third floor burns), the scaffold of the
new house with the bricks and the roof it waits for, the city's skyline behind; what its jobs
build (the new walls, the new roof, flower boxes at the windows, a little park where the old
house stood) and its sign."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

K = 1 / 0.75       # the building is drawn at three quarters: world units in its own
TOWER = "#f2a65a"
GLASS = "#bfe9ff"
FLOOR = 1.7        # a floor's height, world units: the third floor's windows are 4.4 to 5.6 up
NEW = -15.0        # the new house, from the tower (world units)


@drawing
def cityapartment_building():
    """At the site's building x (40): the tower, 8 wide and 11 high, six floors of windows; the
    new house's scaffold 15 to the left, 4.6 high; tall grey-blue buildings far behind."""
    kids = []
    # The skyline behind: tall, pale, with rows of small windows.
    for i, (dx, w, h, c) in enumerate(((-30, 5, 13, "#c9d3e6"), (-22, 4, 16, "#b8c4dc"), (8, 5, 15, "#c9d3e6"),
                                       (16, 6, 12, "#b8c4dc"), (-8, 4, 17, "#d6deee"))):
        kids.append(box(f"Far{i}", (dx * K, h * K / 2), (w * K, h * K), c, -28, corner=0.2))
        kids += [box(f"FarWin{i}_{r}", (dx * K, (1.5 + r * 2.2) * K), (w * K * 0.6, 0.5), "#e8f2ff", -27,
                     outline=False) for r in range(int(h / 2.2) - 1)]
    # The tower: its body, a flat roof with a water tank, six floors of windows, a door.
    kids += [box("Tower", (0, 5.5 * K), (8 * K, 11 * K), TOWER, -22, corner=0.2),
             box("RoofEdge", (0, 11 * K), (8.4 * K, 0.4 * K), "#c97f3a", -21, corner=0.1),
             box("Tank", (2 * K, 12 * K), (1.6 * K, 1.6 * K), "#8a8a96", -23, corner=0.3)]
    for f in range(6):
        y = (0.9 + (f + 0.5) * FLOOR) * K
        for c, dx in enumerate((-2.6, 0.0, 2.6)):
            if f == 0 and c == 0:
                continue  # the door stands here
            kids.append(box(f"Win{f}{c}", (dx * K, y), (1.5 * K, 1.1 * K), GLASS, -21, corner=0.12))
            kids.append(box(f"Sill{f}{c}", (dx * K, y - 0.65 * K), (1.8 * K, 0.15 * K), "#ffffff", -20, outline=False))
    # The new house's scaffold: poles, planks, a ladder, waiting for its walls and its roof.
    for i, dx in enumerate((-4.2, -1.4, 1.4, 4.2)):
        kids.append(box(f"Pole{i}", ((NEW + dx) * K, 2.4 * K), (0.22 * K, 4.8 * K), "#c7ced6", -24))
    for i, y in enumerate((1.6, 3.2, 4.6)):
        kids.append(box(f"Plank{i}", (NEW * K, y * K), (9 * K, 0.25 * K), "#c98b52", -23, corner=0.05))
    kids.append(box("Slab", (NEW * K, 0.2 * K), (8.6 * K, 0.4 * K), "#b3b3bd", -23))
    return kids


@drawing
def cityapartment_walls():
    """The bricks job: the new house's walls, two floors of red brick with windows and a door."""
    kids = [box("Wall", (0, 2.25), (8.0, 4.5), "#d4553a", -10, corner=0.1)]
    for r in range(7):
        kids.append(box(f"Course{r}", (0, 0.6 * (r + 1)), (7.8, 0.06), "#b8432b", -9, outline=False))
    for i, (x, y) in enumerate(((-2.6, 3.2), (0, 3.2), (2.6, 3.2), (-2.6, 1.3), (2.6, 1.3))):
        kids.append(box(f"Window{i}", (x, y), (1.3, 1.1), GLASS, -8, corner=0.1))
    kids.append(box("Door", (0, 0.95), (1.3, 1.9), "#3a78e8", -8, corner=0.2))
    kids.append(circle("Knob", (0.4, 0.9), 0.16, "#ffcc1f", -7, outline=False))
    return kids


@drawing
def cityapartment_roof():
    """The helicopter's job: the red roof on top of the new house, with its chimney."""
    return [box("Chimney", (2.2, 6.2), (0.8, 1.6), "#a0522d", -9),
            poly("Roof", [(-4.6, 4.5), (4.6, 4.5), (2.6, 6.6), (-2.6, 6.6)], "#e0503c", -8),
            box("Ridge", (0, 6.6), (5.4, 0.25), "#b83c30", -7, corner=0.1),
            circle("Attic", (0, 5.4), 0.8, GLASS, -7)]


@drawing
def cityapartment_flowers():
    """The fire truck's job: flower boxes under the tower's windows, where the fire was."""
    kids = []
    for f in (2, 3):
        y = 0.9 + (f + 0.5) * FLOOR - 0.85
        for c, dx in enumerate((-2.6, 0.0, 2.6)):
            kids.append(box(f"Box{f}{c}", (dx, y), (1.6, 0.35), "#8a5a32", -9, corner=0.08))
            for k, (fx, col) in enumerate(((-0.45, "#ff6fa8"), (0.0, "#fff35c"), (0.45, "#b38cff"))):
                kids.append(circle(f"Flower{f}{c}{k}", (dx + fx, y + 0.35), 0.38, col, -8))
    return kids


@drawing
def cityapartment_park():
    """The crane's job: where the old house stood, a little park: a tree, a bench, a fountain."""
    return [box("Lawn", (0, 0.1), (7.5, 0.3), "#6cc24a", -10, corner=0.15, outline=False),
            box("Trunk", (-2.6, 1.2), (0.45, 2.2), "#8a5a32", -9),
            circle("Crown", (-2.6, 2.9), 2.2, "#4cc25a", -8),
            box("Seat", (0.2, 0.75), (2.0, 0.25), "#c98b52", -8, corner=0.08),
            box("Back", (0.2, 1.25), (2.0, 0.25), "#c98b52", -8, corner=0.08),
            box("LegL", (-0.6, 0.35), (0.15, 0.6), OUTLINE, -9, outline=False),
            box("LegR", (1.0, 0.35), (0.15, 0.6), OUTLINE, -9, outline=False),
            box("Basin", (2.9, 0.4), (1.8, 0.7), "#c7ced6", -8, corner=0.2),
            poly("Jet", [(2.75, 0.7), (3.05, 0.7), (3.3, 2.0), (2.5, 2.0)], "#7cc8f8", -9, outline=False),
            circle("Spray", (2.9, 2.1), 0.9, "#bfe6ff", -9, outline=False)]


@drawing
def cityapartment_sign():
    """The sign's picture: a tall house with its windows."""
    return [box("House", (0, -0.1), (1.1, 1.9), TOWER, -3, corner=0.1),
            *[box(f"W{i}", (-0.25 + (i % 2) * 0.5, -0.6 + (i // 2) * 0.5), (0.3, 0.3), GLASS, -2, outline=False)
              for i in range(6)],
            poly("Top", [(-0.7, 0.85), (0.7, 0.85), (0, 1.35)], "#e0503c", -2)]

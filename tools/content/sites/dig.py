"""The dig site in the dry sand: the archaeologists' striped tent, a roped-off dig with a
ladder down into it, a pyramid far behind, an empty plinth for the sphinx; its sign; and what
its jobs build (the dug-out hole with a bone, the treasure on show, the sphinx on its plinth,
the old cannon on its display, the jeep out of the sand).

Drawn at 0.75 round the level's "building" x: PLINTH_X and PLINTH_TOP are where the sphinx
goes in the drawing (the level's data places its place by them)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

SAND, SAND_DARK, STONE, TENT_A, TENT_B = "#e6c583", "#c9a35f", "#e0c07a", "#fff7e0", "#e8604c"
PLINTH_X, PLINTH_TOP = 5.3, 2.2


@drawing
def dig_building():
    kids = [
        poly("Pyramid", [(-14.0, 0), (2.0, 0), (-6.0, 9.0)], "#f0d9a0", -26),
        poly("PyramidShade", [(-6.0, 9.0), (2.0, 0), (-4.0, 0)], "#d9bf86", -25, outline=False),
        # the striped tent
        poly("Tent", [(-5.0, 0), (1.0, 0), (-2.0, 4.5)], TENT_A, -22),
        *[poly(f"TentStripe{i}", [(-5.0 + i * 1.5, 0), (-4.4 + i * 1.5, 0), (-2.0, 4.5)], TENT_B, -21, outline=False)
          for i in range(4)],
        poly("TentDoor", [(-2.8, 0), (-1.2, 0), (-2.0, 2.0)], "#8a5a32", -20),
        box("Flag", (-2.0, 5.2), (0.08, 1.4), "#5a5a66", -21, outline=False),
        poly("FlagCloth", [(-1.96, 5.9), (-1.1, 5.65), (-1.96, 5.4)], "#3d6bd9", -21),
        # the empty plinth waiting for the sphinx
        box("Plinth", (PLINTH_X, PLINTH_TOP / 2), (3.8, PLINTH_TOP), STONE, -21, corner=0.1),
        box("PlinthTop", (PLINTH_X, PLINTH_TOP - 0.1), (4.2, 0.3), "#c4a05a", -20, corner=0.08),
        *[poly(f"Glyph{i}", [(PLINTH_X - 1.2 + i * 0.8, 0.8), (PLINTH_X - 0.9 + i * 0.8, 0.8),
                             (PLINTH_X - 1.05 + i * 0.8, 1.3)], "#b8964f", -20, outline=False) for i in range(4)],
        # the roped-off dig: pegs and a string
        *[box(f"Peg{i}", (8.8 + i * 2.2, 0.5), (0.14, 1.0), "#8a5a32", -20) for i in range(4)],
        box("String", (12.1, 0.85), (6.6, 0.05), "#ff6fa8", -20, outline=False),
        poly("Amphora", [(10.5, 0), (11.3, 0), (11.6, 0.7), (11.2, 1.3), (11.3, 1.6), (10.5, 1.6), (10.6, 1.3),
                         (10.2, 0.7)], "#d9734f", -19),
    ]
    return kids


@drawing
def dig_sign():
    """The sign's picture: a spade in a heap of sand with a bone."""
    return [poly("Heap", [(-1.0, -0.7), (1.0, -0.7), (0.4, -0.1), (-0.4, -0.1)], SAND_DARK, -3),
            box("Handle", (0.2, 0.3), (0.14, 1.2), "#8a5a32", -2, rotation=-15),
            poly("Spade", [(-0.15, -0.45), (0.35, -0.3), (0.3, 0.0), (-0.1, -0.1)], "#8a8a96", -2),
            box("Bone", (-0.45, -0.35), (0.6, 0.12), "#fff6e0", -2, corner=0.06)]


@drawing
def soil_icon():
    """The digging job's icon: a heap of sand with a bone sticking out."""
    return [poly("Heap", [(-0.9, -0.7), (0.9, -0.7), (0.6, 0.1), (0.1, 0.55), (-0.4, 0.45), (-0.7, 0.0)],
                 "#c9a15e", 61),
            box("Bone", (-0.05, 0.2), (0.6, 0.12), "#fff6e0", 62, corner=0.06),
            circle("BoneL", (-0.36, 0.2), 0.2, "#fff6e0", 62),
            circle("BoneR", (0.26, 0.2), 0.2, "#fff6e0", 62)]


@drawing
def dig_hole():
    """The digging job: the heap is gone; a neat dug square with a dinosaur bone on show."""
    return [box("Hole", (0, 0.04), (4.6, 0.1), SAND_DARK, -9, outline=False),
            box("Bone", (0, 0.35), (1.4, 0.2), "#fff6e0", -8, corner=0.1),
            circle("BoneL", (-0.75, 0.35), 0.42, "#fff6e0", -8),
            circle("BoneR", (0.75, 0.35), 0.42, "#fff6e0", -8)]


@drawing
def dig_treasure():
    """The treasure job: the chest open on a stand, its gold shining."""
    kids = [box("Stand", (0, 0.35), (2.2, 0.7), STONE, -9, corner=0.08),
            box("Chest", (0, 1.05), (1.4, 0.7), "#a86f3e", -8, corner=0.08),
            box("Band", (0, 1.05), (0.14, 0.7), "#f4cd3d", -7),
            box("Lid", (0.1, 1.75), (1.4, 0.35), "#7a4e2a", -9, corner=0.14, rotation=-18)]
    for i, (x, y) in enumerate([(-0.35, 1.45), (0.0, 1.52), (0.35, 1.45)]):
        kids.append(circle(f"Coin{i}", (x, y), 0.3, "#f4cd3d", -7))
    for i, (x, y) in enumerate([(-1.1, 2.2), (1.2, 2.0), (0.2, 2.6)]):
        kids.append(poly(f"Sparkle{i}", [(x, y + 0.25), (x + 0.07, y + 0.07), (x + 0.25, y), (x + 0.07, y - 0.07),
                                         (x, y - 0.25), (x - 0.07, y - 0.07), (x - 0.25, y), (x - 0.07, y + 0.07)],
                         "#fff35c", -6, outline=False))
    return kids


@drawing
def dig_sphinx():
    """The sphinx job: the sphinx lying on its plinth."""
    y = PLINTH_TOP * 0.75 + 0.05
    return [
        circle("Haunch", (-0.85, y + 0.43), 0.9, "#c4a05a", -19),
        box("Body", (-0.2, y + 0.37), (2.0, 0.72), STONE, -18, corner=0.3),
        box("Paws", (0.82, y + 0.13), (1.0, 0.26), STONE, -17, corner=0.12),
        poly("Hood", [(0.25, y + 0.65), (1.15, y + 0.65), (1.0, y + 1.35), (0.75, y + 1.67), (0.45, y + 1.67),
                      (0.3, y + 1.35)], "#3d6bd9", -17),
        box("Stripe", (0.7, y + 1.05), (0.8, 0.1), "#f4cd3d", -16, outline=False),
        box("Face", (0.72, y + 1.13), (0.46, 0.58), STONE, -15, corner=0.16),
        circle("EyeL", (0.62, y + 1.23), 0.07, OUTLINE, -14, outline=False),
        circle("EyeR", (0.83, y + 1.23), 0.07, OUTLINE, -14, outline=False),
    ]


@drawing
def dig_cannon():
    """The cannon job: the old cannon on show on its low stand, a pile of cannonballs beside it."""
    kids = [box("Stand", (0, 0.2), (3.0, 0.4), STONE, -10, corner=0.06),
            poly("Carriage", [(-1.0, 0.4), (0.3, 0.4), (0.45, 0.9), (-0.2, 1.07), (-1.0, 0.65)], "#a86f3e", -9),
            box("Barrel", (0.15, 1.13), (1.8, 0.42), "#c98a3a", -8, corner=0.2, rotation=12),
            circle("Wheel", (-0.2, 0.75), 0.86, "#7a4e2a", -7),
            circle("Hub", (-0.2, 0.75), 0.16, "#5a5a66", -6)]
    for i, (x, y) in enumerate([(2.0, 0.2), (2.4, 0.2), (2.2, 0.52)]):
        kids.append(circle(f"Ball{i}", (x, y), 0.36, "#4a4a55", -9))
    return kids


@drawing
def dig_jeep():
    """The tow job: the jeep out of the sand, on its parking place, smiling."""
    body = [(0.05, 0.34), (0.05, 0.94), (-0.5, 1.06), (-0.95, 1.14), (-2.75, 1.14), (-3.1, 0.94), (-3.1, 0.34)]
    kids = [box("Place", (-1.5, 0.04), (4.2, 0.08), "#ffffff", -10, outline=False),
            poly("Shell", [(x + 1.5, y) for x, y in body], "#d8b45a", -9),
            box("Stripe", (0.0, 0.52), (2.9, 0.1), "#e8604c", -8, outline=False),
            box("Smile", (0.05, 0.62), (0.3, 0.06), OUTLINE, -8, outline=False, corner=0.03)]
    for i, x in enumerate((0.75, -0.9)):
        kids.append(circle(f"Tyre{i}", (x, 0.36), 0.68, "#3a3a44", -8))
        kids.append(circle(f"Hub{i}", (x, 0.36), 0.34, "#d9d9e0", -7))
    for i, dx in enumerate((-0.15, 0.2)):
        kids.append(circle(f"Eye{i}", (dx, 0.78), 0.2, "#ffffff", -8))
        kids.append(circle(f"Pupil{i}", (dx + 0.03, 0.8), 0.09, OUTLINE, -7, outline=False))
    return kids

"""The new museum going up: walls half built inside a scaffold, no roof yet, a crane's hook
waiting, the painting stuck high on the scaffold (the ladder job); its sign; and what its jobs
build (the statue's plaque and rope, the roof on top, the painting hung by the door).

Drawn at 0.75 round the level's "building" x: ROOF_Y is where the roof goes in the drawing (the
level's data places the roof's place by it)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

WALL, WALL_NEW, SCAFFOLD, PLANK = "#e8dcc4", "#fff7e0", "#ff8c2a", "#c98b52"
HALF = 6.0      # the museum's half width in the drawing
ROOF_Y = 8.2    # the top of its walls


@drawing
def museumconstruction_building():
    kids = [
        box("Hall", (0, ROOF_Y / 2), (2 * HALF, ROOF_Y), WALL, -22),
        box("Steps", (0, 0.25), (2 * HALF + 1.0, 0.5), "#d8ccb4", -21),
        *[box(f"Column{i}", (-4.0 + i * 2.0, ROOF_Y / 2 - 0.2), (0.9, ROOF_Y - 1.0), WALL_NEW, -21) for i in range(5)],
        box("Door", (0, 1.6), (2.0, 2.8), "#8a5a32", -20, corner=0.9),
        # the unfinished top: a row of bricks missing
        *[box(f"Gap{i}", (-5.0 + i * 2.0, ROOF_Y - 0.25), (1.0, 0.5), "#f3efe6", -20, outline=False) for i in range(6)],
    ]
    # the scaffold on the right, with planks to stand on
    for i, x in enumerate((HALF - 0.5, HALF + 2.5)):
        kids.append(box(f"Pole{i}", (x, ROOF_Y / 2 + 0.5), (0.18, ROOF_Y + 1.0), SCAFFOLD, -19))
    for j, y in enumerate((3.0, 6.0)):
        kids.append(box(f"Plank{j}", (HALF + 1.0, y), (3.6, 0.25), PLANK, -18))
        kids.append(poly(f"Brace{j}", [(HALF - 0.5, y - 2.9), (HALF - 0.3, y - 2.9), (HALF + 2.5, y - 0.1),
                                       (HALF + 2.3, y - 0.1)], SCAFFOLD, -19))
    kids += [box("CraneMast", (-HALF - 2.5, 7.0), (0.5, 14.0), "#ffcc1f", -24),
             box("CraneJib", (-HALF + 1.0, 13.8), (8.0, 0.45), "#ffcc1f", -24),
             box("CraneCable", (-HALF + 3.5, 12.3), (0.06, 3.0), OUTLINE, -24, outline=False)]
    return kids


@drawing
def museumconstruction_sign():
    """The sign's picture: a museum with a crane's hook over it."""
    return [box("Hall", (0, -0.35), (1.5, 0.9), WALL_NEW, -3),
            poly("Top", [(-0.9, 0.1), (0.9, 0.1), (0, 0.65)], WALL_NEW, -3),
            box("Hook", (0.7, 0.75), (0.06, 0.5), OUTLINE, -2, outline=False),
            circle("HookEnd", (0.7, 0.5), 0.2, "#ffcc1f", -2)]


@drawing
def museumconstruction_plaque():
    """The statue job: a golden plaque on the stand and a red rope on posts either side."""
    return [box("PostL", (-2.2, 0.9), (0.14, 1.6), "#ffcc1f", -6),
            box("PostR", (2.2, 0.9), (0.14, 1.6), "#ffcc1f", -6),
            box("Rope", (0, 1.5), (4.4, 0.14), "#d94f3d", -6, outline=False),
            box("Plaque", (0, 0.35), (1.2, 0.4), "#f4cd3d", -5, corner=0.06)]


@drawing
def museumconstruction_roof():
    """The roof job: the red gable roof on top of the walls, a flag on its point."""
    y = ROOF_Y * 0.75
    return [poly("Gable", [(-HALF * 0.75 - 0.6, y), (HALF * 0.75 + 0.6, y), (0, y + 2.0)], "#d9534f", -17),
            box("Eave", (0, y + 0.08), (2 * HALF * 0.75 + 1.4, 0.2), "#b83c38", -16, corner=0.06),
            circle("Window", (0, y + 0.7), 0.6, "#bfe9ff", -16),
            box("Pole", (0, y + 2.5), (0.08, 1.1), "#5a5a66", -17, outline=False),
            poly("Flag", [(0.04, y + 3.0), (0.9, y + 2.75), (0.04, y + 2.5)], "#4cc25a", -17)]


@drawing
def museumconstruction_painting():
    """The ladder job: the sunny painting hung by the museum's door."""
    y = 2.6
    return [box("Frame", (0, y), (1.6, 1.2), "#f4b400", -17, corner=0.08),
            box("Sky", (0, y), (1.3, 0.9), "#8fd6ff", -16),
            poly("Hill", [(-0.65, y - 0.45), (0.65, y - 0.45), (0.65, y - 0.1), (0.2, y + 0.05), (-0.65, y - 0.05)],
                 "#6cc24a", -15, outline=False),
            circle("Sun", (0.35, y + 0.22), 0.32, "#ffe14d", -15),
            box("Nail", (0, y + 0.78), (0.1, 0.1), "#5a5a66", -16, outline=False)]

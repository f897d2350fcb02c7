"""The quarry cut into the hill: the rock face in steps behind the pad, a tower crane with its
cab up high, and what its jobs build (the stone wall, the rock heap by its fence, the stepping
stones where the boulders were, the clean track, the crane at work) and its icons."""
from . import drawing
from ..scene import box, circle, poly

ROCK, ROCK_DARK, ROCK_LIGHT = "#c2a88a", "#9c8468", "#d8c2a6"
CRANE, CRANE_DARK = "#ffcc1f", "#d9a400"
K = 1 / 0.75  # the building is drawn at three quarters: world units in its own


@drawing
def quarry_building():
    """At the site's x: the face from 30 left to 34 right (it meets the tunnel's hill), in three
    steps; the crane's mast 19 right, its cab 7.6 above the pad."""
    steps = [(-30, 34, 3.0, ROCK), (-26, 30, 6.0, ROCK_LIGHT), (-20, 24, 9.0, ROCK)]
    kids = []
    for i, (a, b, h, c) in enumerate(steps):
        kids.append(poly(f"Step{i}", [(a * K, 0), (b * K, 0), (b * K, h * K), ((b - 1.5) * K, (h + 0.6) * K),
                                      ((a + 1.5) * K, (h + 0.6) * K), (a * K, h * K)], c, -26 + i))
        kids.append(box(f"Grass{i}", ((a + b) / 2 * K, (h + 0.65) * K), ((b - a - 3) * K, 0.35), "#6cc24a", -26 + i,
                        outline=False))
    kids += [circle(f"Chip{i}", (x * K, y * K), d, ROCK_DARK, -22, outline=False)
             for i, (x, y, d) in enumerate(((-14, 4.5, 1.4), (-4, 7.2, 1.1), (8, 4.0, 1.6), (14, 7.6, 1.0),
                                            (26, 1.8, 1.2), (-24, 1.5, 1.0)))]
    # The tower crane: a yellow mast, the jib across the top, the cab where the mast meets it.
    mx = 19 * K
    kids += [
        box("Mast", (mx, 4.0 * K), (0.9 * K, 8.0 * K), CRANE, -20),
        *[box(f"Brace{i}", (mx, (0.8 + 1.6 * i) * K), (0.8 * K, 0.12), CRANE_DARK, -19, outline=False,
              rotation=35 if i % 2 else -35) for i in range(5)],
        box("Jib", (mx - 2.0 * K, 8.7 * K), (11.0 * K, 0.5 * K), CRANE, -20),
        box("Counter", (mx + 3.0 * K, 8.1 * K), (1.6 * K, 0.9 * K), "#7a7a88", -19),
        box("Cab", (mx - 0.9 * K, 7.6 * K), (1.4 * K, 1.3 * K), "#e5483b", -19, corner=0.2),
        box("CabWindow", (mx - 1.1 * K, 7.7 * K), (0.8 * K, 0.7 * K), "#9fe0ff", -18, corner=0.15),
        box("Cable", (mx - 6.5 * K, 7.0 * K), (0.06, 3.2 * K), "#2b2233", -19, outline=False),
        box("CraneHook", (mx - 6.5 * K, 5.3 * K), (0.5 * K, 0.3 * K), "#5a5a66", -19),
        box("Base", (mx, 0.3 * K), (2.4 * K, 0.6 * K), "#8d8d96", -19),
    ]
    return kids


@drawing
def quarry_sign():
    return [box("Handle", (0.2, -0.1), (0.18, 1.5), "#8a5a32", -3, rotation=35),
            poly("Pick", [(-0.9, 0.2), (0.0, 0.65), (0.9, 0.45), (0.0, 0.45)], "#8d99a6", -2),
            poly("Stone", [(-0.9, -0.7), (0.1, -0.7), (0.0, -0.2), (-0.6, -0.15)], ROCK_DARK, -2)]


@drawing
def quarry_wall():
    """The tall stones job: a wall of cut stone blocks, two rows."""
    kids = []
    for r in range(2):
        for c in range(3):
            off = 0.5 if r % 2 else 0.0
            kids.append(box(f"Block{r}{c}", (-2.2 + (c + off) * 2.1, 0.36 + r * 0.74), (2.0, 0.7), "#b9b3c4", -8,
                            corner=0.08))
    return kids


@drawing
def quarry_heap():
    """The rock pile job: a big heap of rocks behind a little fence."""
    kids = [circle(f"Rock{i}", (x, y), d, c, -9) for i, (x, y, d, c) in enumerate((
        (-1.2, 0.5, 1.1, "#a89583"), (0, 0.55, 1.2, "#968371"), (1.2, 0.5, 1.0, "#b5a290"),
        (-0.6, 1.3, 1.0, "#bca996"), (0.6, 1.35, 1.05, "#a08d7b"), (0, 2.0, 0.9, "#968371")))]
    kids += [box(f"Picket{i}", (-2.0 + i * 0.8, 0.45), (0.2, 0.9), "#ffffff", -8) for i in range(6)]
    kids.append(box("Rail", (0, 0.6), (4.3, 0.14), "#ffffff", -8))
    return kids


@drawing
def quarry_stepping():
    """The boulders job: where the boulders stood, round stepping stones and a flower."""
    kids = [circle(f"Stone{i}", (-1.8 + i * 1.2, 0.12), 0.8, "#b9b3c4", -8) for i in range(4)]
    kids += [box("Stem", (2.4, 0.5), (0.08, 1.0), "#4caf50", -8, outline=False),
             circle("Flower", (2.4, 1.05), 0.6, "#ff6fa8", -7), circle("Heart", (2.4, 1.05), 0.22, "#fff7e0", -6,
                                                                       outline=False)]
    return kids


@drawing
def quarry_shine():
    """The wash job: the track shines, with sparkles."""
    kids = [box("Wet", (0, 0.05), (6.0, 0.1), "#9fe0ff", -7, outline=False)]
    for i, (x, y) in enumerate(((-2.0, 0.8), (0.2, 1.3), (2.2, 0.7))):
        kids.append(poly(f"Sparkle{i}", [(x, y + 0.4), (x + 0.12, y + 0.12), (x + 0.4, y), (x + 0.12, y - 0.12),
                                         (x, y - 0.4), (x - 0.12, y - 0.12), (x - 0.4, y), (x - 0.12, y + 0.12)],
                         "#ffffff", -6))
    return kids


@drawing
def quarry_crane_work():
    """The tool box job: the crane's light is on and its hook lifts a stone block."""
    return [
        circle("Light", (-0.9, 8.7), 0.5, "#fff35c", -17),
        box("Block", (-6.5, 4.35), (2.0, 0.7), "#b9b3c4", -17, corner=0.08),
        box("Sling", (-6.5, 4.9), (0.06, 0.5), "#2b2233", -17, outline=False),
    ]


@drawing
def boulders_icon():
    return [
        poly("Rock", [(-1.0, -0.7), (0.9, -0.7), (1.0, 0.0), (0.6, 0.6), (-0.2, 0.8), (-0.8, 0.5), (-1.1, -0.1)],
             "#9c97a3", 61),
        poly("Crack", [(0.1, -0.7), (0.25, -0.7), (0.05, -0.1), (0.3, 0.4), (0.15, 0.4), (-0.1, -0.1)], "#5e5a64", 62,
             outline=False),
    ]


@drawing
def gravel_wash_icon():
    kids = [poly("Heap", [(-0.9, -0.7), (0.5, -0.7), (0.2, -0.1), (-0.3, 0.05), (-0.7, -0.2)], "#9a958d", 61)]
    kids += [circle(f"Pebble{i}", (x, y), 0.26, "#c9c4bc", 62, width=0.04)
             for i, (x, y) in enumerate(((-0.6, -0.5), (-0.2, -0.45), (0.2, -0.5), (-0.35, -0.2)))]
    kids += [box("Drop", (0.75, 0.4), (0.3, 0.42), "#5ec8ff", 63, corner=0.15),
             box("Drop2", (0.35, 0.75), (0.22, 0.32), "#5ec8ff", 63, corner=0.11)]
    return kids

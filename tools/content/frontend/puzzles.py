"""The five picture puzzles of puzzle time as data: each vehicle drawn as its parts, one part a
step, in the order the child puts them in. The scene (puzzle_time.py) takes from here where
every part's drop target lies, and tools/frontend/make-puzzle-pictures draws the pictures from
the same shapes, so a part's place in the picture and its target always agree.

Drawings are in board units: the board picture is 720 x 540 of them, y pointing down, 100 to a
world unit (so the board is 7.2 x 5.4 world units, centred on the puzzle's object). Pictures
are drawn at SCALE pixels per board unit (PPU pixels per world unit).

Every piece is at least MIN_PIECE board units across both ways (1.4 world units: about 150
canvas units at the 1920 x 1080 reference, more than the 130 a small finger needs) and at most
MAX_PIECE wide, so it fits the tray it waits in."""
import math
import re

BOARD = (720, 540)
UNITS = 100        # board units per world unit
SCALE = 1.5        # picture pixels per board unit
PPU = UNITS * SCALE
MIN_PIECE = 140
MAX_PIECE = 330

# Where things stand in the world (the camera shows 10 units of height around the origin).
BOARD_AT = (-0.7, 0.6)   # the board's centre
SPAWN = (4.95, 0.6)      # where each piece waits, in the tray
TRAY = (3.3, 3.7)        # the tray's size

INK = "#2b2233"
TYRE, HUB = "#3b3b46", "#d9dde3"
STEEL = "#55556a"
GLASS = "#bfe9ff"
LAMP = "#fff3a8"


# --- shapes ----------------------------------------------------------------------------------
# Each shape is a dict: its kind and geometry, `fill`, `sw` (outline width, 0 for none) and
# `detail` (eyes, glints, stripes: left out of the faint outline that marks a part's place).

def R(x, y, w, h, fill, r=0, sw=6, detail=False):
    return {"kind": "rect", "x": x, "y": y, "w": w, "h": h, "r": r, "fill": fill, "sw": sw, "detail": detail}


def C(cx, cy, r, fill, sw=6, detail=False):
    return {"kind": "circle", "cx": cx, "cy": cy, "r": r, "fill": fill, "sw": sw, "detail": detail}


def E(cx, cy, rx, ry, fill, sw=6, detail=False):
    return {"kind": "ellipse", "cx": cx, "cy": cy, "rx": rx, "ry": ry, "fill": fill, "sw": sw, "detail": detail}


def P(points, fill, sw=6, detail=False):
    return {"kind": "poly", "points": [list(p) for p in points], "fill": fill, "sw": sw, "detail": detail}


def D(d, fill, sw=6, detail=False):
    """A path of M, L, Q and Z commands (its box is worked out from every point, control points
    included)."""
    return {"kind": "path", "d": d, "fill": fill, "sw": sw, "detail": detail}


def turned_rect(x, y, length, thickness, degrees, fill, sw=6, detail=False):
    """A bar from (x, y) along `degrees` (counter-clockwise on the screen), `thickness` thick."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), -math.sin(a)
    nx, ny = -uy, ux
    h = thickness / 2
    pts = [(x + nx * h, y + ny * h), (x + ux * length + nx * h, y + uy * length + ny * h),
           (x + ux * length - nx * h, y + uy * length - ny * h), (x - nx * h, y - ny * h)]
    return P([(round(px, 1), round(py, 1)) for px, py in pts], fill, sw, detail)


def shade(hex_color, f):
    """Lighter (f > 0) or darker (f < 0) version of a colour."""
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 0:
        r, g, b = (round(c + (255 - c) * f) for c in (r, g, b))
    else:
        r, g, b = (round(c * (1 + f)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def box_of(shape):
    """(x0, y0, x1, y1) of one shape, its outline included."""
    k, m = shape["kind"], shape["sw"] / 2
    if k == "rect":
        x0, y0, x1, y1 = shape["x"], shape["y"], shape["x"] + shape["w"], shape["y"] + shape["h"]
    elif k == "circle":
        x0, y0 = shape["cx"] - shape["r"], shape["cy"] - shape["r"]
        x1, y1 = shape["cx"] + shape["r"], shape["cy"] + shape["r"]
    elif k == "ellipse":
        x0, y0 = shape["cx"] - shape["rx"], shape["cy"] - shape["ry"]
        x1, y1 = shape["cx"] + shape["rx"], shape["cy"] + shape["ry"]
    else:
        if k == "poly":
            pts = shape["points"]
        else:
            nums = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", shape["d"])]
            pts = list(zip(nums[0::2], nums[1::2]))
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    return x0 - m, y0 - m, x1 + m, y1 + m


def box_of_all(shapes):
    boxes = [box_of(s) for s in shapes]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
            max(b[3] for b in boxes))


# --- what the vehicles share -------------------------------------------------------------------

def wheel(cx, cy=380, r=72):
    return [C(cx, cy, r, TYRE), C(cx, cy, r * 0.45, HUB, sw=4),
            C(cx, cy, r * 0.12, STEEL, sw=0, detail=True)]


def face(x, y, w, h):
    """A cab window with two eyes and a smile: a friendly face a small child reads."""
    ex = x + w * 0.6
    return [R(x, y, w, h, GLASS, r=14),
            C(ex - 18, y + h * 0.42, 9, INK, sw=0, detail=True), C(ex + 18, y + h * 0.42, 9, INK, sw=0, detail=True),
            C(ex - 15, y + h * 0.37, 3.5, "#ffffff", sw=0, detail=True),
            C(ex + 21, y + h * 0.37, 3.5, "#ffffff", sw=0, detail=True),
            D(f"M {ex - 20} {y + h * 0.66} Q {ex} {y + h * 0.88} {ex + 20} {y + h * 0.66}", "none", sw=5,
              detail=True)]


def cab(x, y, w, h, color):
    """A truck's cab facing right, standing on y + h."""
    return ([D(f"M {x} {y + h} L {x} {y + 20} Q {x} {y} {x + 20} {y} L {x + w - 44} {y} "
               f"Q {x + w - 16} {y} {x + w - 8} {y + 32} L {x + w} {y + h} Z", color)] +
            face(x + 18, y + 18, w - 50, h * 0.46) +
            [R(x + w - 16, y + h - 38, 24, 20, LAMP, r=6, sw=4)])


def chassis(x0, x1, color=STEEL):
    return [R(x0, 330, x1 - x0, 50, color, r=16)]


def part(name, key, shapes, z, target="box"):
    """One step: the object `name` (its drop target Target<name>), its line key's last word,
    its shapes, where it is drawn among the others (z, higher on top) and its target's shape
    ("box": the part's box, "circle": the circle of its first shape)."""
    return {"name": name, "key": key, "shapes": shapes, "z": z, "target": target}


# --- the five vehicles ----------------------------------------------------------------------

def dump_truck():
    c = "#ffc928"
    ribs = [R(140 + i * 62, 212, 16, 96, shade(c, -0.2), r=6, sw=0, detail=True) for i in range(4)]
    rocks = [C(190, 170, 44, "#a8998a"), C(262, 150, 56, "#8f8275"), C(322, 176, 40, "#b7aa9b"),
             C(238, 102, 34, "#9d9083"), C(250, 140, 12, "#c9bdb0", sw=0, detail=True)]
    return {
        "short": "dt", "name": "DumpTruck", "color": c, "base": chassis(80, 650),
        "parts": [
            part("Bed", "bed", [P([(100, 190), (400, 190), (384, 332), (116, 332)], c)] + ribs, 3),
            part("Cab", "cab", cab(420, 180, 176, 152, c), 4),
            part("BackWheel", "wheel_back", wheel(190), 5, "circle"),
            part("FrontWheel", "wheel_front", wheel(540), 5, "circle"),
            part("Rocks", "rocks", rocks, 2),
        ]}


def garbage_truck():
    c = "#4cbb5a"
    body = [R(150, 150, 300, 182, c, r=24), R(150, 230, 300, 30, shade(c, 0.45), sw=0, detail=True),
            R(150, 150, 300, 182, "none", r=24),
            C(250, 195, 16, shade(c, -0.25), sw=0, detail=True), C(300, 195, 16, shade(c, -0.25), sw=0, detail=True),
            C(350, 195, 16, shade(c, -0.25), sw=0, detail=True)]
    can = [P([(38, 214), (162, 214), (150, 350), (50, 350)], "#3a78e8"), R(30, 196, 140, 26, "#2d5fbf", r=10),
           R(84, 180, 32, 20, "#2d5fbf", r=8, sw=4),
           R(70, 246, 12, 80, "#2d5fbf", r=6, sw=0, detail=True), R(118, 246, 12, 80, "#2d5fbf", r=6, sw=0, detail=True)]
    return {
        "short": "gt", "name": "GarbageTruck", "color": c, "base": chassis(120, 660),
        "parts": [
            part("Body", "body", body, 2),
            part("Cab", "cab", cab(460, 180, 176, 152, c), 3),
            part("BackWheel", "wheel_back", wheel(250), 4, "circle"),
            part("FrontWheel", "wheel_front", wheel(560), 4, "circle"),
            part("Can", "can", can, 5),
        ]}


def bulldozer():
    c = "#ff8c1a"
    tracks = [R(140, 312, 320, 140, TYRE, r=70)] + [C(212 + i * 59, 382, 30, "#8a8a99", sw=4) for i in range(4)]
    body = [R(150, 176, 280, 142, c, r=20), R(150, 240, 280, 22, shade(c, -0.2), sw=0, detail=True),
            R(150, 176, 280, 142, "none", r=20),
            R(380, 196, 12, 30, shade(c, -0.3), r=5, sw=0, detail=True),
            R(400, 196, 12, 30, shade(c, -0.3), r=5, sw=0, detail=True)]
    cabin = [D("M 200 182 L 210 56 Q 212 38 230 38 L 336 38 Q 354 38 356 56 L 366 182 Z", c)] + \
        face(226, 58, 116, 78)
    blade = [R(424, 300, 84, 26, STEEL, r=10),
             D("M 498 196 Q 568 210 572 300 L 572 446 L 498 446 L 506 404 Q 514 290 486 212 Z", "#c9ccd6"),
             D("M 520 240 Q 548 270 550 330", "none", sw=5, detail=True)]
    return {
        "short": "bz", "name": "Bulldozer", "color": c, "base": [],
        "parts": [
            part("Tracks", "tracks", tracks, 1),
            part("Body", "body", body, 3),
            part("Cabin", "cabin", cabin, 2),
            part("Blade", "blade", blade, 4),
        ]}


def helicopter():
    c = "#5cc3ff"
    body = [D("M 300 240 Q 320 160 440 160 Q 560 160 580 260 Q 596 330 500 340 L 360 340 Q 290 338 300 240 Z", c),
            D("M 470 178 Q 550 182 570 252 L 470 252 Z", GLASS, sw=5),
            C(500, 212, 9, INK, sw=0, detail=True), C(534, 212, 9, INK, sw=0, detail=True),
            C(503, 207, 3.5, "#ffffff", sw=0, detail=True), C(537, 207, 3.5, "#ffffff", sw=0, detail=True),
            D("M 496 232 Q 517 248 538 232", "none", sw=5, detail=True),
            R(330, 250, 90, 56, shade(c, 0.5), r=14, sw=4)]
    tail = [P([(100, 222), (316, 238), (316, 292), (100, 264)], c),
            P([(86, 150), (136, 150), (162, 248), (100, 264)], shade(c, -0.15))]
    rotor = [E(440, 146, 72, 30, shade(c, -0.15)), R(428, 50, 24, 80, STEEL, r=6, sw=4),
             R(280, 30, 320, 28, STEEL, r=14), C(440, 44, 16, HUB, sw=4)]
    skids = [R(356, 300, 14, 120, STEEL, r=5, sw=4), R(510, 300, 14, 120, STEEL, r=5, sw=4),
             D("M 300 420 L 560 420 Q 596 420 600 396 L 606 396 Q 604 446 560 446 L 300 446 Q 290 446 290 433 "
               "Q 290 420 300 420 Z", STEEL)]
    tail_rotor = [C(120, 180, 70, "#e9eef2"), turned_rect(64, 180, 112, 20, 30, STEEL, sw=4),
                  turned_rect(68, 152, 112, 20, -30, STEEL, sw=4), C(120, 180, 14, HUB, sw=4)]
    return {
        "short": "he", "name": "Helicopter", "color": c, "base": [],
        "pad": True,
        "parts": [
            part("Body", "body", body, 3),
            part("Tail", "tail", tail, 2),
            part("Rotor", "rotor", rotor, 4),
            part("Skids", "skids", skids, 1),
            part("TailRotor", "tail_rotor", tail_rotor, 5, "circle"),
        ]}


def fire_truck():
    c = "#e8403a"
    body = [R(80, 190, 310, 142, c, r=18)] + \
        [R(100 + i * 96, 214, 78, 96, shade(c, -0.22), r=12, sw=4, detail=True) for i in range(3)]
    cab_ = cab(400, 180, 176, 152, c) + [R(440, 158, 70, 26, "#4fa8ff", r=10, sw=5)]
    # The ladder leans up from the turntable at the back, 20 degrees; its rungs run across
    # from one rail to the other, under them.
    ux, uy = math.cos(math.radians(20)), -math.sin(math.radians(20))
    rungs = [turned_rect(96 + (30 + i * 48) * ux, 196 + (30 + i * 48) * uy, 30, 12, -70, "#ffffff", sw=4)
             for i in range(6)]
    ladder = rungs + [turned_rect(96, 196, 300, 16, 20, "#ffffff"), turned_rect(106.3, 224.2, 300, 16, 20, "#ffffff")]
    hose = [C(235, 262, 70, "#ffc928"), C(235, 262, 48, "#f4b400", sw=4, detail=True),
            C(235, 262, 28, "#ffc928", sw=4, detail=True),
            C(235, 262, 10, STEEL, sw=0, detail=True)]
    return {
        "short": "ft", "name": "FireTruck", "color": c, "base": chassis(70, 640),
        "parts": [
            part("Body", "body", body, 2),
            part("Cab", "cab", cab_, 3),
            part("Ladder", "ladder", ladder, 5),
            part("Hose", "hose", hose, 4, "circle"),
            part("BackWheel", "wheel_back", wheel(190), 6, "circle"),
            part("FrontWheel", "wheel_front", wheel(520), 6, "circle"),
        ]}


# In GameManager's order: DUMP_TRUCK, GARBAGE_TRUCK, BULLDOZER_TRUCK, HELICOPTER, FIRE_TRUCK.
PUZZLES = [dump_truck(), garbage_truck(), bulldozer(), helicopter(), fire_truck()]
# The chooser's picture of each, for its button.
BUTTON_PICTURES = ["vehicle_dumptruck", "vehicle_garbagetruck", "vehicle_bulldozer", "vehicle_helicopter",
                   "vehicle_firetruck"]


# --- where things are -------------------------------------------------------------------------

def line_key(puzzle, p):
    return f"zv_puzzle_{puzzle['short']}_{p['key']}"


def board_picture(puzzle, step):
    """The picture before step `step` (0 .. n; n is the finished picture)."""
    return f"Pictures/Puzzle/{puzzle['short']}_{step}.png"


def piece_picture(puzzle, step, held=False):
    return f"Pictures/Puzzle/{puzzle['short']}_piece_{step}{'_held' if held else ''}.png"


def piece_box(p):
    return box_of_all(p["shapes"])


def to_world(x, y):
    """A board point in the puzzle object's own units (the board's centre at 0, y up)."""
    return round((x - BOARD[0] / 2) / UNITS, 4), round((BOARD[1] / 2 - y) / UNITS, 4)


def target(p):
    """The part's drop target, in the puzzle object's units: ("box", centre, size) or
    ("circle", centre, radius)."""
    if p["target"] == "circle":
        s = p["shapes"][0]
        return "circle", to_world(s["cx"], s["cy"]), round((s["r"] + s["sw"] / 2) / UNITS, 4)
    x0, y0, x1, y1 = piece_box(p)
    return "box", to_world((x0 + x1) / 2, (y0 + y1) / 2), (round((x1 - x0) / UNITS, 4), round((y1 - y0) / UNITS, 4))


def place_in_world(p):
    """Where the part's piece must be dropped (its target's centre) in world units."""
    cx, cy = target(p)[1]
    return [round(BOARD_AT[0] + cx, 4), round(BOARD_AT[1] + cy, 4)]


def check():
    for puzzle in PUZZLES:
        assert 4 <= len(puzzle["parts"]) <= 6, puzzle["name"]
        for p in puzzle["parts"]:
            x0, y0, x1, y1 = piece_box(p)
            w, h = x1 - x0, y1 - y0
            assert min(w, h) >= MIN_PIECE, f"{puzzle['name']} {p['name']}: {w:.0f} x {h:.0f} is too small"
            assert w <= MAX_PIECE, f"{puzzle['name']} {p['name']}: {w:.0f} wide does not fit the tray"
            assert 0 <= x0 and x1 <= BOARD[0] and 0 <= y0 and y1 <= BOARD[1], f"{puzzle['name']} {p['name']}"


check()

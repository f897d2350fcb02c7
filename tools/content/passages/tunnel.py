"""The tunnel: a rocky hill with a mouth at each foot (Prefabs/Passages/Tunnel, its origin on the
ground in the middle). A vehicle whose body drives a little way into a mouth (behind the hill's
front rock) is taken through and comes out of the other mouth with a push; the walls behind
the mouths stop anything else. Each mouth also takes a bulldozer's load through
(TunnelAntiStuck). A mouth's `whichSide` is the way a vehicle driving into it goes: the left
mouth's is right."""
import math

from . import register
from ..files import rooted, template
from ..palette import OUTLINE
from ..scene import audio, circle, drawn, obj, trigger

HALF = 13.0
MOUTH = 8.5        # the mouths' x, either side
DEPTH = 2.6        # how far into the hill a mouth's trigger lies (from the mouth's x)
ROCK_FACE = 7.0    # the hill's front rock starts this far out: a vehicle going in slips behind it
WALL = 4.9
HOLE_W, HOLE_H = 4.2, 4.6
ROCK, ROCK_DARK, GRASS = "#b59a7a", "#8f7558", "#6cc24a"


def hill_points(top, half, n=16):
    pts = [(-half, 0)]
    for i in range(1, n):
        t = i / n
        x = -half + 2 * half * t
        pts.append((round(x, 3), round(top * math.sin(math.pi * t) ** 0.8, 3)))
    pts.append((half, 0))
    return pts


def hole(side):
    """The dark inside of a mouth (behind the vehicles), a rounded arch."""
    x = side * (MOUTH - 0.35)
    r = HOLE_W / 2
    arch = [(-r, 0), (-r, HOLE_H - r)]
    for k in range(1, 12):
        a = math.pi - math.pi * k / 12
        arch.append((round(r * math.cos(a), 3), round(HOLE_H - r + r * math.sin(a), 3)))
    arch += [(r, HOLE_H - r), (r, 0)]
    return drawn(f"Hole{'Left' if side < 0 else 'Right'}", "polygon", "#2a2030", points=arch, order=-4,
                 position=(x, 0))


def rim(side):
    """The stone frame round a mouth, in front of the vehicles on its outer side."""
    x = side * (MOUTH + HOLE_W / 2 - 0.35)
    stones = [drawn(f"Stone{k}", "roundedBox", "#c9c0b4" if k % 2 else "#b3aa9e", (0, 0.45 + k * 0.85),
                    (0.7, 0.8), 31, corner=0.12) for k in range(5)]
    return obj(f"Rim{'Left' if side < 0 else 'Right'}", children=stones, position=[round(x, 3), 0])


def mouth(side, name, other):
    """A mouth at x = side * MOUTH: its trigger lies DEPTH into the hill."""
    facing = "right" if side < 0 else "left"
    area = trigger((1.2, 4.4), (-side * DEPTH, 2.2))
    return obj(name, [area, {"class": "Tunnel", "whichSide": facing, "otherSide": f"@ROOT/{other}",
                             "whoosh": "@ROOT/Whoosh"}],
               [obj("Loads", [trigger((1.2, 2.4), (-side * DEPTH, 1.2)),
                              {"class": "TunnelAntiStuck", "otherAntiStuck": f"@ROOT/{other}/Loads"}])],
               position=[side * MOUTH, 0])


def wall(side):
    return obj(f"Wall{'Left' if side < 0 else 'Right'}", [{"class": "BoxCollider2D", "size": [0.4, 14]}],
               position=[side * WALL, 7])


def build():
    back = drawn("Hill", "polygon", ROCK_DARK, points=hill_points(8.2, HALF - 0.5), order=-6)
    grass = drawn("Grass", "polygon", GRASS, points=[(x, y + 0.25) for x, y in hill_points(8.2, HALF - 0.5)][1:-1]
                  + [(p[0], p[1] - 0.1) for p in reversed(hill_points(8.2, HALF - 0.5)[1:-1])], order=-5)
    face = drawn("Rock", "polygon", ROCK, points=hill_points(7.4, ROCK_FACE), order=30)
    spots = [circle(f"Spot{k}", (x, y), d, ROCK_DARK, 31, outline=False)
             for k, (x, y, d) in enumerate(((-3.5, 2.0, 1.2), (2.5, 3.2, 1.6), (0.2, 5.4, 0.9), (4.4, 1.3, 0.8),
                                            (-1.8, 4.2, 0.7)))]
    flower = [circle("Flower", (-0.6, 7.35), 0.35, "#ff9eaa", 32), circle("FlowerMiddle", (-0.6, 7.35), 0.14,
                                                                           "#fff35c", 33, outline=False)]
    sign = obj("Sign", children=[drawn("Post", "box", "#8a5a32", (0, 0.7), (0.15, 1.4), 29),
                                 drawn("Board", "roundedBox", "#ffd23f", (0, 1.5), (1.0, 0.6), 30, corner=0.15),
                                 drawn("Arrow", "polygon", OUTLINE, points=[(-0.3, 1.42), (0.1, 1.42), (0.1, 1.3),
                                                                           (0.32, 1.5), (0.1, 1.7), (0.1, 1.58),
                                                                           (-0.3, 1.58)], order=31,
                                       outline=False)],
               position=[-(MOUTH + 3.2), 0])
    return obj("Tunnel", None, [
        back, grass, hole(-1), hole(1), face] + spots + flower + [
        rim(-1), rim(1), sign, wall(-1), wall(1),
        mouth(-1, "MouthLeft", "MouthRight"), mouth(1, "MouthRight", "MouthLeft"),
        obj("Whoosh", [audio("Audio/Tools/tunnel_whoosh.ogg", volume=0.7)])])


def write():
    template("Prefabs/Passages/Tunnel", rooted(build(), "Tunnel"))


def place(course, row, refs):
    return [{"template": "Prefabs/Passages/Tunnel", "name": row["name"], "position": [row["at"], row["height"]]}]


register("tunnel", {"half": HALF, "write": write, "place": place})

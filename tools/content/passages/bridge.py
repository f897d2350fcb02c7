"""The bridge: a plank deck over a river (Prefabs/Passages/Bridge, its origin in the middle of the
deck, level with the road). The deck is solid only while something crosses: a vehicle (tag
"Player") or a load ("Deliver") reaching an end switches it on and makes the far end switch it
off again (BridgeActivatorSides); each end lies far enough past the deck that a whole vehicle is
on firm ground when its body reaches it. Something that falls into the river switches the deck
off (BridgeActivator). The course digs the river under the deck and fills it (a "WaterVFX"
area)."""
from . import register
from ..files import rooted, template
from ..scene import drawn, obj, trigger

HALF = 16.0
DECK = 7.0           # the deck's half length
ENDS = 12.5          # where the ends are, either side
RIVER = 3.0          # how deep the river bed lies under the road
BANK = 3.5           # the river's banks slope over this much
PLANK, PLANK_DARK, RAIL = "#c98b52", "#a86f3e", "#8a5a32"


def dip(x):
    """The river dug under the flat road: 0 at the deck's ends, RIVER deep in the middle."""
    d = abs(x)
    if d >= DECK:
        return 0.0
    t = min(1.0, (DECK - d) / BANK)
    return RIVER * t * t * (3 - 2 * t)


def side(s, name, other):
    return obj(name, [trigger((1.0, 4.0), (0, 2.0)),
                      {"class": "BridgeActivatorSides", "otherSide": f"@ROOT/{other}", "colli": "@ROOT/Deck"}],
               position=[s * ENDS, 0])


def build():
    n = int(2 * DECK / 0.7)
    planks = [drawn(f"Plank{k}", "roundedBox", PLANK if k % 2 else PLANK_DARK, (-DECK + 0.35 + k * 0.7, -0.15),
                    (0.66, 0.3), 3, corner=0.06) for k in range(n)]
    posts = [drawn(f"Post{k}", "box", RAIL, (-DECK + k * (2 * DECK / 6), 0.6), (0.16, 1.2), 25)
             for k in range(7)]
    rails = [drawn("RailTop", "roundedBox", RAIL, (0, 1.15), (2 * DECK + 0.2, 0.14), 26, corner=0.07),
             drawn("RailMid", "roundedBox", RAIL, (0, 0.65), (2 * DECK + 0.2, 0.1), 26, corner=0.05)]
    pillars = [drawn(f"Pillar{k}", "box", "#9a9aa6", (x, -1.9), (0.5, 3.4), 1) for k, x in
               enumerate((-DECK / 2, 0.0, DECK / 2))]
    deck = obj("Deck", [{"class": "BoxCollider2D", "enabled": False, "size": [2 * DECK + 0.4, 0.3],
                         "offset": [0, -0.15], "friction": 0.9}], planks)
    under = obj("River", [trigger((2 * DECK - 2, 1.2), (0, 0)), {"class": "BridgeActivator", "colli": "@ROOT/Deck"}],
                position=[0, -RIVER + 0.6])
    return obj("Bridge", None, pillars + [deck] + posts + rails + [
        side(-1, "EndLeft", "EndRight"), side(1, "EndRight", "EndLeft"), under])


def write():
    template("Prefabs/Passages/Bridge", rooted(build(), "Bridge"))


def place(course, row, refs):
    at = row["at"]
    river = course.pond({"name": f"{row['name']}River", "from": at - DECK + 0.5, "to": at + DECK - 0.5,
                         "depth": RIVER})
    return [river, {"template": "Prefabs/Passages/Bridge", "name": row["name"], "position": [at, row["height"]]}]


register("bridge", {"half": HALF, "dip": dip, "write": write, "place": place})

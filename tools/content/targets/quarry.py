"""The quarry's targets: Boulder (a big round rock the bulldozer wears down, a Breakable drawn
from its foot), Boulders (a BreakableParent with two of them side by side), GravelHeap (a heap of
gravel spilt on the track, Pushable: the fire hose washes it away) and GravelSpill (a
PushableSite with three heaps)."""
from . import register
from .shed import breakable
from ..scene import drawn

STONE, STONE_DARK, STONE_LIGHT = "#9c97a3", "#77727e", "#bdb8c4"
GRAVEL = ["#c9c4bc", "#a9a49c", "#d8d3ca", "#b7b1a8"]


@register("Boulder")
def boulder():
    rock = [drawn("Rock", "polygon", STONE, points=[(-1.2, 0), (1.2, 0), (1.3, 0.9), (0.8, 1.7), (0, 2.0),
                                                     (-0.8, 1.75), (-1.3, 0.9)], order=2),
            drawn("Light", "polygon", STONE_LIGHT, points=[(-0.7, 1.5), (0, 1.8), (0.6, 1.55), (0.1, 1.2)], order=3,
                  outline=False),
            drawn("Crack", "polygon", STONE_DARK, points=[(0.3, 0), (0.45, 0), (0.25, 0.6), (0.5, 1.1), (0.35, 1.1),
                                                          (0.1, 0.6)], order=3, outline=False),
            drawn("Spot1", "circle", STONE_DARK, (-0.6, 0.6), (0.3, 0.22), 3, outline=False),
            drawn("Spot2", "circle", STONE_DARK, (0.8, 1.0), (0.2, 0.16), 3, outline=False),
            drawn("Moss", "roundedBox", "#7ed957", (-0.9, 0.12), (0.7, 0.2), 3, corner=0.1)]
    return breakable("Boulder", rock, (2.5, 1.9))


@register("Boulders")
def boulders():
    group = {"Breakable": {"breakable": "@Boulders"}}
    parts = [{"template": "Prefabs/Targets/Boulder", "name": "BoulderLeft", "position": [0, 0], "set": group},
             {"template": "Prefabs/Targets/Boulder", "name": "BoulderRight", "position": [2.7, 0], "scale": 0.8,
              "set": group}]
    return {"name": "Boulders", "components": [
        {"class": "BreakableParent", "breakables": ["@ROOT/BoulderLeft", "@ROOT/BoulderRight"]}],
        "children": parts}


@register("GravelHeap")
def gravel_heap():
    pebbles = [(-0.45, 0.15, 0.26), (-0.15, 0.14, 0.28), (0.15, 0.15, 0.26), (0.45, 0.13, 0.24), (-0.3, 0.38, 0.26),
               (0.02, 0.4, 0.28), (0.3, 0.37, 0.24), (-0.1, 0.6, 0.24), (0.16, 0.62, 0.2)]
    bits = [drawn("Heap", "polygon", "#9a958d", points=[(-0.65, 0), (0.65, 0), (0.35, 0.55), (0, 0.72),
                                                        (-0.35, 0.55)], order=2)]
    bits += [drawn(f"Pebble{i}", "circle", GRAVEL[i % 4], (x, y), (d, d * 0.85), 3, width=0.03)
             for i, (x, y, d) in enumerate(pebbles)]
    return {"name": "GravelHeap", "components": [
        {"class": "Rigidbody2D", "mass": 1.2, "angularDamping": 0.5, "linearDamping": 0.5},
        {"class": "PolygonCollider2D", "points": [[-0.65, 0], [0.65, 0], [0.3, 0.7], [-0.3, 0.7]], "friction": 0.5},
        {"class": "Pushable"}], "children": bits}


@register("GravelSpill")
def gravel_spill():
    heaps = [{"template": "Prefabs/Targets/GravelHeap", "name": f"Heap{i + 1}", "position": [x, 0],
              "set": {"Pushable": {"pSite": "@GravelSpill"}}}
             for i, x in enumerate((0, 1.5, 3.0))]
    return {"name": "GravelSpill", "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [12, 4], "offset": [1.5, 2]},
        {"class": "AudioSource", "clip": None, "loop": True, "volume": 0.6},
        {"class": "PushableSite", "push": [f"@ROOT/Heap{i + 1}" for i in range(3)]}], "children": heaps}

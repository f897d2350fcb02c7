"""The dig's heap of sandy soil the bulldozer digs through: SoilHeap (a Breakable drawn from its
foot, a round heap with pebbles and an old bone sticking out) and SoilMound (a BreakableParent
of three tall heaps, the middle one the biggest)."""
from . import register
from ..scene import drawn
from .shed import breakable

SOIL, SOIL_DARK, PEBBLE, BONE = "#c9a15e", "#a8803f", "#8a8a96", "#fff6e0"


@register("SoilHeap")
def soil_heap():
    heap = [drawn("Heap", "polygon", SOIL, points=[(-0.85, 0), (0.85, 0), (0.6, 0.75), (0.2, 1.15), (-0.25, 1.1),
                                                   (-0.65, 0.7)], order=2),
            drawn("Shade", "polygon", SOIL_DARK, points=[(0.2, 0), (0.85, 0), (0.6, 0.75), (0.3, 0.5)], order=3,
                  outline=False),
            drawn("Pebble0", "circle", PEBBLE, (-0.35, 0.35), (0.2, 0.16), 4),
            drawn("Pebble1", "circle", PEBBLE, (0.25, 0.7), (0.14, 0.12), 4),
            drawn("Bone", "roundedBox", BONE, (-0.1, 0.85), (0.5, 0.1), 4, corner=0.05),
            drawn("BoneEnd0", "circle", BONE, (-0.36, 0.85), (0.16, 0.16), 4),
            drawn("BoneEnd1", "circle", BONE, (0.16, 0.85), (0.16, 0.16), 4)]
    # The collider stands higher than the heap is drawn, so a heap worn down to a stub still
    # meets the lowered blade rather than passing under it.
    t = breakable("SoilHeap", heap, (1.6, 2.0))
    # Loose sand gives way fast: the dozer wears a heap down in the moment it drives over it,
    # rather than leaving a worn stub behind that it no longer touches.
    next(c for c in t["components"] if c["class"] == "Breakable")["healthDepletionRate"] = 0.05
    return t


@register("SoilMound")
def soil_mound():
    group = {"Breakable": {"breakable": "@SoilMound"}}
    parts = [{"template": "Prefabs/Targets/SoilHeap", "name": f"Heap{i + 1}", "position": [x, 0], "scale": s,
              "set": group} for i, (x, s) in enumerate([(0, 1.6), (2.4, 1.9), (4.7, 1.5)])]
    # Tall heaps (a heap's health is its scale): the dozer's blade pushes into them instead of its
    # tracks climbing over them.
    return {"name": "SoilMound", "components": [
        {"class": "BreakableParent", "breakables": [f"@ROOT/Heap{i}" for i in (1, 2, 3)]}], "children": parts}

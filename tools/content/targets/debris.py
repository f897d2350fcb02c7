"""Rubble the fire hose washes away: Debris (a heap, Pushable) and DebrisPile (a PushableSite with
three heaps)."""
from . import register
from ..scene import drawn

WOOD = "#c98b52"
RUBBLE = ["#a0a0aa", "#8a8a96", "#b8a48c"]


@register("Debris")
def debris():
    bits = [drawn("Stone0", "polygon", RUBBLE[0], points=[(-0.6, 0), (0.1, 0), (0.0, 0.45), (-0.45, 0.5)], order=2),
            drawn("Stone1", "polygon", RUBBLE[1], points=[(-0.05, 0), (0.6, 0), (0.5, 0.4), (0.1, 0.55)], order=2),
            drawn("Stone2", "polygon", RUBBLE[2], points=[(-0.3, 0.4), (0.3, 0.45), (0.15, 0.8), (-0.2, 0.75)],
                  order=3),
            drawn("Plank", "roundedBox", WOOD, (0.1, 0.3), (0.9, 0.14), 4, corner=0.05, rotation=None)]
    bits[-1]["rotation"] = 15
    return {"name": "Debris", "components": [
        {"class": "Rigidbody2D", "mass": 1.2, "angularDamping": 0.5, "linearDamping": 0.5},
        {"class": "PolygonCollider2D", "points": [[-0.6, 0], [0.6, 0], [0.3, 0.8], [-0.3, 0.8]], "friction": 0.5},
        {"class": "Pushable"}], "children": bits}


@register("DebrisPile")
def debris_pile():
    heaps = [{"template": "Prefabs/Targets/Debris", "name": f"Heap{i + 1}", "position": [x, 0],
              "set": {"Pushable": {"pSite": "@DebrisPile"}}}
             for i, x in enumerate((0, 1.6, 3.2))]
    return {"name": "DebrisPile", "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [12, 4], "offset": [1.6, 2]},
        {"class": "AudioSource", "clip": None, "loop": True, "volume": 0.6},
        {"class": "PushableSite", "push": [f"@ROOT/Heap{i + 1}" for i in range(3)]}], "children": heaps}

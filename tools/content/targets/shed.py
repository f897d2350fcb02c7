"""The old shed the bulldozer wears down: ShedWall and ShedRoof (each a Breakable drawn from its
foot, so it shrinks into the ground) and OldShed (a BreakableParent with two walls and a roof)."""
from . import register
from ..palette import OUTLINE
from ..scene import drawn

WOOD, WOOD_DARK, ROOF = "#c98b52", "#a86f3e", "#d9534f"


def breakable(name, drawing, collider_size, mass=None):
    """A target whose origin is its foot: scaling shrinks it into the ground. Without a mass it
    stands fixed; with one it falls and slides (the roof, once the walls are gone)."""
    comps = [{"class": "BoxCollider2D", "size": list(collider_size), "offset": [0, collider_size[1] / 2],
              "friction": 0.5},
             {"class": "Breakable"}]
    if mass:
        comps.insert(0, {"class": "Rigidbody2D", "mass": mass, "angularDamping": 1, "linearDamping": 0.5})
    return {"name": name, "components": comps, "children": drawing}


@register("ShedWall")
def shed_wall():
    planks = []
    for i, x in enumerate((-0.6, -0.2, 0.2, 0.6)):
        planks.append(drawn(f"Plank{i}", "roundedBox", WOOD if i % 2 == 0 else WOOD_DARK, (x, 1.1), (0.42, 2.2),
                            2, corner=0.08, rotation=None))
    planks.append(drawn("Brace", "box", WOOD_DARK, (0, 1.1), (0.16, 2.3), 3, rotation=None))
    planks[-1]["rotation"] = 0  # kept upright; the brace's slant is drawn by the polygon below
    planks.append(drawn("Slant", "polygon", WOOD_DARK, points=[(-0.7, 0.3), (-0.5, 0.2), (0.7, 1.9), (0.5, 2.0)],
                        order=3))
    planks.append(drawn("Nail0", "circle", "#5a5a66", (-0.6, 1.9), (0.1, 0.1), 4, outline=False))
    planks.append(drawn("Nail1", "circle", "#5a5a66", (0.6, 0.3), (0.1, 0.1), 4, outline=False))
    return breakable("ShedWall", planks, (1.7, 2.2))


@register("ShedRoof")
def shed_roof():
    roof = [drawn("Roof", "polygon", ROOF, points=[(-1.4, 0), (1.4, 0), (0.9, 1.0), (-0.9, 1.0)], order=2),
            drawn("Ridge", "roundedBox", "#b83c38", (0, 0.95), (1.9, 0.16), 3, corner=0.06),
            drawn("Window", "circle", "#bfe9ff", (0, 0.45), (0.45, 0.45), 3),
            drawn("Cross", "box", OUTLINE, (0, 0.45), (0.05, 0.45), 4, outline=False)]
    return breakable("ShedRoof", roof, (2.6, 1.0), mass=3)


@register("OldShed")
def old_shed():
    group = {"Breakable": {"breakable": "@OldShed"}}
    parts = [{"template": "Prefabs/Targets/ShedWall", "name": "WallLeft", "position": [0, 0], "set": group},
             {"template": "Prefabs/Targets/ShedWall", "name": "WallRight", "position": [1.8, 0], "set": group},
             {"template": "Prefabs/Targets/ShedRoof", "name": "Roof", "position": [0.9, 2.25], "set": group}]
    return {"name": "OldShed", "components": [
        {"class": "BreakableParent", "breakables": ["@ROOT/WallLeft", "@ROOT/WallRight", "@ROOT/Roof"]}],
        "children": parts}

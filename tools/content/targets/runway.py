"""The rocks on the working airport's runway, which the bulldozer pushes against until they are
worn away: RunwayRock (a Breakable drawn from its foot, so it shrinks into the ground; it stands
fixed) and RunwayRocks (a BreakableParent with three of them, big, small and middle)."""
from . import register
from ..scene import drawn
from .shed import breakable

STONE, STONE_DARK, MOSS = "#a3a3ad", "#80808c", "#8cc563"


@register("RunwayRock")
def runway_rock():
    rock = [drawn("Rock", "polygon", STONE, points=[(-0.9, 0), (0.9, 0), (0.8, 0.8), (0.3, 1.3), (-0.4, 1.25),
                                                    (-0.85, 0.7)], order=2),
            drawn("Crack", "polygon", STONE_DARK, points=[(-0.1, 1.1), (0.05, 1.1), (0.2, 0.5), (0.05, 0.5)],
                  order=3, outline=False),
            drawn("Spot", "circle", STONE_DARK, (0.45, 0.35), (0.3, 0.3), 3, outline=False),
            drawn("Moss", "roundedBox", MOSS, (-0.35, 1.2), (0.5, 0.14), 3, corner=0.06, outline=False)]
    return breakable("RunwayRock", rock, (1.7, 1.3))


@register("RunwayRocks")
def runway_rocks():
    group = {"Breakable": {"breakable": "@RunwayRocks"}}
    parts = [{"template": "Prefabs/Targets/RunwayRock", "name": "Rock1", "position": [0, 0], "set": group},
             {"template": "Prefabs/Targets/RunwayRock", "name": "Rock2", "position": [1.9, 0], "scale": 0.7,
              "set": group},
             {"template": "Prefabs/Targets/RunwayRock", "name": "Rock3", "position": [3.5, 0], "scale": 0.85,
              "set": group}]
    return {"name": "RunwayRocks", "components": [
        {"class": "BreakableParent", "breakables": ["@ROOT/Rock1", "@ROOT/Rock2", "@ROOT/Rock3"]}],
        "children": parts}

"""The rocks on the working airport's runway, which the bulldozer pushes against until they are
worn away: RunwayRock (a Breakable drawn from its foot, so it shrinks into the ground; it stands
fixed) and RunwayRocks (a BreakableParent with two of them, a big one and a smaller). They are
as tall as the bulldozer's blade, so it pushes them down instead of climbing over them."""
from . import register
from ..scene import drawn
from .shed import breakable

STONE, STONE_DARK, MOSS = "#a3a3ad", "#80808c", "#8cc563"


@register("RunwayRock")
def runway_rock():
    rock = [drawn("Rock", "polygon", STONE, points=[(-1.15, 0), (1.15, 0), (1.1, 1.1), (0.5, 1.9), (-0.5, 1.85),
                                                    (-1.1, 1.0)], order=2),
            drawn("Crack", "polygon", STONE_DARK, points=[(-0.1, 1.6), (0.08, 1.6), (0.28, 0.7), (0.1, 0.7)],
                  order=3, outline=False),
            drawn("Spot", "circle", STONE_DARK, (0.6, 0.45), (0.4, 0.36), 3, outline=False),
            drawn("Moss", "roundedBox", MOSS, (-0.4, 1.78), (0.7, 0.16), 3, corner=0.07, outline=False)]
    return breakable("RunwayRock", rock, (2.3, 1.9))


@register("RunwayRocks")
def runway_rocks():
    group = {"Breakable": {"breakable": "@RunwayRocks"}}
    parts = [{"template": "Prefabs/Targets/RunwayRock", "name": "Rock1", "position": [0, 0], "set": group},
             {"template": "Prefabs/Targets/RunwayRock", "name": "Rock2", "position": [2.5, 0], "scale": 0.85,
              "set": group}]
    return {"name": "RunwayRocks", "components": [
        {"class": "BreakableParent", "breakables": ["@ROOT/Rock1", "@ROOT/Rock2"]}],
        "children": parts}

"""The supply yard's old fence the bulldozer wears down: FencePanel (a Breakable drawn from its
foot: grey, weathered planks on two rails, one of them crooked) and OldFence (a BreakableParent
of three panels in a row)."""
from . import register
from ..scene import drawn
from .shed import breakable

PLANK, PLANK_DARK, RAIL = "#b8b0a0", "#9a9284", "#8a7a62"


@register("FencePanel")
def fence_panel():
    kids = [drawn("RailLow", "box", RAIL, (0, 0.45), (1.5, 0.16), 2),
            drawn("RailHigh", "box", RAIL, (0, 1.15), (1.5, 0.16), 2)]
    for i, x in enumerate((-0.55, -0.18, 0.18, 0.55)):
        kids.append(drawn(f"Plank{i}", "polygon", PLANK if i % 2 == 0 else PLANK_DARK, order=3,
                          points=[(x - 0.15, 0), (x + 0.15, 0), (x + 0.15, 1.45), (x, 1.6), (x - 0.15, 1.45)],
                          rotation=6 if i == 2 else None))
    kids.append(drawn("Nail0", "circle", "#5a5a66", (-0.55, 1.15), (0.08, 0.08), 4, outline=False))
    kids.append(drawn("Nail1", "circle", "#5a5a66", (0.55, 0.45), (0.08, 0.08), 4, outline=False))
    return breakable("FencePanel", kids, (1.5, 1.6))


@register("OldFence")
def old_fence():
    group = {"Breakable": {"breakable": "@OldFence"}}
    parts = [{"template": "Prefabs/Targets/FencePanel", "name": f"Panel{i + 1}", "position": [i * 1.55, 0],
              "set": group} for i in range(3)]
    return {"name": "OldFence", "components": [
        {"class": "BreakableParent", "breakables": [f"@ROOT/Panel{i}" for i in (1, 2, 3)]}], "children": parts}

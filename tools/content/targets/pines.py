"""The forest's trees the bulldozer saws down at the sawmill: Pine (a fir of three green tiers on a
trunk, with its three logs inside like the leafy Tree) and ThreePines (a TreeParent with three in a
row)."""
from . import register
from .trees import BARK, BARK_DARK, log
from ..layers import TREE
from ..scene import drawn

NEEDLES = ["#2f9e5a", "#3bb56a", "#4cc77a"]


@register("Pine")
def pine():
    tiers = []
    for i, (y, w, h) in enumerate(((2.2, 2.8, 1.9), (3.3, 2.2, 1.7), (4.3, 1.5, 1.5))):
        tiers.append(drawn(f"Tier{i}", "polygon", NEEDLES[i], points=[(-w / 2, y), (w / 2, y), (0, y + h)],
                           order=3 + i))
    tiers.append(drawn("Cone", "roundedBox", "#a8703c", (0.55, 2.5), (0.22, 0.34), 6, corner=0.1))
    tiers.append(drawn("Cone2", "roundedBox", "#a8703c", (-0.4, 3.6), (0.2, 0.3), 6, corner=0.1))
    top = {"name": "TreeTop", "children": tiers}
    base = {"name": "TreeBase", "children": [
        drawn("Trunk", "roundedBox", BARK, (0, 1.2), (0.7, 2.4), 2, corner=0.2),
        drawn("Knot", "circle", BARK_DARK, (-0.1, 1.1), (0.2, 0.28), 3, outline=False),
        drawn("Root", "polygon", BARK, points=[(-0.7, 0), (0.7, 0), (0.36, 0.35), (-0.36, 0.35)], order=2)]}
    chips = {"name": "Chips", "active": False, "position": [-0.45, 0.6], "components": [
        {"class": "ParticleEmitter", "rate": 30, "maxParticles": 60, "lifetimeMin": 0.3, "lifetimeMax": 0.6,
         "speedMin": 2, "speedMax": 4, "direction": 120, "spread": 60, "gravityScale": 1,
         "startSize": 0.16, "endSize": 0.08, "startColor": "#e8c38a", "endColor": BARK + "00",
         "orderInLayer": 7}]}
    logs = [log(i, 0.85 + 0.4 * i) for i in range(3)]
    return {"name": "Pine", "tag": "CanSaw", "layer": TREE, "components": [
        {"class": "BoxCollider2D", "size": [0.8, 3.0], "offset": [0, 1.5], "friction": 0.6},
        {"class": "Tree", "treeTop": "@ROOT/TreeTop", "treeBase": "@ROOT/TreeBase",
         "treeLog": [f"@ROOT/{l['name']}" for l in logs], "vfx": "@ROOT/Chips"}],
        "children": [top, base, chips] + logs}


@register("ThreePines")
def three_pines():
    trees = [{"template": "Prefabs/Targets/Pine", "name": f"Tree{i + 1}", "position": [x, 0],
              "set": {"Tree": {"tParent": "@ThreePines"}}} for i, x in enumerate((0, 4, 8))]
    return {"name": "ThreePines", "components": [
        {"class": "TreeParent", "trees": [f"@ROOT/Tree{i + 1}" for i in range(3)]}], "children": trees}

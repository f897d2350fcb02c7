"""Trees the bulldozer saws down: Tree (a leafy tree with a trunk and three logs hidden inside it,
Tree) and ThreeTrees (a TreeParent with three in a row: a "saw the three trees" job)."""
from . import register
from ..palette import LINE, OUTLINE
from ..scene import drawn
from ..layers import CARRIED_LOG, TREE

BARK, BARK_DARK, LOG_END = "#9a6a3c", "#7a5230", "#e8c38a"
LEAVES = ["#4cc25a", "#63d46f", "#3aa84a"]


def log(i, y):
    """One log, standing inside the trunk before the cut (drawn behind it, upright: the cut
    turns it level as it falls out)."""
    return {"name": f"Tree Log {i}", "tag": "Deliver", "layer": CARRIED_LOG, "position": [0, y], "rotation": 90,
            "components": [
                {"class": "Rigidbody2D", "bodyType": "Kinematic", "mass": 0.8, "angularDamping": 0.3},
                {"class": "BoxCollider2D", "enabled": False, "size": [1.4, 0.42], "friction": 0.6},
                {"class": "Collectible", "enabled": False, "type": "log", "originalMass": 0.8},
                {"class": "ShapeRenderer", "shape": "roundedBox", "size": [1.4, 0.42], "cornerRadius": 0.2,
                 "fillColor": BARK, "outlineColor": OUTLINE, "outlineWidth": LINE, "orderInLayer": -2}],
            "children": [drawn("End", "circle", LOG_END, (0.57, 0), (0.3, 0.3), -1),
                         drawn("Ring", "circle", BARK_DARK, (0.57, 0), (0.12, 0.12), -1, outline=False)]}


@register("Tree")
def tree():
    top = {"name": "TreeTop", "children": [
        drawn("Crown0", "circle", LEAVES[2], (0, 3.2), (2.6, 2.4), 3),
        drawn("Crown1", "circle", LEAVES[0], (-0.7, 3.6), (1.8, 1.7), 4),
        drawn("Crown2", "circle", LEAVES[1], (0.6, 3.8), (1.9, 1.8), 4),
        drawn("Crown3", "circle", LEAVES[0], (0, 4.4), (1.7, 1.5), 5),
        drawn("Apple0", "circle", "#ff6b6b", (-0.5, 3.1), (0.28, 0.28), 6),
        drawn("Apple1", "circle", "#ff6b6b", (0.7, 3.5), (0.28, 0.28), 6),
        drawn("Apple2", "circle", "#ff6b6b", (0.1, 4.2), (0.28, 0.28), 6)]}
    base = {"name": "TreeBase", "children": [
        drawn("Trunk", "roundedBox", BARK, (0, 1.2), (0.75, 2.4), 2, corner=0.2),
        drawn("Knot", "circle", BARK_DARK, (0.12, 1.4), (0.22, 0.3), 3, outline=False),
        drawn("Root", "polygon", BARK, points=[(-0.7, 0), (0.7, 0), (0.36, 0.35), (-0.36, 0.35)], order=2)]}
    # The saw's sound effect: wood chips flying off the trunk while it is cut.
    chips = {"name": "Chips", "active": False, "position": [-0.45, 0.6], "components": [
        {"class": "ParticleEmitter", "rate": 30, "maxParticles": 60, "lifetimeMin": 0.3, "lifetimeMax": 0.6,
         "speedMin": 2, "speedMax": 4, "direction": 120, "spread": 60, "gravityScale": 1,
         "startSize": 0.16, "endSize": 0.08, "startColor": LOG_END, "endColor": BARK + "00",
         "orderInLayer": 7}]}
    logs = [log(i, 0.85 + 0.4 * i) for i in range(3)]
    return {"name": "Tree", "tag": "CanSaw", "layer": TREE, "components": [
        {"class": "BoxCollider2D", "size": [0.8, 3.0], "offset": [0, 1.5], "friction": 0.6},
        {"class": "Tree", "treeTop": "@ROOT/TreeTop", "treeBase": "@ROOT/TreeBase",
         "treeLog": [f"@ROOT/{l['name']}" for l in logs], "vfx": "@ROOT/Chips"}],
        "children": [top, base, chips] + logs}


@register("ThreeTrees")
def three_trees():
    trees = []
    for i, x in enumerate((0, 4, 8)):
        trees.append({"template": "Prefabs/Targets/Tree", "name": f"Tree{i + 1}", "position": [x, 0],
                      "set": {"Tree": {"tParent": "@ThreeTrees"}}})
    return {"name": "ThreeTrees", "components": [
        {"class": "TreeParent", "trees": [f"@ROOT/Tree{i + 1}" for i in range(3)]}], "children": trees}

"""The collectibles' showroom, content/scenes/Collectibles Showroom.json: every collectible dropped
onto a lawn, in view. Level 1's things have their places below; every other template stands on
the shelves above them, in rows in name order, and the camera widens to show them all."""
from ..files import write
from . import TEMPLATES, shape

ROW = 10           # things on one shelf
STEP = 2.4         # between them
SHELF_GAP = 3.6    # between the shelves
FIRST_SHELF = 9.0  # the first shelf's height


def write_all():
    objs = [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 3.4, -10],
         "components": [{"class": "Camera", "orthographicSize": 6.4, "backgroundColor": "#8fd6ff"},
                        {"class": "DragRigidbody2D"}]},
        {"name": "Lawn", "position": [0, -1], "components": [
            {"class": "BoxCollider2D", "size": [60, 2], "friction": 0.8}, {"class": "TerrainInfo"},
            shape("box", "#7cc95a", 0, size=[60, 2])]},
        {"name": "Soil", "position": [0, -1.4], "components": [shape("box", "#8d6238", 1, size=[60, 1.2], outline=False)]},
        {"name": "GeneralSFX", "tag": "GeneralSFX", "components": [{"class": "AudioSource"},
            {"class": "CollectibleSounds", "collectPlayer": "@GeneralSFX"}]},
        {"name": "HintMarker", "template": "Prefabs/Hints/HintSource", "position": [0, 500]},
        {"name": "DropArea", "template": "Prefabs/Hints/DropArea", "position": [5.5, 7.5]},
    ]
    # the tall ones stand on a shelf, so all fit in view
    objs.append({"name": "Shelf", "position": [-3.5, 4.9], "components": [
        {"class": "BoxCollider2D", "size": [10.5, 0.3]}, {"class": "TerrainInfo"},
        shape("roundedBox", "#b08355", 2, size=[10.5, 0.3], cornerRadius=0.08)]})
    order = ["Brick", "CrateTools", "Dirt", "BeamTall", "LumberBunch", "TelescopeLens", "Clock",
             "Ball", "StatueElephant", "Column", "Obelisk"]
    place = {"Brick": [-8.2, 0.5], "CrateTools": [-6.5, 0.8], "Dirt": [-4.6, 0.6], "BeamTall": [-1.7, 0.5],
             "LumberBunch": [1.6, 0.6], "TelescopeLens": [4.2, 0.9], "Clock": [6.2, 0.8], "Ball": [7.9, 0.6],
             "StatueElephant": [-7.0, 6.1], "Column": [-3.4, 6.7], "Obelisk": [-1.2, 7.1]}
    for n in order:
        objs.append({"name": n, "template": "Prefabs/Collectibles/" + n, "position": place[n]})
    others = sorted(set(TEMPLATES.all()) - set(order))
    rows = (len(others) + ROW - 1) // ROW
    for r in range(rows):
        y = FIRST_SHELF + r * SHELF_GAP
        objs.append({"name": f"Shelf{r + 2}", "position": [0, y], "components": [
            {"class": "BoxCollider2D", "size": [ROW * STEP + 1, 0.3]}, {"class": "TerrainInfo"},
            shape("roundedBox", "#b08355", 2, size=[ROW * STEP + 1, 0.3], cornerRadius=0.08)]})
        for i, n in enumerate(others[r * ROW:(r + 1) * ROW]):
            objs.append({"name": n, "template": "Prefabs/Collectibles/" + n,
                         "position": [round((i - (ROW - 1) / 2) * STEP, 3), round(y + 1.5, 3)]})
    if rows:  # the camera takes in the shelves too
        top = FIRST_SHELF + (rows - 1) * SHELF_GAP + 3.2
        camera = objs[0]
        camera["position"] = [0, round((top - 2.0) / 2, 3), -10]
        camera["components"][0]["orthographicSize"] = round(max(6.4, (top + 2.0) / 2), 3)
    write("scenes/Collectibles Showroom.json", {"objects": objs})

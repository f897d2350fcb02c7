"""The collectibles' showroom, content/scenes/Collectibles Showroom.json: every collectible dropped
onto a lawn, in view."""
from ..files import write
from . import shape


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
    write("scenes/Collectibles Showroom.json", {"objects": objs})

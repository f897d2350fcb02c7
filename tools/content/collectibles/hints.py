"""The hint arrow, the scene's marker for it, the drop area, and the collectibles' animations
(the halo's pulse, the arrow's bob)."""
from ..files import write
from . import shape


def write_all():
    arrow = [[-0.25, 0.9], [0.25, 0.9], [0.25, 0.2], [0.6, 0.2], [0, -0.55], [-0.6, 0.2], [-0.25, 0.2]]
    hints = {
        "HintArrow": {"object": {"name": "HintArrow", "components": [
            {"class": "HintIcon"}, {"class": "Animator", "controller": "Animations/Collectibles/HintArrow.json"}],
            "children": [{"name": "Graphic", "components": [
                shape("polygon", "#ffb400", 40, points=arrow, width=0.08)]}]}},
        "HintSource": {"object": {"name": "HintMarker", "tag": "Hint"}},
        "DropArea": {"object": {"name": "DropArea", "tag": "DropArea", "components": [
            shape("circle", "#ffffff38", 1, size=[1.2, 1.2], outline=False)]}},
    }
    for name, t in hints.items():
        write(f"Prefabs/Hints/{name}.json", t)

    outline = {
        "parameters": [{"name": "NoOutline", "type": "bool"}, {"name": "PlussOutline", "type": "bool"},
                       {"name": "FullOutline", "type": "bool"}],
        "clips": {
            "none": {"length": 0.1, "tracks": [{"path": "", "property": "opacity", "keys": [[0, 0]]}]},
            "pulse": {"length": 1.2, "tracks": [
                {"path": "", "property": "opacity", "keys": [[0, 0.3], [0.6, 0.95], [1.2, 0.3]]},
                {"path": "", "property": "scale", "keys": [[0, 1], [0.6, 1.05], [1.2, 1]]}]},
            "full": {"length": 0.15, "tracks": [
                {"path": "", "property": "opacity", "keys": [[0, 0.6], [0.15, 1]]},
                {"path": "", "property": "scale", "keys": [[0, 1], [0.15, 1.06]]}]}},
        "states": [{"name": "Pulse", "clip": "pulse", "loop": True}, {"name": "Full", "clip": "full"},
                   {"name": "None", "clip": "none"}],
        "defaultState": "Pulse",
        "transitions": [
            {"from": "Any", "to": "Full", "conditions": [{"parameter": "FullOutline"}, {"parameter": "PlussOutline", "equals": False}]},
            {"from": "Any", "to": "Pulse", "conditions": [{"parameter": "PlussOutline"}]},
            {"from": "Any", "to": "None", "conditions": [{"parameter": "NoOutline"}, {"parameter": "FullOutline", "equals": False},
                                                          {"parameter": "PlussOutline", "equals": False}]}]}
    harrow = {
        "parameters": [{"name": "Down", "type": "bool"}, {"name": "FadeOut", "type": "bool"}],
        "clips": {
            "appear": {"length": 0.3, "tracks": [
                {"path": "Graphic", "property": "opacity", "keys": [[0, 0], [0.3, 1]]},
                {"path": "Graphic", "property": "scale", "keys": [[0, 0.4], [0.3, 1]]}]},
            "bob": {"length": 0.8, "tracks": [{"path": "Graphic", "property": "position.y", "keys": [[0, 0], [0.4, -0.35], [0.8, 0]]}]},
            "fade": {"length": 0.4, "tracks": [{"path": "Graphic", "property": "opacity", "keys": [[0, 1], [0.4, 0]]}],
                     "events": [{"time": 0.4, "call": "OnFadeOut"}]}},
        "states": [{"name": "Appear", "clip": "appear"}, {"name": "Bob", "clip": "bob", "loop": True},
                   {"name": "Fade", "clip": "fade"}],
        "defaultState": "Appear",
        "transitions": [
            {"from": "Any", "to": "Fade", "conditions": [{"parameter": "FadeOut"}]},
            {"from": "Appear", "to": "Bob", "exitTime": 1}]}
    for name, t in {"Outline": outline, "HintArrow": harrow}.items():
        write(f"Animations/Collectibles/{name}.json", t)

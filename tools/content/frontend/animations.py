"""The menus' animations, content/Animations/UI/*.json."""
from ..files import write


def write_all():
    anim = {
        "SplashStudio": {
            "parameters": [],
            "clips": {"intro": {"length": 0.7, "tracks": [
                {"path": "", "property": "opacity", "keys": [[0, 0], [0.4, 1]]},
                {"path": "", "property": "scale", "keys": [[0, 0.7], [0.45, 1.06], [0.7, 1]]}]}},
            "states": [{"name": "Intro", "clip": "intro"}],
            "defaultState": "Intro"},
        "SplashGame": {
            "parameters": [{"name": "Intro", "type": "trigger"}],
            "clips": {"hidden": {"length": 0.1, "tracks": [{"path": "", "property": "opacity", "keys": [[0, 0]]}]},
                      "intro": {"length": 0.8, "tracks": [
                          {"path": "", "property": "opacity", "keys": [[0, 0], [0.3, 1]]},
                          {"path": "", "property": "scale", "keys": [[0, 0.4], [0.45, 1.1], [0.8, 1]]},
                          {"path": "", "property": "rotation", "keys": [[0, -8], [0.45, 3], [0.8, 0]]}]}},
            "states": [{"name": "Hidden", "clip": "hidden"}, {"name": "Intro", "clip": "intro"}],
            "defaultState": "Hidden",
            "transitions": [{"from": "Any", "to": "Intro", "conditions": [{"parameter": "Intro"}]}]},
        # A slow bounce for the title's logo and its start button.
        "Breathe": {
            "parameters": [],
            "clips": {"breathe": {"length": 1.6, "tracks": [
                {"path": "", "property": "scale", "keys": [[0, 1], [0.8, 1.05], [1.6, 1]]}]}},
            "states": [{"name": "Breathe", "clip": "breathe", "loop": True}]},
        "CloudDrift": {
            "parameters": [],
            "clips": {"drift": {"length": 40, "tracks": [
                {"path": "", "property": "position.x", "keys": [[0, -60], [20, 60], [40, -60]]}]}},
            "states": [{"name": "Drift", "clip": "drift", "loop": True}]},
        # The helicopter of the title hovers.
        "Hover": {
            "parameters": [],
            "clips": {"hover": {"length": 2.4, "tracks": [
                {"path": "", "property": "position.y", "keys": [[0, 0], [1.2, 26], [2.4, 0]]},
                {"path": "", "property": "rotation", "keys": [[0, -3], [1.2, 2], [2.4, -3]]}]}},
            "states": [{"name": "Hover", "clip": "hover", "loop": True}]},
        # The vehicle chooser: slides in when shown; "Exit" slides it away, then its animator
        # is switched off (VehicleSelect.AnimationFinished) and the panel hidden.
        "Chooser": {
            "parameters": [{"name": "Exit", "type": "trigger"}],
            "clips": {
                "enter": {"length": 0.45, "tracks": [
                    {"path": "Veil", "property": "opacity", "keys": [[0, 0], [0.3, 1]]},
                    {"path": "Panel", "property": "position.y", "keys": [[0, -900], [0.35, 30], [0.45, 0]]}]},
                "exit": {"length": 0.5, "tracks": [
                    {"path": "Veil", "property": "opacity", "keys": [[0, 1], [0.5, 0]]},
                    {"path": "Panel", "property": "position.y", "keys": [[0, 0], [0.12, 40], [0.5, -1000]]}],
                         "events": [{"time": 0.5, "call": "AnimationFinished"}]}},
            "states": [{"name": "Enter", "clip": "enter"}, {"name": "Exit", "clip": "exit"}],
            "defaultState": "Enter",
            "transitions": [{"from": "Any", "to": "Exit", "conditions": [{"parameter": "Exit"}]}]},
        # A star that was just earned pops in.
        "StarPop": {
            "parameters": [],
            "clips": {"pop": {"length": 0.6, "tracks": [
                {"path": "", "property": "scale", "keys": [[0, 0], [0.35, 1.3], [0.6, 1]]},
                {"path": "", "property": "rotation", "keys": [[0, -40], [0.6, 0]]}]}},
            "states": [{"name": "Pop", "clip": "pop"}]},
        # The pause panel pops up; it runs on unscaled time (the game is paused).
        "PausePop": {
            "parameters": [],
            "clips": {"pop": {"length": 0.3, "tracks": [
                {"path": "", "property": "scale", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]}]}},
            "states": [{"name": "Pop", "clip": "pop"}]},
        # The vehicle change's fade: shown, it darkens the screen; "Out" lightens it again and
        # switches its object off at the end, ready for the next change.
        "ScreenFade": {
            "parameters": [{"name": "Out", "type": "trigger"}],
            "clips": {
                "in": {"length": 0.5, "tracks": [{"path": "Veil", "property": "opacity", "keys": [[0, 0], [0.5, 1]]}]},
                "out": {"length": 0.6, "tracks": [
                    {"path": "Veil", "property": "opacity", "keys": [[0, 1], [0.5, 0]]},
                    {"path": "", "property": "active", "keys": [[0, True], [0.6, False]]}]}},
            "states": [{"name": "In", "clip": "in"}, {"name": "Out", "clip": "out"}],
            "defaultState": "In",
            "transitions": [{"from": "Any", "to": "Out", "conditions": [{"parameter": "Out"}]}]},
    }
    for name, doc in anim.items():
        write(f"Animations/UI/{name}.json", doc)

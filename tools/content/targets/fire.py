"""A fire the fire hose puts out: Fire (a Fire drawn from its foot, so it shrinks down onto what
burns; its box on the fires' own layer, which only the hose's water meets). The flames flicker
(Animations/Targets/Flicker.json). A fire site (FireSite and its fires) is placed by the fire
job's builder (tools/content/jobs/fire.py)."""
from . import animations as writes_animations, register
from ..anim import clip, controller, state, track
from ..files import write
from ..layers import FIRE as LAYER_FIRE
from ..scene import drawn, obj

RED, ORANGE, YELLOW = "#ff5a36", "#ff9a2a", "#ffe14d"


@writes_animations
def animations():
    # The flames lick up and sway; the inner ones out of step with the outer.
    write("Animations/Targets/Flicker.json", controller(
        {"flicker": clip(0.6, [track("scale.y", [[0, 1], [0.15, 1.12], [0.3, 0.94], [0.45, 1.08], [0.6, 1]], "Outer"),
                               track("rotation", [[0, -3], [0.3, 3], [0.6, -3]], "Outer"),
                               track("scale.y", [[0, 1.05], [0.2, 0.92], [0.4, 1.12], [0.6, 1.05]], "Inner")])},
        [state("Burn", "flicker", loop=True)]))


@register("Fire")
def fire():
    outer = obj("Outer", children=[
        drawn("Flame", "polygon", RED, points=[(-0.75, 0), (0.75, 0), (0.55, 0.7), (0.3, 1.2), (0.1, 0.9), (0, 1.75),
                                               (-0.25, 1.1), (-0.5, 1.35), (-0.6, 0.7)], order=30),
        drawn("Middle", "polygon", ORANGE, points=[(-0.55, 0), (0.55, 0), (0.4, 0.6), (0.15, 1.0), (0, 1.3),
                                                   (-0.2, 0.85), (-0.45, 0.6)], order=31)])
    inner = obj("Inner", children=[
        drawn("Core", "polygon", YELLOW, points=[(-0.32, 0), (0.32, 0), (0.22, 0.4), (0, 0.8), (-0.22, 0.4)],
              order=32, outline=False)])
    return {"name": "Fire", "layer": LAYER_FIRE, "components": [
        {"class": "BoxCollider2D", "size": [1.5, 1.8], "offset": [0, 0.9]},
        {"class": "Fire"},
        {"class": "Animator", "controller": "Animations/Targets/Flicker.json"}],
        "children": [outer, inner]}


"""A beach ball: a light, bouncy body a child can pick up and throw; it thuds when it lands
(Ball: one thud at a time)."""
import math

from . import register
from ..layers import PROP
from ..scene import circle, obj, poly

COLOURS = ("#ff4f5e", "#ffffff", "#3a9bff", "#ffffff", "#ffcc1f", "#ffffff")
RADIUS = 0.6


@register("BeachBall")
def beach_ball():
    wedges = []
    for i, c in enumerate(COLOURS):
        a0, a1 = i * 60, (i + 1) * 60
        pts = [(0, 0)] + [(round(RADIUS * math.cos(math.radians(a)), 3), round(RADIUS * math.sin(math.radians(a)), 3))
                          for a in range(a0, a1 + 1, 15)]
        wedges.append(poly(f"Wedge{i}", pts, c, 1, outline=False))
    return obj("BeachBall", [
        {"class": "Rigidbody2D", "mass": 0.25, "angularDamping": 0.4},
        {"class": "CircleCollider2D", "radius": RADIUS, "bounciness": 0.7, "friction": 0.3},
        {"class": "AudioSource", "volume": 0.9},
        {"class": "Ball", "audioSource": "@BeachBall", "clip": "Audio/Scenery/bounce.ogg"},
    ], [obj("Drawing", children=[
        circle("Back", (0, 0), RADIUS * 2, "#ffffff", 0),
        *wedges,
        circle("Cap", (0, 0), 0.22, "#ffcc1f", 2),
        circle("Shine", (-0.22, 0.25), 0.2, "#ffffffcc", 3, outline=False),
    ])], layer=PROP)

"""The airport's baggage cart: a little yellow tug's trailer with suitcases on it, broken down
on the apron. Built as a towable thing the way the tow hook expects (see tow_car.py): its origin
is its tow point at its right end, its hinge and HingeController2D are off until it is towed, its
"TowPoint" child is tagged "CanTow", it stands with its x frozen until hooked, and as a
collectible of no particular kind it counts for the tow job's destination (tow_car.towable).
Unlike the car, its solid shape and wheels are on a child, "Frame", on the layer of things standing by the road
(22): they meet the ground but no vehicle, so the cart on the apron never bars the road (every
vehicle passes in front of it) and, towed, it never knocks against the truck."""
from ..layers import BUILDING
from ..palette import OUTLINE
from . import part, register, shape
from .tow_car import WHEEL_R, WHEEL_Y, WHEELS, towable

BODY = [[0.05, -0.3], [0.05, 0.1], [-0.3, 0.1], [-0.35, 0.25], [-2.85, 0.25], [-2.9, -0.3]]


def drawing():
    d = [part("Bed", shape("polygon", "#ffcc1f", 15, points=BODY)),
         part("Bar", shape("roundedBox", "#5a5a66", 16, size=[0.5, 0.1], cornerRadius=0.04), [-0.15, -0.1]),
         part("TowRing", shape("circle", "#00000000", 18, size=[0.22, 0.22], outlineColor=OUTLINE,
                               outlineWidth=0.06), [0.13, 0.0])]
    for i, (x, w, h, c) in enumerate(((-2.2, 0.9, 0.65, "#3a78e8"), (-1.2, 0.8, 0.5, "#e5483b"),
                                      (-1.7, 0.7, 0.4, "#4cc25a"))):
        y = 0.25 + h / 2 + (0.5 if i == 2 else 0)
        d.append(part(f"Case{i}", shape("roundedBox", c, 16, size=[w, h], cornerRadius=0.08, width=0.04), [x, y]))
        d.append(part(f"Handle{i}", shape("roundedBox", "#5a5a66", 16, size=[0.26, 0.08], cornerRadius=0.03),
                      [x, y + h / 2 + 0.03]))
    for i, x in enumerate(WHEELS):
        d.append(part(f"Tyre{i}", shape("circle", "#3a3a44", 18, size=[2 * WHEEL_R, 2 * WHEEL_R]), [x, WHEEL_Y]))
        d.append(part(f"Hub{i}", shape("circle", "#d9d9e0", 19, size=[WHEEL_R, WHEEL_R]), [x, WHEEL_Y]))
    return d


def build():
    t = towable("BaggageCart", BODY, drawing())
    o = t["object"]
    solid = [c for c in o["components"] if c["class"] in ("PolygonCollider2D", "CircleCollider2D")]
    o["components"] = [c for c in o["components"] if c not in solid]
    o["children"].append({"name": "Frame", "layer": BUILDING, "components": solid})
    return t


register(build())

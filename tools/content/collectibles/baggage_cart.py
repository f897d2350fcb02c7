"""The airport's baggage cart: a little yellow tug's trailer with suitcases on it, broken down
on the apron. Built as a towable thing the way the tow hook expects (see tow_car.py): its origin
is its tow point at its right end, its hinge and HingeController2D are off until it is towed, its
"TowPoint" child is tagged "CanTow", it stands with its x frozen until hooked, and as a
collectible of no particular kind it counts for the tow job's destination. Unlike the car, its
solid shape and wheels are on a child, "Frame", on the layer of things standing by the road
(22): they meet the ground but no vehicle, so the cart on the apron never bars the road (every
vehicle passes in front of it) and, towed, it never knocks against the truck."""
from ..layers import BUILDING, TOOL
from ..palette import OUTLINE
from . import collectible, halo_poly, part, register, shape

BODY = [[0.05, -0.3], [0.05, 0.1], [-0.3, 0.1], [-0.35, 0.25], [-2.75, 0.25], [-2.8, -0.3]]
MASS = 0.6      # light next to the truck, as the towed car
WHEEL_R = 0.3
WHEELS = (-0.7, -2.35)
WHEEL_Y = -0.3


def drawing():
    d = [part("Bed", shape("polygon", "#ffcc1f", 15, points=BODY)),
         part("Bar", shape("roundedBox", "#5a5a66", 16, size=[0.5, 0.1], cornerRadius=0.04), [-0.15, -0.1]),
         part("TowRing", shape("circle", "#00000000", 18, size=[0.22, 0.22], outlineColor=OUTLINE,
                               outlineWidth=0.06), [0.13, 0.0])]
    for i, (x, w, h, c) in enumerate(((-2.15, 0.9, 0.65, "#3a78e8"), (-1.2, 0.8, 0.5, "#e5483b"),
                                      (-1.65, 0.7, 0.4, "#4cc25a"))):
        y = 0.25 + h / 2 + (0.5 if i == 2 else 0)
        d.append(part(f"Case{i}", shape("roundedBox", c, 16, size=[w, h], cornerRadius=0.08, width=0.04), [x, y]))
        d.append(part(f"Handle{i}", shape("roundedBox", "#5a5a66", 16, size=[0.26, 0.08], cornerRadius=0.03),
                      [x, y + h / 2 + 0.03]))
    for i, x in enumerate(WHEELS):
        d.append(part(f"Tyre{i}", shape("circle", "#3a3a44", 18, size=[2 * WHEEL_R, 2 * WHEEL_R]), [x, WHEEL_Y]))
        d.append(part(f"Hub{i}", shape("circle", "#d9d9e0", 19, size=[WHEEL_R, WHEEL_R]), [x, WHEEL_Y]))
    return d


def build():
    frame = [{"class": "PolygonCollider2D", "points": BODY, "friction": 0.4}]
    frame += [{"class": "CircleCollider2D", "radius": WHEEL_R, "offset": [x, WHEEL_Y], "friction": 0.05} for x in WHEELS]
    t = collectible("BaggageCart", "nonspecific", MASS, frame[0], drawing(), [halo_poly(BODY)],
                    extra={"tapOk": False, "enableDieOnCollected": False})
    o = t["object"]
    comps = o["components"]
    comps.remove(frame[0])  # on the Frame child below
    comps[0]["freezeX"] = True
    comps += [{"class": "HingeJoint2D", "enabled": False, "autoConfigureConnectedAnchor": False},
              {"class": "HingeController2D", "enabled": False},
              {"class": "DoIgnoreDrag"}]
    o["children"].append({"name": "Frame", "layer": BUILDING, "components": frame})
    o["children"].append({"name": "TowPoint", "tag": "CanTow", "layer": TOOL, "components": [
        {"class": "CircleCollider2D", "isTrigger": True, "radius": 0.35, "density": 0}]})
    return t


register(build())

"""The towable car: a little lilac car that broke down, with a tow ring at its nose.

Built the way the tow hook expects a towable thing: its origin is its tow point (the nose, at
its right end: it faces the tow truck that backs up to it), a rigid body with a hinge joint and
a HingeController2D, both off until it is towed (the hinge's anchors at (0, 0), so hanging from
the hook puts the tow point on the hook), and a "TowPoint" child on the tool layer whose trigger
is tagged "CanTow". It stands with its x frozen (it does not roll away) until it is hooked. As a
collectible of no particular kind it counts for a tow job's destination area, stays when that
job is done, is not picked up by a finger (DoIgnoreDrag) and does not jump to the drop area
when tapped."""
from ..layers import TOOL
from ..palette import OUTLINE
from . import collectible, halo_poly, part, register, shape

BODY = [[0.05, -0.3], [0.05, 0.2], [-0.35, 0.35], [-0.8, 0.4], [-1.15, 0.95], [-2.35, 0.95], [-2.65, 0.4],
        [-3.05, 0.3], [-3.1, -0.3]]
MASS = 0.6      # light next to the truck: hanging at its back it must not lift its nose
WHEEL_R = 0.34
WHEELS = (-0.75, -2.4)
WHEEL_Y = -0.28


def drawing():
    d = [part("Shell", shape("polygon", "#b48ee8", 15, points=BODY)),
         part("Window", shape("polygon", "#bfe9ff", 16, points=[[-0.9, 0.4], [-1.2, 0.85], [-1.7, 0.85],
                                                                  [-1.7, 0.4]])),
         part("BackWindow", shape("polygon", "#bfe9ff", 16, points=[[-1.85, 0.4], [-1.85, 0.85], [-2.3, 0.85],
                                                                      [-2.55, 0.4]])),
         part("Stripe", shape("box", "#8f6bc9", 16, size=[2.9, 0.1], outline=False), [-1.55, 0.05]),
         part("Lamp", shape("circle", "#fff6a8", 17, size=[0.2, 0.2]), [-0.12, 0.08]),
         part("Bumper", shape("roundedBox", "#8a8a96", 17, size=[0.22, 0.2], cornerRadius=0.06), [0.02, -0.22]),
         part("TowRing", shape("circle", "#00000000", 18, size=[0.22, 0.22], outlineColor=OUTLINE,
                               outlineWidth=0.06), [0.13, 0.0])]
    # A sleepy face in the front window: it is waiting for help.
    for i, dx in enumerate((-1.5, -1.25)):
        d.append(part(f"Eye{i}", shape("roundedBox", OUTLINE, 17, size=[0.14, 0.05], cornerRadius=0.025,
                                       outline=False), [dx, 0.62]))
    d.append(part("Mouth", shape("circle", OUTLINE, 17, size=[0.1, 0.1], outline=False), [-1.38, 0.5]))
    for i, x in enumerate(WHEELS):
        d.append(part(f"Tyre{i}", shape("circle", "#3a3a44", 18, size=[2 * WHEEL_R, 2 * WHEEL_R]), [x, WHEEL_Y]))
        d.append(part(f"Hub{i}", shape("circle", "#d9d9e0", 19, size=[WHEEL_R, WHEEL_R]), [x, WHEEL_Y]))
    return d


def towable(name, body, drawing):
    """A towable thing built as the hook expects (see above): `body` its outline with the tow point
    at (0, 0), its wheels at WHEELS."""
    t = collectible(name, "nonspecific", MASS, {"class": "PolygonCollider2D", "points": body, "friction": 0.4},
                    drawing, [halo_poly(body)], extra={"tapOk": False, "enableDieOnCollected": False})
    o = t["object"]
    comps = o["components"]
    for x in WHEELS:
        comps.insert(2, {"class": "CircleCollider2D", "radius": WHEEL_R, "offset": [x, WHEEL_Y], "friction": 0.05})
    comps[0]["freezeX"] = True
    comps += [{"class": "HingeJoint2D", "enabled": False, "autoConfigureConnectedAnchor": False},
              {"class": "HingeController2D", "enabled": False},
              {"class": "DoIgnoreDrag"}]
    o["children"].append({"name": "TowPoint", "tag": "CanTow", "layer": TOOL, "components": [
        {"class": "CircleCollider2D", "isTrigger": True, "radius": 0.35, "density": 0}]})
    return t


register(towable("TowCar", BODY, drawing()))

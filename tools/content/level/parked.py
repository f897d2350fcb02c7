"""Parked vehicles: a level's vehicles that wait on the course where a child can tap them (a
vehicles row with "parked": {"at": x}). The vehicle itself is placed there (switched off, as
every vehicle), and beside it stands `Parked<Template>`: a ParkedVehicle with the vehicle's
own drawing (copied from its template, without its bodies and colliders, drawn behind the
driven vehicle) and a tap area with BackVehicle. It shows while any other vehicle is driven,
where its vehicle was left, so tapping the vehicle on the road takes it, right there."""
from ..files import load_template
from ..layers import TAP
from ..scene import copy, lift_orders, obj

DRAWN = ("ShapeRenderer", "SpriteRenderer")
BEHIND = -14  # the pictures draw under the driven vehicle, over the sites' buildings
# How high a vehicle's body stands above the ground at rest (measured in a level: the body on
# its sprung wheels; the helicopter on its skids).
REST = {"dumptruck": 1.13, "garbagetruck": 1.13, "bulldozer": 1.05, "crane": 1.13, "towtruck": 1.13,
        "cementmixer": 1.13, "helicopter": 1.0, "firetruck": 1.13}
TAP_SIZE = (4.8, 3.0)


def drawing_only(o):
    """The drawing of a template's object: its renderers and drawn children, nothing else (no
    bodies, colliders, joints, components). None when nothing of it is drawn."""
    comps = [copy(c) for c in o.get("components", []) if c["class"] in DRAWN]
    kids = [k for k in (drawing_only(c) for c in o.get("children", [])) if k]
    if not comps and not kids:
        return None
    keys = {k: o[k] for k in ("position", "rotation", "scale", "active") if k in o}
    return obj(o["name"], comps, kids, **keys)


def picture(template):
    """The vehicle's body as drawn, wheels and tool included."""
    t = load_template(f"Prefabs/Vehicles/{template}")
    body = next(c for c in t["children"] if c["name"] == "Body")
    return lift_orders(drawing_only(body), BEHIND)


def parked(vehicles):
    out = []
    for v in vehicles:
        if "parked" not in v:
            continue
        name = f"Parked{v['template']}"
        car = picture(v["template"])
        car["name"] = "Car"
        car["layer"] = TAP
        car["components"] = car.get("components", []) + [
            {"class": "BoxCollider2D", "isTrigger": True, "size": list(TAP_SIZE), "offset": [0, 0.4], "density": 0},
            {"class": "BackVehicle", "id": v["id"], "vSwitch": "@VehicleSwitch"}]
        car["active"] = False  # until the first frame places it
        out.append(obj(name, [{"class": "ParkedVehicle", "vehicle": f"@{v['template']}/Body", "parked": f"@{name}/Car",
                               "id": v["id"], "restHeight": REST[v["kind"]],
                               "land": v["kind"] == "helicopter"}], [car]))
    return out

"""The collectibles, content/Prefabs/Collectibles/<Name>.json: the things a job carries or
pushes, one module each. A module builds its template with `collectible(...)` (the body, the
collider, the Collectible component, the halo "Outline" and the "Drawing") and registers it:
`register(collectible("Brick", "brick", 1.0, box_col(1.0, 0.5), drawing, halo))`. Each is
drawn from flat shapes with soft dark outlines, as a child knows the thing; its halo repeats
its shape a little larger. The hint arrow, the drop area and the showroom scene are written
with them (hints.py, showroom.py)."""
import math

from ..layers import LOAD
from ..palette import HALO, LINE_SMALL
from ..registry import Registry
from ..scene import box_collider, circle_collider, placed, polygon_collider
from ..scene import shape as _shape

TEMPLATES = Registry(__name__, "collectibles", skip=("hints", "showroom"))


def register(template):
    return TEMPLATES.add(template["object"]["name"], template)


def shape(kind, fill, order, **kw):
    """A collectible's shape: outlined thinner than the world's drawings."""
    return _shape(kind, fill, order, width=kw.pop("width", LINE_SMALL), **kw)


part = placed


def grow(points, d):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        vx, vy = x - cx, y - cy
        l = math.hypot(vx, vy) or 1
        out.append([round(x + vx / l * d, 3), round(y + vy / l * d, 3)])
    return out

def halo_box(w, h, r=0.12, off=None):
    kw = {"size": [round(w + 0.3, 3), round(h + 0.3, 3)], "cornerRadius": r + 0.12, "outline": False}
    if off: kw["offset"] = off
    return shape("roundedBox", HALO, 14, **kw)

def halo_circle(d, off=None):
    kw = {"size": [round(d + 0.3, 3), round(d + 0.3, 3)], "outline": False}
    if off: kw["offset"] = off
    return shape("circle", HALO, 14, **kw)

def halo_poly(points):
    return shape("polygon", HALO, 14, points=grow(points, 0.17), outline=False)

def collectible(name, kind, mass, collider, drawing, halo, tag="Deliver", extra=None, spins=False):
    """A collectible template. With `spins`, its Animator takes the trigger "Spin" (the
    helicopter's spin ending: it whirls and shrinks away, Animations/Collectibles/Spin.json)."""
    body = [{"class": "Rigidbody2D", "mass": mass, "linearDamping": 0.1, "angularDamping": 0.5}]
    body.append(collider)
    col = {"class": "Collectible", "type": kind, "highlightedObj": "@%s/Outline" % name, "originalMass": mass}
    if extra: col.update(extra)
    body.append(col)
    if spins:
        body.append({"class": "Animator", "controller": "Animations/Collectibles/Spin.json"})
    obj = {"name": name, "tag": tag, "layer": LOAD, "components": body,
           "children": [{"name": "Outline", "components": halo + [
               {"class": "Animator", "controller": "Animations/Collectibles/Outline.json"}]},
               {"name": "Drawing", "children": drawing}]}
    return {"object": obj}

def box_col(w, h, off=None, friction=0.6):
    return box_collider([w, h], off, friction=friction)


def poly_col(points, friction=0.6):
    return polygon_collider(points, friction=friction)


def circle_col(r, friction=0.6, bounce=0.0):
    return circle_collider(r, friction=friction, **({"bounciness": bounce} if bounce else {}))


def write_spin():
    from ..anim import clip, controller, on, state, track, trigger
    from ..files import write
    write("Animations/Collectibles/Spin.json", controller(
        {"still": clip(0.1, []),
         "spin": clip(1.4, [track("rotation", [[0, 0], [1.4, -900]], "Drawing"),
                            track("scale", [[0, 1], [0.3, 1.25], [1.4, 0.05]], "Drawing"),
                            track("active", [[0, False]], "Outline")])},
        [state("Still", "still"), state("Spinning", "spin")], [trigger("Spin")], default="Still",
        transitions=[on("Spin", "Spinning")]))


def write_all():
    from ..files import write
    from . import hints, showroom
    for name, t in sorted(TEMPLATES.all().items()):
        write(f"Prefabs/Collectibles/{name}.json", t)
    write_spin()
    hints.write_all()
    showroom.write_all()

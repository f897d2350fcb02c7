"""The touchable scenery, content/Prefabs/Scenery/<Name>.json with its animations in
content/Animations/Scenery/: the things on a course that answer a child's finger (the raccoon
in its trash can, the cow, a cake, a beach ball, a door to knock on, the sign that tells a fact
about the vehicle, a teddy with a picture pop-up, toy blocks) and the weather (rain, snow).
One module per thing; each function decorated with `@register("Name")` returns a template's
root object (its own references start "@ROOT/"), each decorated with `@animation("Name")` an
animation controller. A level places them from the "props" of its data file's "scenery"
section, and the weather from its "weather" section (tools/content/level/props.py, camera.py).

What a child may poke answers: a touch area on the layer that meets nothing (found only by
touches, never in a vehicle's way), or, for the things that move (the ball, the blocks, the
raccoon once it is out), a body on the props' layer, which meets the ground and each other
but no vehicle and no load, so nothing here ever stands in the way of a job."""
from ..registry import Registry

TEMPLATES = Registry(__name__, "scenery templates")
ANIMATIONS = {}


def register(name):
    return TEMPLATES.named(name)


def animation(name):
    def add(fn):
        if name in ANIMATIONS:
            raise ValueError(f"two scenery animations are called {name}")
        ANIMATIONS[name] = fn
        return fn
    return add


def write_all():
    from ..files import rooted, template, write
    items = TEMPLATES.all()  # imports every module, so the animations are known too
    for name, fn in sorted(ANIMATIONS.items()):
        write(f"Animations/Scenery/{name}.json", fn())
    for name, fn in sorted(items.items()):
        root = fn()
        template(f"Prefabs/Scenery/{name}", rooted(root, root["name"]))

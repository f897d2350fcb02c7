"""The sites' drawings: buildings, sign pictures, job icons and what the jobs build. One module
per site; each drawing is a function decorated with `@drawing` that returns a list of child
objects (shapes placed round the drawing's origin, on the ground), and a level's data file
names it (for example "building": "school_building", "builds": {"drawing": "school_wall"})."""
from ..registry import Registry

DRAWINGS = Registry(__name__, "site drawings")


def drawing(fn):
    return DRAWINGS.add(fn.__name__, fn)


def draw(name):
    return DRAWINGS.get(name)()

"""The sites' drawings: buildings, sign pictures, job icons and what the jobs build. One module
per site; each drawing is a function decorated with `@drawing` that returns a list of child
objects (shapes placed round the drawing's origin, on the ground), and a level's data file
names it (for example "building": "school_building", "builds": {"drawing": "school_wall"})."""
import importlib
import pkgutil

DRAWINGS = {}


def drawing(fn):
    if fn.__name__ in DRAWINGS:
        raise ValueError(f"two site drawings are called {fn.__name__}")
    DRAWINGS[fn.__name__] = fn
    return fn


def load():
    for m in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{m.name}")
    return DRAWINGS


def draw(name):
    if not DRAWINGS:
        load()
    if name not in DRAWINGS:
        raise KeyError(f"no site drawing called {name} (tools/content/sites/)")
    return DRAWINGS[name]()

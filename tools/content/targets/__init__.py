"""The clearing targets, content/Prefabs/Targets/<Name>.json: the things a bulldozer or a fire
hose clears away. One module per family of targets; each function decorated with
`@register("Name")` returns the template's root object (its own references start "@ROOT/").

Placing one in a level: {"template": "Prefabs/Targets/ThreeTrees", "position": [x, 0],
"set": {"TreeParent": {"connectedSite": "@Site"}, "Tree1:Tree": {"vSwitch": "@VehicleSwitch"}}}
(a job kind's builder does that, tools/content/jobs/)."""
import importlib
import pkgutil

TEMPLATES = {}


def register(name):
    def add(fn):
        TEMPLATES[name] = fn
        return fn
    return add


def load():
    for m in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{m.name}")
    return TEMPLATES


def write_all():
    from ..files import rooted, template
    for name, fn in sorted(load().items()):
        root = fn()
        template(f"Prefabs/Targets/{name}", rooted(root, root["name"]))

"""The clearing targets, content/Prefabs/Targets/<Name>.json: the things a bulldozer or a fire
hose clears away. One module per family of targets; each function decorated with
`@register("Name")` returns the template's root object (its own references start "@ROOT/").

Placing one in a level: {"template": "Prefabs/Targets/ThreeTrees", "position": [x, 0],
"set": {"TreeParent": {"connectedSite": "@Site"}, "Tree1:Tree": {"vSwitch": "@VehicleSwitch"}}}
(a job kind's builder does that, tools/content/jobs/)."""
from ..registry import Registry

TEMPLATES = Registry(__name__, "target templates")
register = TEMPLATES.named
ANIMATIONS = []  # functions writing the targets' animation controllers


def animations(fn):
    """Registers a function that writes a target's animations (they are written with the
    templates)."""
    ANIMATIONS.append(fn)
    return fn


def write_all():
    from ..files import rooted, template
    for name, fn in sorted(TEMPLATES.all().items()):
        root = fn()
        template(f"Prefabs/Targets/{name}", rooted(root, root["name"]))
    for fn in ANIMATIONS:
        fn()

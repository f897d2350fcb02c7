"""The vehicle templates, content/Prefabs/Vehicles/<Kind>.json: one module per kind, each
registering its settings and its tool (`register`), all built on the shared rig (rig.py).

To change a vehicle's tool, edit its module; to add a part, add it to the module's `tool`
(the drawing and its bodies, colliders and joints, under the Body) and the component that
works it to `tool_component`. References inside the template start "@ROOT/" (the root is
renamed when the template is placed)."""
from ..registry import Registry

KINDS = Registry(__name__, "vehicle templates", skip=("rig",))


def register(name, **settings):
    """Registers a vehicle template `name` ("DumpTruck"): kind, action, color, dark, tool, drive,
    tool_fn (the tool's parts), tool_component (the component on the body, a list of them, or
    None), mass, wheel_mass, radius, acceleration, max_speed, optional braking (20), sounds
    (sound states to their own clips), body_points, heli, animations (a function writing the
    tool's animations) and extras_fn (more objects under the template's root, beside the body,
    the controls and the screen)."""
    KINDS.add(name, settings)


def write_all():
    from ..files import template
    from .rig import animations, build
    animations()
    for name, settings in sorted(KINDS.all().items()):
        template(f"Prefabs/Vehicles/{name}", build(name, settings))
        if settings.get("animations"):
            settings["animations"]()

"""The tow truck: blue, with a boom at its back on a hinge and a hook hanging from the boom's tip
on a hinge of its own (TowTruck, TowHook, ActualHook; docs/content.md, "The tow truck").

Body-local places: the boom turns about ARM_PIVOT on top of the post; it points back (to the
left) ARM_LENGTH long. Its hinge sits on the truck's body, joined to the boom, so the boom's tip
going up reads as a positive angle: the motor pushes it up against the upper limit, which the
hook sets (0 at rest, 15 degrees while something hangs on it; the lower limit, ARM_LOWEST, lets
a finger pull the boom down). The hook hangs CABLE below the tip, behind the truck and outside
its tap area; its grip (a larger solid circle on the layer that meets nothing) is what a finger
touches and drags; its reach (a trigger) finds the "CanTow" point of a towable thing. While the
hook is held, HookFence (on the fence layer, met only by hooks and balls) keeps it behind the
truck. The arm and the hook are light and the truck a little heavier than the others, so
neither a car hanging at its back nor a start at full speed lifts its nose."""
from . import register
from ..layers import FENCE, TAP, TOOL
from ..palette import OUTLINE, STEEL
from ..scene import circle_collider, drawn, obj

ARM_PIVOT = (-0.45, 1.5)
ARM_LENGTH = 2.55
ARM_LOWEST = -25         # degrees: a finger may pull the boom down this far
ARM_SPEED = 35           # degrees per second, upwards
ARM_TORQUE = 160         # N*m: the boom, the hook and a car hanging from it
CABLE = 1.15             # from the boom's tip to the hook's middle
HOOK_RADIUS = 0.34
GRIP_RADIUS = 0.85       # what a finger finds
REACH_RADIUS = 0.85      # a tow point this near is in reach


def tip():
    return (ARM_PIVOT[0] - ARM_LENGTH, ARM_PIVOT[1])


def arm(c):
    """The boom: a body of its own, drawn from its pivot back to its tip (a pulley there)."""
    L = ARM_LENGTH
    drawing = [drawn("Beam", "roundedBox", c["tool"], (-L / 2, 0), (L + 0.3, 0.3), 9, corner=0.12),
               drawn("Stripe", "box", c["dark"], (-L / 2, 0), (L - 0.4, 0.08), 10, outline=False),
               drawn("Pulley", "circle", STEEL, (-L, 0), (0.34, 0.34), 11),
               drawn("PulleyHub", "circle", "#d9d9e0", (-L, 0), (0.12, 0.12), 12, outline=False),
               drawn("PivotBolt", "circle", STEEL, (0, 0), (0.24, 0.24), 11)]
    return obj("Arm", [
        {"class": "Rigidbody2D", "mass": 0.25, "angularDamping": 3},
        {"class": "BoxCollider2D", "size": [L, 0.26], "offset": [-L / 2, 0], "density": 1, "friction": 0.3}],
        drawing, layer=TOOL, position=list(ARM_PIVOT))


def hook_body(c):
    """The hook, hanging from the boom's tip: a yellow J on a dark cable."""
    x, y = tip()
    hook_shape = [(-0.08, 0.25), (0.08, 0.25), (0.08, -0.05), (0.02, -0.2), (-0.12, -0.26), (-0.26, -0.2),
                  (-0.3, -0.05), (-0.2, -0.02), (-0.16, -0.12), (-0.08, -0.14), (-0.05, -0.08)]
    drawing = [drawn("Cable", "box", OUTLINE, (0, CABLE / 2), (0.06, CABLE), 7, outline=False),
               drawn("Block", "roundedBox", STEEL, (0, 0.3), (0.34, 0.3), 10, corner=0.08),
               drawn("HookShape", "polygon", c["tool"], points=hook_shape, order=11)]
    grip = obj("Grip", [circle_collider(GRIP_RADIUS, density=0),
                        {"class": "ActualHook", "vehicle": "@ROOT/Body", "boxedInCollider": "@ROOT/Body/HookFence"}],
               layer=TAP, position=[0, 0, -2])
    reach = obj("Reach", [circle_collider(REACH_RADIUS, isTrigger=True, density=0),
                          {"class": "TowHook", "actualHook": "@ROOT/Body/Hook", "hookArmHinge": "@ROOT/Body",
                           "vehicle": "@ROOT/Body"}], layer=TOOL)
    return obj("Hook", [
        {"class": "Rigidbody2D", "mass": 0.15, "angularDamping": 2, "linearDamping": 0.3},
        circle_collider(HOOK_RADIUS, friction=0.4),
        {"class": "HingeJoint2D", "connectedBody": "@ROOT/Body/Arm", "anchor": [0, CABLE]}],
        drawing + [grip, reach], layer=TOOL, position=[x, round(y - CABLE, 3)])


def fence():
    """Behind the truck, from just off its back to well beyond the hook's swing."""
    x0, x1, y0, y1 = -2.45, -5.4, -0.95, 2.6
    loop = [[x0, y0], [x1, y0], [x1, y1], [x0, y1], [x0, y0]]
    return obj("HookFence", [{"class": "EdgeCollider2D", "points": loop, "friction": 0.2}], layer=FENCE,
               active=False)


def tool(c):
    post_x = ARM_PIVOT[0]
    return [drawn("Deck", "roundedBox", c["dark"], (-1.15, 0.4), (2.4, 0.35), 8, corner=0.1),
            drawn("BoomPost", "roundedBox", c["tool"], (post_x, 0.95), (0.34, 1.2), 8, corner=0.1),
            drawn("Winch", "circle", STEEL, (post_x - 0.55, 0.85), (0.42, 0.42), 9),
            drawn("WinchDrum", "circle", c["dark"], (post_x - 0.55, 0.85), (0.2, 0.2), 10, outline=False),
            arm(c), hook_body(c), fence()]


def tool_component():
    """TowTruck, and the boom's hinge: on the truck's body, joined to the boom."""
    return [{"class": "TowTruck", "tHook": "@ROOT/Body/Hook/Reach"},
            {"class": "HingeJoint2D", "connectedBody": "@ROOT/Body/Arm", "anchor": list(ARM_PIVOT),
             "useLimits": True, "lowerAngle": ARM_LOWEST, "upperAngle": 0, "useMotor": True,
             "motorSpeed": ARM_SPEED, "maxMotorTorque": ARM_TORQUE}]


register("TowTruck", kind="towtruck", action="tt_attach", color="#2d7dd2", dark="#1f5ea3", tool="#ffd23f",
         drive="AllWheelDrive", sounds={"vehicle_action": "Audio/Tools/winch.ogg"}, tool_fn=tool, tool_component=tool_component,
         mass=5.0, wheel_mass=0.6, radius=0.62, acceleration=125, max_speed=30)

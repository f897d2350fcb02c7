"""The dump truck: yellow, its bed a body of its own on a hinge (the action button tips it)."""
from . import register
from ..anim import clip, controller, on, state, track, trigger
from ..files import write
from ..layers import BED_RAILS as LAYER_BED_RAILS, BODY as LAYER_BODY, TAP as LAYER_TAP
from ..scene import animator, drawn, obj

# The dump truck's bed is a body of its own on a hinge at its back bottom corner (BED_PIVOT, on
# the body). Its motor is on from the start, driving it shut, so it is held on the hinge's lower
# limit (0°) over bumps and jumps; a tip drives it to the upper limit (BED_TIP) and the next
# press back down, and the motor holds it against one limit or the other.
# Bed-local coordinates have the hinge at (0, 0). Its solid parts are the floor and the front
# wall (always on) and the tailgate (TailGate: HingeController2D.bedCollider, off while tipped so
# the load slides out). The body's chassis top is level with the bed's floor underside; the cab
# stands in front of it. BedWedge (HingeController2D.innerCollider, on 1 s after tipping) fills
# the space between the tipped bed's underside and the cab and slopes down onto the cab roof,
# so a load dropped in front of the tipped bed slides off instead of wedging under it. The bed
# does not collide with its own truck (hinged bodies don't), so the wedge never holds it up.
BED_PIVOT = (-2.2, 0.15)
BED_TIP = 50              # degrees
BED_SPEED = 60            # degrees per second
BED_TORQUE = 120          # N*m: the bed and a couple of crates
BED_MASS = 0.6
DUMP_BODY = [(-2.3, -0.35), (2.3, -0.35), (2.3, 0.55), (1.95, 1.55), (0.55, 1.55), (0.45, 0.15), (-2.3, 0.15)]


def tool(c):
    def local(x, y):
        return (round(x - BED_PIVOT[0], 3), round(y - BED_PIVOT[1], 3))
    bed_outline = [local(*p) for p in [(-2.25, 0.15), (0.35, 0.15), (0.5, 1.35), (-2.35, 1.35)]]
    drawing = [drawn("Bed", "polygon", c["tool"], points=bed_outline, order=8),
               drawn("BedRim", "roundedBox", c["color"], local(-0.92, 1.33), (3.0, 0.18), 9, corner=0.09),
               drawn("BedRib1", "box", c["dark"], local(-1.5, 0.75), (0.1, 1.0), 9, outline=False),
               drawn("BedRib2", "box", c["dark"], local(-0.6, 0.75), (0.1, 1.0), 9, outline=False)]
    tailgate = {"name": "TailGate", "layer": LAYER_BODY, "components": [
        {"class": "PolygonCollider2D", "points": [[-0.1, 0], [0.06, 0], [0.06, 1.15], [-0.15, 1.15]],
         "friction": 0.4}]}
    # Above the tailgate (up to twice its height) and the front wall (up to the cab's roof): rails
    # that only the loads riding in the bed meet (their own layer), so a load piled up above the
    # walls cannot slide out over them on a steep hill. A load a finger brings in comes from
    # above, between them, not yet riding. The bed's DumpTruckBed switches them off while the
    # bed is tipped, like the tailgate.
    rails = {"name": "Rails", "layer": LAYER_BED_RAILS, "components": [
        {"class": "PolygonCollider2D", "points": [[-0.15, 1.15], [0.06, 1.15], [0.06, 2.0], [-0.15, 2.0]],
         "friction": 0.4, "density": 0},
        {"class": "BoxCollider2D", "size": [0.16, 0.25], "offset": [2.5, 1.275], "friction": 0.4, "density": 0}]}
    # Loads count as riding up to a little above the rails' top.
    load = {"name": "Load", "layer": LAYER_BODY, "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [2.3, 1.94], "offset": [1.22, 1.13], "density": 0},
        {"class": "DumpTruckBed", "dt": "@ROOT/Body/Bed", "vehicle": "@ROOT/Body", "rails": "@ROOT/Body/Bed/Rails",
         "arrowIndicators": "@ROOT/EdgeArrow"}]}
    bed = {"name": "Bed", "layer": LAYER_BODY, "position": list(BED_PIVOT), "components": [
        {"class": "Rigidbody2D", "mass": BED_MASS, "angularDamping": 0.5},
        {"class": "BoxCollider2D", "size": [2.6, 0.16], "offset": [1.25, 0.08], "friction": 0.8},
        {"class": "BoxCollider2D", "size": [0.16, 1.15], "offset": [2.5, 0.6], "friction": 0.4},
        {"class": "HingeJoint2D", "connectedBody": "@ROOT/Body", "anchor": [0, 0], "useMotor": True,
         "motorSpeed": -BED_SPEED, "maxMotorTorque": BED_TORQUE, "useLimits": True, "lowerAngle": 0,
         "upperAngle": BED_TIP},
        {"class": "HingeJointFix"}],
        "children": drawing + [tailgate, rails, load]}
    # Below the tipped bed's underside (50° from the hinge) with a margin, down to the chassis,
    # and sloping from under the bed's front corner down onto the back of the cab roof.
    # Massless: switching it on must not shift the truck's balance.
    wedge = {"name": "BedWedge", "layer": LAYER_BODY, "components": [
        {"class": "PolygonCollider2D", "enabled": False, "friction": 0.2, "density": 0,
         "points": [[-2.0, 0.15], [0.45, 0.15], [0.5, 1.55], [-0.5, 2.0]]}]}
    # The body's mass is spread over its colliders. The block under where the bed used to be
    # part of the body keeps the truck balanced as it was tuned (centre of mass and inertia),
    # as a trigger on the layer that meets nothing, so it is weight only.
    ballast = {"name": "Ballast", "layer": LAYER_TAP, "components": [
        {"class": "PolygonCollider2D", "isTrigger": True, "density": 1,
         "points": [[-2.3, 0.15], [0.45, 0.15], [0.45, 0.6], [-2.3, 0.6]]}]}
    return [bed, wedge, ballast]


def tool_component():
    return {"class": "HingeController2D", "hingeJointObject": "@ROOT/Body/Bed", "hingeMotorForce": BED_SPEED,
            "bedCollider": "@ROOT/Body/Bed/TailGate", "innerCollider": "@ROOT/Body/BedWedge"}


ARROW_ORANGE = "#ff8a1f"


def edge_arrow():
    """The arrow at the edge of the screen that points a loaded truck to its job site: an
    ArrowIndicator keeps it at the right or left edge of the view, and its animation shows it
    pointing that way for a few seconds when the bed fires "right" or "left"."""
    head = [(0.2, 0.9), (1.1, 0), (0.2, -0.9)]
    shaft = [(-0.9, 0.38), (0.25, 0.38), (0.25, -0.38), (-0.9, -0.38)]
    arrow = obj("Bob", children=[
        drawn("Halo", "circle", "#fff35c88", (0, 0), (2.6, 2.6), 95, outline=False),
        drawn("Shaft", "polygon", ARROW_ORANGE, points=shaft, order=96, width=0.1),
        drawn("Head", "polygon", ARROW_ORANGE, points=head, order=96, width=0.1)])
    for part in arrow["children"]:
        part["components"][0]["sortingLayer"] = "Foreground"
    return [obj("EdgeArrow", [{"class": "ArrowIndicator"}, animator("Vehicles/EdgeArrow")],
                [obj("Point", children=[arrow], active=False)])]


def edge_arrow_animation():
    # Hidden until the bed fires "right" or "left"; then the arrow points that way, bobbing
    # towards the edge, for three seconds.
    def pointing(side):
        return clip(3.0, [track("active", [[0, True]], path="Point"),
                          track("scale.x", [[0, side]], path="Point"),
                          track("position.x", [[t / 4, 0.35 * side * (i % 2)] for i, t in enumerate(range(13))],
                                path="Point/Bob")])
    write("Animations/Vehicles/EdgeArrow.json", controller(
        {"hidden": clip(0.1, [track("active", [[0, False]], path="Point")]),
         "right": pointing(1), "left": pointing(-1)},
        [state("Hidden", "hidden"), state("Right", "right"), state("Left", "left")],
        [trigger("right"), trigger("left")], "Hidden",
        [dict(on("right", "Right"), canTransitionToSelf=True), dict(on("left", "Left"), canTransitionToSelf=True),
         {"from": "Right", "to": "Hidden", "exitTime": 1}, {"from": "Left", "to": "Hidden", "exitTime": 1}]))


register("DumpTruck", kind="dumptruck", action="dt_dump", color="#ffcc1f", dark="#e0a800", tool="#ffb31f",
         drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, body_points=DUMP_BODY,
         mass=4.0 - BED_MASS, wheel_mass=0.6, radius=0.62, acceleration=100, max_speed=30,
         extras_fn=edge_arrow, animations=edge_arrow_animation)

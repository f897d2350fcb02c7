"""The garbage truck: green, with its hopper, its lifting arm at the back and the compactor.

In the body's own coordinates (the ground about 1.2 below its middle):
  Reach      a trigger behind the truck on the cans' layer: a standing can there is in reach
  Arm        a body of its own on a hinge at the hopper's back top corner (ARM_PIVOT). At rest it
             hangs behind the truck with its tip (Arm/Tip, GarbageTruck's arm) where a can
             stands; the lift's "Up" (Animations/Tools/GarbageArm.json, an event on the arm's
             HingeController2D) swings it over the top until the held can hangs upside down
             above the hopper, "Down" brings it back. No colliders: it only carries the can.
  HopperArea the DumpTruckBed trigger over the hopper: what falls in is swallowed with a puff
             (Puff) and may say a line (its gtText, set by the level)
  Crusher    the compactor's plate (Animations/Tools/GarbageCompactor.json, trigger "On")
  GarbageSensor  a trigger with GarbageTruckEvent: a site greets the garbage truck once
"""
from . import register
from ..anim import clip, controller, event, on, state, track, trigger as anim_trigger, after
from ..files import write
from ..layers import BODY as LAYER_BODY, CAN as LAYER_CAN, SENSOR as LAYER_SENSOR
from ..scene import drawn, obj, trigger

ARM_PIVOT = (-2.15, 1.45)
ARM_TIP = (-0.85, -2.05)     # from the pivot: a can stands with its middle there, 0.3 behind the truck
ARM_SWING = 190              # degrees: over the top, until the can hangs upside down over the hopper
ARM_SPEED = 200              # degrees per second: up and down well inside the lift's second


def tool(c):
    arm_bar = [(-0.12, 0.08), (0.12, -0.05), (ARM_TIP[0] + 0.12, ARM_TIP[1] + 0.1), (ARM_TIP[0] - 0.12, ARM_TIP[1] + 0.2)]
    fork = obj("Tip", children=[
        drawn("Fork", "roundedBox", "#5a5a66", (0.25, 0), (0.16, 0.9), 11, corner=0.06),
        drawn("Prong", "roundedBox", "#5a5a66", (0.05, 0.35), (0.45, 0.14), 11, corner=0.05)],
        position=list(ARM_TIP))
    arm = obj("Arm", [
        {"class": "Rigidbody2D", "mass": 0.3, "angularDamping": 0.5},
        {"class": "HingeJoint2D", "connectedBody": "@ROOT/Body", "anchor": [0, 0], "useMotor": True,
         "motorSpeed": ARM_SPEED, "maxMotorTorque": 80, "useLimits": True, "lowerAngle": -ARM_SWING,
         "upperAngle": 0},
        {"class": "HingeJointFix"},
        {"class": "HingeController2D", "hingeJointObject": "@ROOT/Body/Arm", "hingeMotorForce": -ARM_SPEED},
        {"class": "Animator", "controller": "Animations/Tools/GarbageArm.json"}],
        [drawn("Bar", "polygon", "#3f9a4a", points=arm_bar, order=11),
         drawn("Joint", "circle", "#5a5a66", (0, 0), (0.34, 0.34), 12), fork],
        position=list(ARM_PIVOT), layer=LAYER_BODY)
    crusher = obj("Crusher", [{"class": "Animator", "controller": "Animations/Tools/GarbageCompactor.json"}], [
        drawn("Plate", "roundedBox", "#5a5a66", (0, 0), (2.3, 0.22), 9, corner=0.08),
        drawn("Rod", "box", "#8a8a96", (0, 0.35), (0.16, 0.5), 8, outline=False)], position=[-0.95, 1.35])
    puff = obj("Puff", [{"class": "ParticleEmitter", "rate": 60, "maxParticles": 60, "lifetimeMin": 0.5,
                         "lifetimeMax": 0.9, "speedMin": 1, "speedMax": 2.5, "direction": 90, "spread": 120,
                         "spawnRadius": 0.8, "gravityScale": -0.1, "damping": 2, "startSize": 0.35,
                         "endSize": 0.9, "startColor": "#d8d0c0dd", "endColor": "#d8d0c000",
                         "orderInLayer": 24}], position=[-0.95, 1.7], active=False)
    return [drawn("Hopper", "roundedBox", c["tool"], (-0.95, 0.8), (2.7, 1.55), 8, corner=0.25),
            drawn("Stripe", "box", "#ffffff", (-0.95, 0.55), (2.7, 0.16), 9, outline=False),
            drawn("Door", "roundedBox", c["dark"], (-2.15, 0.75), (0.3, 1.3), 9, corner=0.1),
            drawn("Recycle", "circle", "#ffffff", (-0.95, 1.05), (0.5, 0.5), 9),
            drawn("RecycleIn", "circle", c["tool"], (-0.95, 1.05), (0.28, 0.28), 10, outline=False),
            crusher, puff, arm,
            obj("Reach", [trigger((2.2, 1.8), (ARM_PIVOT[0] + ARM_TIP[0], ARM_PIVOT[1] + ARM_TIP[1]))],
                layer=LAYER_CAN),
            obj("HopperArea", [trigger((2.5, 1.1), (-0.95, 1.25)),
                           {"class": "DumpTruckBed", "dt": "@ROOT/Body", "vehicle": "@ROOT/Body"}],
                layer=LAYER_BODY),
            obj("GarbageSensor", [trigger((4.6, 2.2), (0, 0.6)), {"class": "GarbageTruckEvent"}],
                layer=LAYER_SENSOR)]


def tool_component():
    return {"class": "GarbageTruck", "arm": "@ROOT/Body/Arm/Tip", "garbagePuff": "@ROOT/Body/Puff",
            "compactor": "@ROOT/Body/Crusher"}


def animations():
    # The arm's two states only switch its hinge's motor (the hinge does the moving); entering
    # a state calls its event at once.
    write("Animations/Tools/GarbageArm.json", controller(
        {"rest": clip(0.1, [], [event(0, "DeactivateMotor")]), "up": clip(0.1, [], [event(0, "ActivateMotor")])},
        [state("Rest", "rest"), state("Raised", "up")],
        [anim_trigger("Up"), anim_trigger("Down")], default="Rest",
        transitions=[on("Up", "Raised"), on("Down", "Rest")]))
    # The compactor's plate goes down into the hopper and back up.
    write("Animations/Tools/GarbageCompactor.json", controller(
        {"idle": clip(0.1, [track("position.y", [[0, 1.35]])]),
         "crush": clip(1.2, [track("position.y", [[0, 1.35], [0.4, 0.55], [0.8, 0.55], [1.2, 1.35]])])},
        [state("Idle", "idle"), state("Crush", "crush")],
        [anim_trigger("On")], default="Idle",
        transitions=[on("On", "Crush"), after("Crush", "Idle")]))


register("GarbageTruck", animations=animations, kind="garbagetruck", action="gt_crush", color="#4cc25a",
         dark="#2f9a3e", tool="#63d46f", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component,
         car={"AddOnObj": "@ROOT/Body/Arm"}, mass=4.2, wheel_mass=0.6, radius=0.62, acceleration=100,
         max_speed=28)

"""The fire truck: red with a white ladder, its tank, hose reel and water cannon, its siren.

In the body's own coordinates (the ground about 1.2 below its middle):
  Hose     at the cannon's mouth, off until the hose is on: the water's ParticleEmitter (drops
           that hit the ground and the clearing targets on layer 0 and the fires on their own
           layer; the site areas' triggers let them through) and the hose's sound
  Ladder   a body of its own on a hinge at its foot (LADDER_PIVOT), lying along the top; the
           button's "Up" and "Down" (Animations/Tools/FireLadder.json: events on its
           HingeController2D) raise it to LADDER_UP degrees and lay it down. Its trigger along
           its length is the FireTruckLadder: an item it touches rides down on its Seat, and the
           rescue lays the ladder down at once (onRescued: CloseLadder). Rails: its solid part
  SirenLights  the siren's lights (Animations/Tools/FireLights.json, "On" / "Off"); Siren: the
           siren's sound, on while the siren is; the siren button sits above the action button
"""
from . import register
from ..anim import clip, controller, event, on, state, track, trigger as anim_trigger
from ..files import write
from ..layers import BODY as LAYER_BODY, FIRE as LAYER_FIRE
from ..palette import OUTLINE
from ..scene import audio, drawn, obj, ui_shape

LADDER_PIVOT = (-2.1, 1.75)
LADDER_LENGTH = 4.5
LADDER_UP = 80          # degrees
LADDER_SPEED = 70       # degrees per second
CANNON = (0.45, 1.7)    # the cannon's foot, on the tank's front top
CANNON_ANGLE = 42       # degrees above the way the truck faces


def ladder():
    rails = [drawn("RailL", "roundedBox", "#ffffff", (LADDER_LENGTH / 2, -0.13), (LADDER_LENGTH, 0.1), 13, corner=0.05),
             drawn("RailR", "roundedBox", "#ffffff", (LADDER_LENGTH / 2, 0.13), (LADDER_LENGTH, 0.1), 13, corner=0.05)]
    rungs = [drawn(f"Rung{i}", "box", "#ffffff", (0.25 + i * 0.5, 0), (0.08, 0.3), 14, outline=False)
             for i in range(9)]
    return obj("Ladder", [
        {"class": "Rigidbody2D", "mass": 0.4, "angularDamping": 0.5},
        {"class": "BoxCollider2D", "isTrigger": True, "size": [LADDER_LENGTH, 0.9], "offset": [LADDER_LENGTH / 2, 0],
         "density": 0},
        {"class": "HingeJoint2D", "connectedBody": "@ROOT/Body", "anchor": [0, 0], "useMotor": True,
         "motorSpeed": -LADDER_SPEED, "maxMotorTorque": 60, "useLimits": True, "lowerAngle": 0,
         "upperAngle": LADDER_UP},
        {"class": "HingeJointFix"},
        {"class": "HingeController2D", "hingeJointObject": "@ROOT/Body/Ladder", "hingeMotorForce": LADDER_SPEED},
        {"class": "Animator", "controller": "Animations/Tools/FireLadder.json"},
        {"class": "FireTruckLadder", "ladderCollider": "@ROOT/Body/Ladder/Rails", "destination": "@ROOT/Body/Ladder/Seat",
         "onRescued": [{"target": "@ROOT/Body", "class": "FireTruck", "call": "CloseLadder"}]}],
        rails + rungs + [
            obj("Rails", [{"class": "BoxCollider2D", "enabled": False, "size": [LADDER_LENGTH, 0.3],
                           "offset": [LADDER_LENGTH / 2, 0], "friction": 0.6}], layer=LAYER_BODY),
            obj("Seat", position=[LADDER_LENGTH - 0.4, 0.4])],
        position=list(LADDER_PIVOT), layer=LAYER_BODY)


def hose():
    water = {"class": "ParticleEmitter", "rate": 90, "maxParticles": 260, "lifetimeMin": 1.6, "lifetimeMax": 2.0,
             "speedMin": 9.5, "speedMax": 14, "direction": CANNON_ANGLE, "spread": 22, "spawnRadius": 0.05,
             "gravityScale": 1, "damping": 0.1, "startSize": 0.24, "endSize": 0.36, "startColor": "#6fd0ffee",
             "endColor": "#d6f4ffaa", "collisions": True, "collisionLayers": [0, LAYER_FIRE],
             "collideWithTriggers": False, "onHit": "Die", "orderInLayer": 25}
    return obj("Hose", [water, audio("Audio/Vehicles/firetruck_hose.ogg", volume=0.6, loop=True, play=True)],
               position=[CANNON[0] + 0.55, CANNON[1] + 0.5], active=False)


def tool(c):
    beacon = obj("SirenLights", [{"class": "Animator", "controller": "Animations/Tools/FireLights.json"}], [
        drawn("Base", "roundedBox", "#5ec8ff", (0, 0), (0.6, 0.22), 12, corner=0.1),
        drawn("Glow", "circle", "#ff3b3b", (0, 0.12), (0.5, 0.5), 13, outline=False, active=False),
        drawn("GlowBlue", "circle", "#3b8bff", (0, 0.12), (0.5, 0.5), 13, outline=False, active=False)],
        position=[1.35, 1.62])
    cannon = drawn("Cannon", "roundedBox", "#c0c0c8", (0.35, 0), (0.85, 0.24), 11, corner=0.1, position=list(CANNON),
                   rotation=CANNON_ANGLE)
    return [drawn("Tank", "roundedBox", c["tool"], (-1.0, 0.8), (2.7, 1.3), 8, corner=0.2),
            drawn("Stripe", "box", "#ffffff", (-1.0, 0.55), (2.7, 0.14), 9, outline=False),
            drawn("Reel", "circle", "#ffd23f", (-1.0, 0.95), (0.55, 0.55), 9),
            drawn("LadderRest", "roundedBox", "#8a8a96", (-1.9, 1.55), (0.3, 0.3), 10, corner=0.06),
            cannon, hose(), ladder(), beacon,
            obj("Siren", [audio("Audio/Vehicles/firetruck_siren.ogg", volume=0.5, loop=True, play=True)],
                active=False)]


def tool_component():
    return {"class": "FireTruck", "FireHose": "@ROOT/Body/Hose", "lights": "@ROOT/Body/SirenLights",
            "ladderAnim": "@ROOT/Body/Ladder", "ladder": "@ROOT/Body/Ladder", "sirenSFX": "@ROOT/Body/Siren"}


def siren_button(c):
    """A round button above the action button: the siren and its lights, on and off."""
    light = [ui_shape("Dome", (0.5, 0.5), (0.5, 0.5), (0, 8), (70, 56), "#ff3b3b", 28, (OUTLINE, 5)),
             ui_shape("Foot", (0.5, 0.5), (0.5, 0.5), (0, -30), (90, 22), "#5a5a66", 8, (OUTLINE, 4)),
             ui_shape("RayL", (0.5, 0.5), (0.5, 0.5), (-52, 22), (26, 10), "#ffd23f", 5, rotation=20),
             ui_shape("RayR", (0.5, 0.5), (0.5, 0.5), (52, 22), (26, 10), "#ffd23f", 5, rotation=-20)]
    return [{"name": "SirenButton", "components": [
        {"class": "UIRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-115, 300], "sizeDelta": [140, 140]},
        {"class": "UIImage", "color": "#ffffff", "cornerRadius": 70, "outlineColor": OUTLINE, "outlineWidth": 7},
        {"class": "UIButton", "onClick": [{"target": "@ROOT/Body", "class": "FireTruck", "call": "SirenButton"}]}],
        "children": light}]


def animations():
    # The ladder's states only switch its hinge's motor (the hinge does the moving).
    write("Animations/Tools/FireLadder.json", controller(
        {"down": clip(0.1, [], [event(0, "DeactivateMotor")]), "up": clip(0.1, [], [event(0, "ActivateMotor")])},
        [state("Down", "down"), state("Up", "up")],
        [anim_trigger("Up"), anim_trigger("Down")], default="Down",
        transitions=[on("Up", "Up"), on("Down", "Down")]))
    # The siren's lights: off, or red and blue in turn.
    write("Animations/Tools/FireLights.json", controller(
        {"off": clip(0.1, [track("active", [[0, False]], "Glow"), track("active", [[0, False]], "GlowBlue")]),
         "flash": clip(0.5, [track("active", [[0, True], [0.25, False]], "Glow"),
                             track("active", [[0, False], [0.25, True]], "GlowBlue")])},
        [state("Off", "off"), state("Flashing", "flash", loop=True)],
        [anim_trigger("On"), anim_trigger("Off")], default="Off",
        transitions=[on("On", "Flashing"), on("Off", "Off")]))


register("FireTruck", animations=animations, kind="firetruck", action="ft_hose", color="#e8413a", dark="#b82a24",
         tool="#f25a52", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component,
         sounds={"vehicle_action": "Audio/Vehicles/firetruck_ladder.ogg"},  # its button's sound: the ladder
         extra_controls=siren_button, mass=4.4, wheel_mass=0.6, radius=0.62, acceleration=100, max_speed=30)

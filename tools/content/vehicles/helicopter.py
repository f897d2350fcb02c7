"""The helicopter: sky blue, flying (no wheels, no gravity), with its hook on a cable.

Flight: two sliders that spring back to rest, along the bottom left (Helicopter's
SmartMoveHorizontal) and upright at the bottom right (SmartMove, height); their values are the
forces (N) on the 3 kg body, whose damping sets the speed they reach. Let go, it hovers still.

Below the body, in its own coordinates (the skids' underside at -0.62):
  Skids          the skids' solid box: Helicopter's heliCollider (a trigger while a load hangs)
  Stand          a small solid box under the skids, on while a load hangs (pickupCollider)
  Hook           the hook's trigger at the cable's end (HelicopterPickUp): a load hangs with its
                 middle here, so loads up to about 3 units tall hang clear of the skids
  LandingSensor  HelicopterPutDown: from the skids down past the lowest hanging load, so it
                 crosses the ground line whether the skids or a load come down on it
  Dust           HelicopterFX: dust while the skids are near the ground
The rotors turn (Animations/Vehicles/HelicopterRotor.json)."""
from . import register
from .rig import slider
from ..anim import clip, controller, state, track
from ..files import write
from ..layers import BODY as LAYER_BODY
from ..scene import drawn, obj, trigger

FORCE = 30        # the sliders' reach, N; with the body's damping about 10 units per second
HOOK = (0.3, -2.4)
SKIDS_BOTTOM = -0.62


def tool(c):
    tail = [(-0.6, 0.75), (-3.2, 1.05), (-3.2, 1.35), (-0.6, 1.45)]
    rotor = obj("Rotor", [{"class": "Animator", "controller": "Animations/Vehicles/HelicopterRotor.json"}], [
        drawn("Blades", "roundedBox", "#5a5a66", (0, 0), (4.6, 0.14), 9, corner=0.07),
        drawn("Cap", "circle", "#8a8a96", (0, 0), (0.3, 0.3), 10)], position=[0.3, 2.1])
    tail_rotor = obj("TailRotor", [{"class": "Animator", "controller": "Animations/Vehicles/HelicopterRotor.json"}], [
        drawn("Disc", "circle", "#d9d9e0", (0, 0), (0.6, 0.6), 8),
        drawn("Blade", "roundedBox", "#5a5a66", (0, 0), (0.12, 0.7), 9, corner=0.05)], position=[-3.2, 1.2])
    hook = obj("Hook", [
        {"class": "CircleCollider2D", "isTrigger": True, "radius": 0.55, "density": 0},
        {"class": "HelicopterPickUp", "pickupCollider": "@ROOT/Body/Stand", "heliCollider": "@ROOT/Body/Skids",
         "vertControls": "@ROOT/Controls/VertSlider", "horzControls": "@ROOT/Controls/DriveSlider"}],
        [drawn("Ring", "circle", "#ffd23f", (0, 0.1), (0.36, 0.36), 7),
         drawn("Claw", "polygon", "#ffd23f", points=[(-0.2, 0), (0.2, 0), (0.05, -0.3), (-0.05, -0.3)], order=7)],
        position=list(HOOK), layer=LAYER_BODY)
    cable_len = SKIDS_BOTTOM + 0.1 - HOOK[1]
    sensor_top, sensor_bottom = -0.45, -4.0
    return [drawn("Tail", "polygon", c["color"], points=tail, order=7), tail_rotor,
            drawn("Mast", "box", "#5a5a66", (0.3, 1.9), (0.18, 0.4), 7), rotor,
            drawn("SkidL", "roundedBox", "#5a5a66", (0.3, -0.55), (3.0, 0.14), 6, corner=0.07),
            drawn("SkidStrut1", "box", "#5a5a66", (-0.5, -0.3), (0.1, 0.45), 6, outline=False),
            drawn("SkidStrut2", "box", "#5a5a66", (1.1, -0.3), (0.1, 0.45), 6, outline=False),
            drawn("Cable", "box", "#2b2233", (HOOK[0], HOOK[1] + cable_len / 2 + 0.2), (0.06, cable_len), 5,
                  outline=False),
            obj("Skids", [{"class": "BoxCollider2D", "size": [3.0, 0.3], "offset": [0.3, -0.47], "friction": 0.6}],
                layer=LAYER_BODY),
            obj("Stand", [{"class": "BoxCollider2D", "size": [1.0, 0.3], "offset": [0.3, -0.8], "density": 0}],
                layer=LAYER_BODY, active=False),
            hook,
            obj("LandingSensor", [
                trigger((1.8, sensor_top - sensor_bottom), (HOOK[0], (sensor_top + sensor_bottom) / 2)),
                {"class": "HelicopterPutDown", "pickUp": "@ROOT/Body/Hook"}], layer=LAYER_BODY),
            obj("Dust", [
                trigger((3.4, 2.0), (0, -1.0)),
                {"class": "ParticleEmitter", "playOnEnable": False, "rate": 24, "maxParticles": 60,
                 "lifetimeMin": 0.5, "lifetimeMax": 0.9, "speedMin": 1.5, "speedMax": 3.5, "direction": 90,
                 "spread": 160, "spawnRadius": 1.2, "gravityScale": -0.05, "damping": 1.5, "startSize": 0.3,
                 "endSize": 0.8, "startColor": "#c8b08acc", "endColor": "#c8b08a00", "orderInLayer": 19},
                {"class": "HelicopterFX"}], position=[0.3, SKIDS_BOTTOM], layer=LAYER_BODY)]


def tool_component():
    return {"class": "Helicopter", "maxSpeed": 12, "hPickUp": "@ROOT/Body/Hook",
            "hPutDown": "@ROOT/Body/LandingSensor"}


def controls(c):
    """Forward and back along the bottom left, up and down at the bottom right."""
    side = slider("DriveSlider", c["color"], ("Helicopter", "SmartMoveHorizontal"), -FORCE, FORCE)
    up = slider("VertSlider", c["color"], ("Helicopter", "SmartMove"), -FORCE, FORCE, vertical=True,
                rect={"class": "UIRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                      "anchoredPosition": [-80, 60], "sizeDelta": [190, 560]})
    return {"name": "Controls", "components": [{"class": "Canvas", "sortingOrder": 10}], "children": [side, up]}


def animations():
    # The blades seen from the side: they sweep narrow and wide, fast.
    write("Animations/Vehicles/HelicopterRotor.json", controller(
        {"spin": clip(0.16, [track("scale.x", [[0, 1], [0.08, 0.12], [0.16, 1]])])},
        [state("Spin", "spin", loop=True)]))


register("Helicopter", animations=animations, kind="helicopter", action="dt_dump", color="#5ec8ff", dark="#2fa4e0",
         tool="#5ec8ff", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, controls_fn=controls,
         mass=3.0, damping=1.0, wheel_mass=0.5, radius=0.5, acceleration=100, max_speed=30, heli=True)

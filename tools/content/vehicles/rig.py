"""The rig every vehicle template is built on: the body with its cab and face, two sprung
wheels, camera focus, job-site sensor, tap area, sound players, the mud and water overlays,
the drive slider and the action button with its ten icons. What differs per kind (colours,
masses, drive settings, the tool's drawing and component) is in the kind's own module."""
import math

from ..layers import BODY as LAYER_BODY, SENSOR as LAYER_SENSOR, TAP as LAYER_TAP, WHEEL as LAYER_WHEEL
from ..palette import BOLT, CHASSIS, EYE, GLASS, HUB, OUTLINE, PUPIL, TYRE
from ..files import rooted, write
from ..scene import blob, drawn, ui_shape

ACTIONS = ["dt_dump", "all_wash", "gt_crush", "gt_lift", "bz_push", "c_swing", "tt_attach", "cm_pour",
           "ft_hose", "ft_ladder"]
STATES = ["vehicle_running", "vehicle_driving", "vehicle_braking", "vehicle_crash", "vehicle_crash_mud",
          "vehicle_crash_water", "vehicle_action", "vehicle_wipe", "vehicle_fill_water", "vehicle_fill_sand",
          "vehicle_use_compactor", "vehicle_beep", "vehicle_cutter_loop", "vehicle_cut", "vehicle_pour",
          "vehicle_rotate", "vehicle_flying"]


def face(cab_x, cab_y, order):
    """Big eyes on the windscreen and a wide smile below them: the friendly cab."""
    kids = []
    for i, dx in enumerate((-0.27, 0.27)):
        kids.append(drawn(f"Eye{i}", "circle", EYE, (cab_x + dx, cab_y + 0.08), (0.42, 0.42), order + 1))
        kids.append(drawn(f"Pupil{i}", "circle", PUPIL, (cab_x + dx + 0.06, cab_y + 0.05), (0.2, 0.2), order + 2,
                          outline=False))
        kids.append(drawn(f"Shine{i}", "circle", EYE, (cab_x + dx + 0.1, cab_y + 0.11), (0.07, 0.07), order + 3,
                          outline=False))
    smile = []
    cy = cab_y - 0.62
    for k in range(11):
        a = math.radians(195 + k * 15)
        smile.append((cab_x + 0.36 * math.cos(a), cy + 0.26 * math.sin(a)))
    for k in range(10, -1, -1):
        a = math.radians(195 + k * 15)
        smile.append((cab_x + 0.27 * math.cos(a), cy + 0.15 * math.sin(a)))
    kids.append(drawn("Smile", "polygon", PUPIL, points=smile, order=order + 1, outline=False))
    kids.append(drawn("CheekL", "circle", "#ff9eaa", (cab_x - 0.5, cab_y - 0.55), (0.2, 0.2), order + 1,
                      outline=False))
    kids.append(drawn("CheekR", "circle", "#ff9eaa", (cab_x + 0.5, cab_y - 0.55), (0.2, 0.2), order + 1,
                      outline=False))
    return kids


def wheel(name, x, y, radius, mass, friction, dust):
    tyre = drawn("Tyre", "circle", TYRE, size=(2 * radius, 2 * radius), order=20)
    hub = drawn("Hub", "circle", HUB, size=(radius, radius), order=21)
    bolt = drawn("Bolt", "circle", BOLT, (radius * 0.28, 0), (radius * 0.22, radius * 0.22), 22, outline=False)
    fx = []
    for i, (col, ground) in enumerate(((dust[0], "Dirt"), (dust[1], "Asphault"), (dust[2], "Concrete"))):
        fx.append({"name": f"Dust{ground}", "active": False, "position": [-radius * 0.6, -radius * 0.8],
                   "components": [{"class": "ParticleEmitter", "playOnEnable": False, "rate": 8,
                                   "maxParticles": 40, "lifetimeMin": 0.4, "lifetimeMax": 0.8, "speedMin": 1,
                                   "speedMax": 2.5, "direction": 150, "spread": 50, "gravityScale": -0.05,
                                   "damping": 1.5, "startSize": 0.25, "endSize": 0.6,
                                   "startColor": col + "cc", "endColor": col + "00", "orderInLayer": 19}]})
    w = {"name": name, "layer": LAYER_WHEEL,
         "components": [
             {"class": "Rigidbody2D", "mass": mass, "angularDamping": 0.05},
             {"class": "CircleCollider2D", "radius": radius, "friction": friction, "density": 1},
             {"class": "HingeJoint2D"},
             {"class": "Wheel2D", "vehicleFX": [f"@ROOT/Body/{name}Pivot/{name}/{f['name']}" for f in fx],
              "displayFX": f"@ROOT/Body/{name}Pivot/{name}/{fx[0]['name']}"}],
         "children": [tyre, hub, bolt] + fx}
    pivot = {"name": f"{name}Pivot", "position": [x, y], "layer": LAYER_WHEEL,
             "components": [
                 {"class": "Rigidbody2D", "mass": mass * 0.8, "angularDamping": 0.5},
                 {"class": "SliderJoint2D", "angle": 90},
                 {"class": "SpringJoint2D", "frequency": 5, "dampingRatio": 0.8}],
             "children": [w]}
    return pivot


def icon(kind, active):
    """One action icon, drawn from rounded boxes inside the 200 x 200 button."""
    W, D = "#ffffff", OUTLINE
    ol = (D, 5)
    parts = []
    if kind == "dt_dump":
        parts = [ui_shape("Bed", (0.5, 0.5), (0.5, 0.5), (-5, 10), (110, 55), "#ffd23f", 10, ol, rotation=25),
                 blob("Rock1", (40, -30), (30, 30), "#a0785a"), blob("Rock2", (62, -45), (24, 24), "#8c6a4f"),
                 blob("Rock3", (30, -55), (22, 22), "#b58a68")]
    elif kind == "all_wash":
        parts = [ui_shape("Wiper", (0.5, 0.5), (0.5, 0.5), (0, -10), (16, 120), D, 8, rotation=-35),
                 blob("Drop1", (-40, 35), (40, 52), "#5ec8ff"), blob("Drop2", (35, 40), (30, 40), "#5ec8ff"),
                 blob("Mud", (30, -40), (46, 34), "#8c5a32")]
    elif kind == "gt_crush":
        parts = [ui_shape("Top", (0.5, 0.5), (0.5, 0.5), (0, 40), (110, 30), "#7ed957", 8, ol),
                 ui_shape("Bottom", (0.5, 0.5), (0.5, 0.5), (0, -40), (110, 30), "#7ed957", 8, ol),
                 blob("Bag", (0, 0), (70, 40), "#4a4a55")]
    elif kind == "gt_lift":
        parts = [ui_shape("Can", (0.5, 0.5), (0.5, 0.5), (0, -30), (60, 70), "#7ed957", 10, ol),
                 ui_shape("Stem", (0.5, 0.5), (0.5, 0.5), (0, 35), (18, 50), W, 6, ol),
                 ui_shape("HeadL", (0.5, 0.5), (0.5, 0.5), (-14, 58), (16, 46), W, 6, ol, rotation=-45),
                 ui_shape("HeadR", (0.5, 0.5), (0.5, 0.5), (14, 58), (16, 46), W, 6, ol, rotation=45)]
    elif kind == "bz_push":
        parts = [ui_shape("Blade", (0.5, 0.5), (0.5, 0.5), (20, 0), (36, 120), "#ff8c2a", 10, ol),
                 ui_shape("Arm", (0.5, 0.5), (0.5, 0.5), (-25, 0), (70, 20), "#5a5a66", 6, ol),
                 ui_shape("Lift", (0.5, 0.5), (0.5, 0.5), (-40, 0), (14, 80), W, 6, ol)]
    elif kind == "c_swing":
        parts = [ui_shape("Chain", (0.5, 0.5), (0.5, 0.5), (-15, 30), (10, 90), D, 4, rotation=25),
                 blob("Ball", (20, -30), (70, 70), "#5a5a66")]
    elif kind == "tt_attach":
        parts = [ui_shape("Rope", (0.5, 0.5), (0.5, 0.5), (0, 40), (12, 70), D, 4),
                 ui_shape("Hook", (0.5, 0.5), (0.5, 0.5), (0, -20), (70, 70), "#00000000", 35, (W, 14)),
                 ui_shape("Gap", (0.5, 0.5), (0.5, 0.5), (26, 2), (30, 30), "#2d7dd2", 8)]
    elif kind == "cm_pour":
        parts = [blob("Drum", (-15, 20), (110, 80), "#e8e8f0"),
                 ui_shape("Stripe", (0.5, 0.5), (0.5, 0.5), (-15, 20), (14, 80), "#ff8c2a", 4, rotation=20),
                 ui_shape("Pour", (0.5, 0.5), (0.5, 0.5), (45, -35), (22, 60), "#9a9aa6", 10)]
    elif kind == "ft_hose":
        parts = [ui_shape("Nozzle", (0.5, 0.5), (0.5, 0.5), (-40, -30), (70, 26), "#c0c0c8", 10, ol, rotation=30),
                 blob("W1", (10, 5), (28, 28), "#5ec8ff"), blob("W2", (40, 25), (22, 22), "#5ec8ff"),
                 blob("W3", (62, 48), (16, 16), "#5ec8ff")]
    elif kind == "ft_ladder":
        parts = [ui_shape("RailL", (0.5, 0.5), (0.5, 0.5), (-28, 0), (14, 140), W, 6, ol),
                 ui_shape("RailR", (0.5, 0.5), (0.5, 0.5), (28, 0), (14, 140), W, 6, ol)]
        for i, y in enumerate((-45, -15, 15, 45)):
            parts.append(ui_shape(f"Rung{i}", (0.5, 0.5), (0.5, 0.5), (0, y), (60, 10), W, 4))
    o = ui_shape(f"Icon_{kind}", (0, 0), (1, 1), (0, 0), (0, 0), "#00000000", children=parts, active=active)
    return o


def overlay(name, mud):
    """A screen overlay (mud splats or water drops) with its wiper."""
    splats = []
    if mud:
        spots = [((-650, 300), (420, 300)), ((520, 330), (380, 260)), ((-200, -120), (300, 220)),
                 ((700, -250), (260, 200)), ((-760, -300), (240, 200)), ((120, 380), (200, 150)),
                 ((250, 60), (150, 120)), ((-420, 80), (120, 100))]
        for i, (p, s) in enumerate(spots):
            splats.append(blob(f"Splat{i}", p, s, "#7a4a25e6" if i % 2 == 0 else "#8c5a32dd"))
            splats.append(blob(f"Drip{i}", (p[0] + s[0] * 0.2, p[1] - s[1] * 0.55), (s[0] * 0.18, s[1] * 0.5),
                               "#7a4a25cc"))
    else:
        spots = [((-600, 250), (170, 210)), ((450, 300), (140, 180)), ((-150, -100), (120, 150)),
                 ((650, -200), (160, 200)), ((-700, -280), (110, 140)), ((100, 350), (90, 120)),
                 ((300, 0), (130, 160)), ((-380, 120), (80, 100))]
        for i, (p, s) in enumerate(spots):
            splats.append(blob(f"Drop{i}", p, s, "#7fd4ff99"))
            splats.append(blob(f"Shine{i}", (p[0] - s[0] * 0.2, p[1] + s[1] * 0.2), (s[0] * 0.25, s[1] * 0.25),
                               "#ffffffcc"))
    tint = ui_shape("Tint", (0, 0), (1, 1), (0, 0), (0, 0), "#5a3a1a33" if mud else "#4fb6ff33")
    spl = {"name": "Splats", "components": [
        {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"class": "UIPanelGroup", "blocksTouches": False}], "children": [tint] + splats}
    wiper = {"name": "Wiper", "active": False, "components": [
        {"class": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, -40], "sizeDelta": [40, 1250]},
        {"class": "UIImage", "color": OUTLINE, "cornerRadius": 20, "raycastTarget": False}],
        "children": [ui_shape("Blade", (0, 0), (1, 1), (0, 0), (-16, -40), "#6a6a78", 10)]}
    return {"name": name, "active": False, "components": [
        {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"class": "UIPanelGroup", "blocksTouches": False},
        {"class": "Animator", "controller": "Animations/Vehicles/ScreenWipe.json"},
        {"class": "VFXCanvas", "vfx": f"@ROOT/Screen/{name}", "anim": f"@ROOT/Screen/{name}",
         "action": "@ROOT/Controls/ActionButton", "actionGT": "@ROOT/Controls/ActionButton",
         "actionBZ": "@ROOT/Controls/ActionButton", "actionCr": "@ROOT/Controls/ActionButton",
         "actionTt": "@ROOT/Controls/ActionButton", "actionCm": "@ROOT/Controls/ActionButton",
         "actionFt": "@ROOT/Controls/ActionButton"},
        # Shaking the device wipes it too (the S key or a gamepad's Y on a computer).
        {"class": "Shake", "vehicle": "@ROOT/Body"}],
        "children": [spl, wiper]}


def slider(name, knob, on_change, lo=-1, hi=1, vertical=False, rect=None):
    """A control slider that springs back to rest when let go between its ends (GearSlider):
    the drive slider along the bottom left, or an upright one (`vertical`). `on_change` is
    (class, operation) on the body, called with the value (lo..hi)."""
    path = f"@ROOT/Controls/{name}"
    if rect is None:
        rect = {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "anchoredPosition": [70, 60], "sizeDelta": [620, 190]}
    ui = {"class": "UISlider", "minValue": lo, "maxValue": hi, "value": 0, "handleRect": f"{path}/Track/Handle",
          "onValueChanged": [{"target": "@ROOT/Body", "class": on_change[0], "call": on_change[1]}],
          "onRelease": [{"target": path, "class": "GearSlider", "call": "SnapBack"}]}
    if vertical:
        ui["direction"] = "bottomToTop"
        groove = ui_shape("Groove", (0.5, 0), (0.5, 1), (0, 0), (70, 0), "#ffffffcc", 35, (OUTLINE, 6))
        ends = [ui_shape("Back", (0.5, 0), (0.5, 0), (0, 60), (50, 50), "#ff6b6b", 25, (OUTLINE, 5)),
                ui_shape("Forward", (0.5, 1), (0.5, 1), (0, -60), (60, 60), "#7ed957", 30, (OUTLINE, 5))]
        track = {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -190]}
        handle = {"class": "UIRect", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 190]}
    else:
        groove = ui_shape("Groove", (0, 0.5), (1, 0.5), (0, 0), (0, 70), "#ffffffcc", 35, (OUTLINE, 6))
        ends = [ui_shape("Back", (0, 0.5), (0, 0.5), (60, 0), (50, 50), "#ff6b6b", 25, (OUTLINE, 5)),
                ui_shape("Forward", (1, 0.5), (1, 0.5), (-60, 0), (60, 60), "#7ed957", 30, (OUTLINE, 5))]
        track = {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-190, 0]}
        handle = {"class": "UIRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "sizeDelta": [190, 0]}
    return {"name": name, "components": [rect, {"class": "UIImage", "color": "#ffffff00"}, ui, {"class": "GearSlider"}],
            "children": [
                groove, *ends,
                {"name": "Track", "components": [track],
                 "children": [{"name": "Handle", "components": [
                     handle,
                     {"class": "UIImage", "color": knob, "cornerRadius": 95, "outlineColor": OUTLINE,
                      "outlineWidth": 8}],
                     "children": [ui_shape("Wheel", (0.5, 0.5), (0.5, 0.5), (0, 0), (90, 90), TYRE, 45),
                                  ui_shape("Hub", (0.5, 0.5), (0.5, 0.5), (0, 0), (40, 40), HUB, 20)]}]}]}


def controls(kind, own_action, color, heli):
    slider_obj = slider("DriveSlider", color, ("CarController2D", "smartMoveDirection"))
    icons = [icon(a, a == own_action) for a in ACTIONS]
    light = ui_shape("Light", (0, 0), (1, 1), (0, 0), (36, 36), "#7dff6a", 118, raycast=False)
    button = {"name": "ActionButton", "components": [
        {"class": "UIRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-80, 60], "sizeDelta": [200, 200]},
        {"class": "UIImage", "color": "#ffffff", "cornerRadius": 100, "outlineColor": OUTLINE, "outlineWidth": 8},
        {"class": "UIButton", "onClick": [{"target": "@ROOT/Controls/ActionButton", "class": "ActionButton",
                                           "call": "PreformAction", "arg": False}]},
        {"class": "Animator", "controller": "Animations/Vehicles/ActionButtonLight.json"},
        {"class": "ActionButton", "initialState": own_action, "playerVehicle": "@ROOT/Body",
         "stateIcons": [f"@ROOT/Controls/ActionButton/Icon_{a}" for a in ACTIONS]}],
        "children": [light] + icons}
    kids = [slider_obj, button]
    return {"name": "Controls", "components": [{"class": "Canvas", "sortingOrder": 10}], "children": kids}


def sounds(kind, own_clips=None):
    own = {"running": f"Audio/Vehicles/{kind}_running.ogg", "driving": f"Audio/Vehicles/{kind}_driving.ogg",
           "action": f"Audio/Vehicles/{kind}_action.ogg"}
    table = {
        "vehicle_running": own["running"], "vehicle_driving": own["driving"],
        "vehicle_braking": "Audio/Vehicles/brake.ogg", "vehicle_crash": "Audio/Vehicles/crash.ogg",
        "vehicle_crash_mud": "Audio/Vehicles/mud.ogg", "vehicle_crash_water": "Audio/Vehicles/splash.ogg",
        "vehicle_action": own["action"], "vehicle_wipe": "Audio/Vehicles/wipe.ogg",
        "vehicle_beep": "Audio/Vehicles/beep.ogg",
    }
    if kind == "garbagetruck":
        table["vehicle_use_compactor"] = "Audio/Vehicles/garbagetruck_compactor.ogg"
    if kind == "bulldozer":
        table["vehicle_cut"] = "Audio/Vehicles/bulldozer_cut.ogg"
    if kind == "cementmixer":
        table["vehicle_pour"] = "Audio/Vehicles/cementmixer_action.ogg"
        table["vehicle_rotate"] = "Audio/Vehicles/cementmixer_running.ogg"
    if kind == "helicopter":
        table["vehicle_flying"] = own["running"]
    table.update(own_clips or {})  # a kind's own clips ("vehicle_action": its tool's sound)
    return [table.get(s) for s in STATES]


def build(name, c):
    """The template's root object of one kind (`c`: the settings its module registered)."""
    heli = c.get("heli", False)
    r = c["radius"]
    wheel_y = -0.55
    body_pts = [(-2.3, -0.35), (2.3, -0.35), (2.3, 0.55), (1.95, 1.55), (0.55, 1.55), (0.45, 0.6), (-2.3, 0.6)]
    body_pts = c.get("body_points", body_pts)
    if heli:
        body_pts = [(-0.6, -0.2), (1.2, -0.2), (1.85, 0.4), (1.6, 1.3), (0.3, 1.65), (-0.6, 1.4)]
    shapes = []
    if heli:
        shapes += [drawn("Cabin", "polygon", c["color"], points=body_pts, order=10),
                   drawn("Window", "roundedBox", GLASS, (1.05, 0.95), (0.95, 0.75), 11, corner=0.3)]
        shapes += face(1.05, 0.85, 12)
    else:
        shapes += [drawn("Chassis", "roundedBox", CHASSIS, (0, -0.1), (4.6, 0.5), 4, corner=0.2),
                   drawn("Cab", "roundedBox", c["color"], (1.35, 0.6), (1.8, 1.9), 10, corner=0.35),
                   drawn("Windscreen", "roundedBox", GLASS, (1.45, 1.05), (1.35, 0.75), 11, corner=0.22),
                   drawn("Grille", "roundedBox", c["dark"], (1.45, -0.05), (0.9, 0.22), 11, corner=0.1),
                   drawn("Headlight", "circle", "#fff6a8", (2.2, 0.25), (0.26, 0.26), 12),
                   drawn("Bumper", "roundedBox", "#8a8a96", (2.25, -0.25), (0.3, 0.3), 12, corner=0.1),
                   drawn("Beacon", "roundedBox", "#ff8c2a", (1.35, 1.62), (0.36, 0.16), 11, corner=0.08)]
        shapes += face(1.45, 1.05, 12)
    shapes += c["tool_fn"](c)

    dust = ("#b08350", "#b8b8c0", "#d8d8dc")
    kids = list(shapes)
    if not heli:
        kids.append(wheel("FrontWheel", 1.45, wheel_y, r, c["wheel_mass"], 1.0, dust))
        kids.append(wheel("BackWheel", -1.45, wheel_y, r, c["wheel_mass"], 1.0, dust))
    kids.append({"name": "CameraFocus", "tag": "Track", "position": [2.5, 1.5]})
    kids.append({"name": "Sensor", "tag": "Event", "layer": LAYER_SENSOR, "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [4.6, 2.2], "offset": [0, 0.6], "density": 0}]})
    kids.append({"name": "TapArea", "layer": LAYER_TAP, "position": [0, 0, -1], "components": [
        {"class": "BoxCollider2D", "size": [5.0, 3.0], "offset": [0, 0.4], "density": 0},
        {"class": "TapControls", "playerVehicle": "@ROOT/Body",
         "aButton": None if heli else "@ROOT/Controls/ActionButton"}]})
    kids.append({"name": "SFX", "components": [
        {"class": "VehicleSounds", "vehiclePlayer": "@ROOT/Body/SFX/Primary",
         "secondaryPlayer": "@ROOT/Body/SFX/Secondary", "vehicleSounds": sounds(c["kind"], c.get("sounds"))}],
        "children": [{"name": "Primary", "components": [{"class": "AudioSource", "volume": 0.45}]},
                     {"name": "Secondary", "components": [{"class": "AudioSource", "volume": 0.8}]}]})

    car = {"class": "CarController2D", "vehicleID": c["kind"], "isHelicopter": heli, "DriveType": c["drive"],
           "DamperSize": 0.12, "Acceleration": c["acceleration"], "MaxSpeed": c["max_speed"],
           "BrakingForce": c.get("braking", 20), "AngularVelocityControl": True,
           "AngularControlSettings": {"DeadZone": True, "DeadZoneAngle": [90, 270], "TimeToDeath": 3},
           "VelocityLimit": 40, "SFXObject": "@ROOT/Body/SFX",
           "mudCanvas": "@ROOT/Screen/MudOverlay", "waterCanvas": "@ROOT/Screen/WaterOverlay",
           "vfxCanvas": "@ROOT/Screen/MudOverlay", "actionButton": "@ROOT/Controls/ActionButton",
           "vehicleControls": "@ROOT/Controls/DriveSlider", "actionButtonControls": "@ROOT/Controls/ActionButton",
           "tapControls": "@ROOT/Body/TapArea", "secondarySFXObj": "@ROOT/Body/SFX/Secondary",
           "primarySFXObj": "@ROOT/Body/SFX/Primary"}
    car.update(c.get("car", {}))  # a kind's own references (the garbage truck's arm: AddOnObj)
    if heli:
        # No tool button and no screen to splash (it never lands in mud or water); its second
        # control is the height slider.
        for k in ("mudCanvas", "waterCanvas", "vfxCanvas", "actionButton", "actionButtonControls"):
            car[k] = None
        car["vehicleControlsVert"] = "@ROOT/Controls/VertSlider"
    if not heli:
        car.update({"FrontWheelObj": "@ROOT/Body/FrontWheelPivot/FrontWheel",
                    "BackWheelObj": "@ROOT/Body/BackWheelPivot/BackWheel",
                    "FrontWheelGObj": "@ROOT/Body/FrontWheelPivot/FrontWheel",
                    "BackWheelGObj": "@ROOT/Body/BackWheelPivot/BackWheel",
                    "FrontWheelPivot": "@ROOT/Body/FrontWheelPivot", "BackWheelPivot": "@ROOT/Body/BackWheelPivot"})
    body_rb = {"class": "Rigidbody2D", "mass": c["mass"], "angularDamping": 0.3,
               "gravityScale": 0 if heli else 1, "linearDamping": c.get("damping", 1.5) if heli else 0}
    if heli:
        body_rb["freezeRotation"] = True  # it flies level, and never ends up on its back
    comps = [body_rb,
             {"class": "PolygonCollider2D", "points": [list(p) for p in body_pts], "friction": 0.5}, car]
    if c.get("tool_component"):
        tool = c["tool_component"]()  # one component, or a list (a tool with a joint on the body)
        comps += tool if isinstance(tool, list) else [tool]
    body = {"name": "Body", "tag": "Player", "layer": LAYER_BODY, "components": comps, "children": kids}
    screen = {"name": "Screen", "components": [{"class": "Canvas", "sortingOrder": 5}],
              "children": [overlay("MudOverlay", True), overlay("WaterOverlay", False)]}
    # A kind may bring its own controls (controls_fn) or add to the usual ones (extra_controls).
    ctrl = c["controls_fn"](c) if c.get("controls_fn") else controls(c["kind"], c["action"], c["color"], heli)
    if c.get("extra_controls"):
        ctrl["children"] += c["extra_controls"](c)
    root = {"name": name, "children": [body, ctrl] + ([] if heli else [screen])
            + (c["extras_fn"]() if c.get("extras_fn") else [])}
    return rooted(root, name)



def animations():
    """The rig's animations: the action button's light and the screen overlays' wiper."""
    # The light round the action button: green and breathing while the tool can be used, off
    # once pressed, a flash for "LED_Green".
    write("Animations/Vehicles/ActionButtonLight.json", {'parameters': [{'name': 'TurnGreen', 'type': 'trigger'},
                    {'name': 'Pressed', 'type': 'trigger'},
                    {'name': 'LED_Green', 'type': 'trigger'}],
     'clips': {'off': {'length': 0.15, 'tracks': [{'path': 'Light', 'property': 'opacity', 'keys': [[0, 0]]}]},
               'on': {'length': 1.0,
                      'tracks': [{'path': 'Light',
                                  'property': 'opacity',
                                  'keys': [[0, 1], [0.5, 0.45], [1.0, 1]]},
                                 {'path': 'Light',
                                  'property': 'scale',
                                  'keys': [[0, 1], [0.5, 1.06], [1.0, 1]]}]},
               'flash': {'length': 0.6,
                         'tracks': [{'path': 'Light',
                                     'property': 'opacity',
                                     'keys': [[0, 1], [0.3, 0], [0.6, 1]]}]}},
     'states': [{'name': 'Off', 'clip': 'off'},
                {'name': 'Green', 'clip': 'on', 'loop': True},
                {'name': 'Flash', 'clip': 'flash'}],
     'defaultState': 'Off',
     'transitions': [{'from': 'Any', 'to': 'Green', 'conditions': [{'parameter': 'TurnGreen'}]},
                     {'from': 'Any', 'to': 'Off', 'conditions': [{'parameter': 'Pressed'}]},
                     {'from': 'Any', 'to': 'Flash', 'conditions': [{'parameter': 'LED_Green'}]},
                     {'from': 'Flash', 'to': 'Off', 'exitTime': 1}]})
    # A mud or water overlay: fades in; "Wipe" runs the wiper across and calls resetAnim at the end;
    # "RunOff" (drops nobody wiped, once the button has its own action again) lets them slide down
    # and fade away by themselves, and calls resetAnim too.
    write("Animations/Vehicles/ScreenWipe.json", {'parameters': [{'name': 'Wipe', 'type': 'bool', 'default': False},
                                                                 {'name': 'RunOff', 'type': 'trigger'}],
     'clips': {'shown': {'length': 0.3,
                         'tracks': [{'path': 'Splats', 'property': 'opacity', 'keys': [[0, 0], [0.3, 1]]},
                                    {'path': 'Splats', 'property': 'position.y', 'keys': [[0, 0]]},
                                    {'path': 'Wiper', 'property': 'active', 'keys': [[0, False]]}]},
               'runOff': {'length': 2.5,
                          'tracks': [{'path': 'Splats', 'property': 'position.y',
                                      'keys': [[0, 0], [1.0, -60], [2.0, -260], [2.5, -420]]},
                                     {'path': 'Splats', 'property': 'opacity',
                                      'keys': [[0, 1], [1.4, 0.8], [2.5, 0]]}],
                          'events': [{'time': 2.5, 'call': 'resetAnim'}]},
               'wipe': {'length': 1.2,
                        'tracks': [{'path': 'Wiper', 'property': 'active', 'keys': [[0, True]]},
                                   {'path': 'Wiper',
                                    'property': 'rotation',
                                    'keys': [[0, 70], [0.4, -70], [0.8, 70], [1.2, 0]]},
                                   {'path': 'Splats',
                                    'property': 'opacity',
                                    'keys': [[0, 1], [0.4, 0.55], [0.8, 0.15], [1.1, 0]]}],
                        'events': [{'time': 1.2, 'call': 'resetAnim'}]}},
     'states': [{'name': 'Shown', 'clip': 'shown'}, {'name': 'Wiping', 'clip': 'wipe'},
                {'name': 'RunningOff', 'clip': 'runOff'}],
     'defaultState': 'Shown',
     'transitions': [{'from': 'Shown', 'to': 'Wiping', 'conditions': [{'parameter': 'Wipe', 'equals': True}]},
                     {'from': 'RunningOff', 'to': 'Wiping', 'conditions': [{'parameter': 'Wipe', 'equals': True}]},
                     {'from': 'Shown', 'to': 'RunningOff', 'conditions': [{'parameter': 'RunOff'}]}]})

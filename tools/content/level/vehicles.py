"""A level's vehicles: placed switched off at the start with their intro and "level done"
lines, the VehicleSwitch that turns one on, the garage at the start (tap a vehicle's picture to
change to it), the pause menu's vehicle buttons, and the level's controller."""
from .. import sites as drawings
from ..scene import box, obj, sprite

# The pause menu's vehicle buttons, in their order, with the vehicle kinds' numbers.
PAUSE_VEHICLES = [("dumptruck", 0), ("garbagetruck", 1), ("bulldozer", 2), ("helicopter", 6), ("firetruck", 7)]
# The buttons of the template that are off unless the level has those vehicles.
PAUSE_EXTRA_VEHICLES = [("crane", 3), ("towtruck", 4), ("cementmixer", 5)]
PAUSE_STEP, PAUSE_ROW = 200, 1120  # canvas units between the buttons; the row's width
KINDS = 8  # the VehicleSwitch's tables have one entry per vehicle kind
PICTURE_STEP = 3.8  # between the garage's vehicle pictures
CEILING = 17.0  # a flying vehicle's ceiling, above the ground at the start
# How high above the ground a vehicle waits at the start: trucks drop onto their springs from
# 1.6; the helicopter hovers, its hook clear of the road.
START_HEIGHT = {"helicopter": 3.4}
# The VehicleSwitch's lists of what exists only while that vehicle is driven.
COLLECT_FIELDS = {"dumptruck": "dtCollect", "garbagetruck": "gtCollect", "bulldozer": "bdCollect",
                  "crane": "crCollect", "towtruck": "ttCollect", "firetruck": "ftCollect", "cementmixer": "cmCollect",
                  "helicopter": "heCollect"}


def placed(course, vehicles, sets=None, preview=False):
    """The vehicles at the start (or where they are parked: "parked": {"at": x}; all at the start
    in a preview), switched off; `sets` adds fields a level's jobs set on them (vehicle template
    -> {"child/path:Class": {fields}})."""
    out = []
    for v in vehicles:
        x = course.start if preview else v.get("parked", {}).get("at", course.start)
        y = round(course.ground_at(x) + START_HEIGHT.get(v["kind"], 1.6), 3)
        s = {"Body:CarController2D": {"vehicleIntro": f"@Talk/{v['short']}Intro",
                                      "vehicleDone": f"@Talk/{v['short']}Done"}}
        s.update((sets or {}).get(v["template"], {}))
        out.append({"template": f"Prefabs/Vehicles/{v['template']}", "position": [x, y], "active": False,
                    "set": s})
    return out


def ceiling(course, vehicles):
    """Over a level with a helicopter: a lid it cannot fly through (out of the camera's reach)."""
    if not any(v["kind"] == "helicopter" for v in vehicles):
        return []
    y = round(course.ground_at(course.start) + CEILING, 3)
    return [obj("Ceiling", [{"class": "EdgeCollider2D", "points": [[course.left, y], [course.right, y]]}])]


def switch(vehicles, site_refs, collect):
    body, root, focus = [None] * KINDS, [None] * KINDS, [None] * KINDS
    for v in vehicles:
        body[v["id"]] = f"@{v['template']}/Body"
        root[v["id"]] = f"@{v['template']}"
        focus[v["id"]] = f"@{v['template']}/Body/CameraFocus"
    return obj("VehicleSwitch", [
        {"class": "VehicleSwitch", "fp": "@MainCamera", "cameraTrack": "@MainCamera", "helicopterArrow": None,
         "vehicleList": body, "vehicleCompleteList": root, "cameraFocus": focus, "jobSites": site_refs,
         **{COLLECT_FIELDS[v["kind"]]: collect.get(v["kind"], []) for v in vehicles},
         "fadeCanvas": "@ScreenFade", "pauseGame": "@PauseMenu", "helicopterSpecial": None},
        {"class": "SwitchOnStart", "vSwitch": "@VehicleSwitch"},
    ])


def garage(course, vehicles, x=None):
    """The garage at the start: tap a vehicle's picture to change to it. The pictures stand in a
    row in front of it, ending well left of where the vehicles wait."""
    if x is None:
        x = min(-9.0, round(course.start - 5.0 - PICTURE_STEP * (len(vehicles) - 1), 3))
    kids = [obj("Garage", children=drawings.draw("garage"))]
    for i, v in enumerate(vehicles):
        kids.append(obj(f"{v['template']}Picture", [
            {"class": "BoxCollider2D", "isTrigger": True, "size": [3.2, 2.2], "density": 0},
            {"class": "BackVehicle", "id": v["id"], "vSwitch": "@VehicleSwitch"},
        ], [box("Frame", (0, 0), (3.4, 2.4), "#ffffff", -17, corner=0.4, width=0.09),
            sprite("Picture", f"Pictures/UI/vehicle_{v['kind']}.png", (0, 0), (3.0, 1.7), -16)],
            layer=12, position=[-1.9 + i * PICTURE_STEP, 1.6]))
    return obj("Garage", children=kids, position=[x, course.ground_at(x)])


def pause_menu(vehicles):
    """The pause button and panel; its vehicle buttons change to the level's vehicles (the others
    of the chooser's five are shown greyed out until their jobs are placed). A level with a
    crane, a tow truck or a cement mixer switches their buttons on and lays the row out again,
    in the order of the vehicle kinds, narrower when it holds more than five."""
    here = {v["id"] for v in vehicles}
    sets = {}
    extras = [(name, kind) for name, kind in PAUSE_EXTRA_VEHICLES if kind in here]
    for name, kind in PAUSE_VEHICLES + extras:
        fields = {"interactable": kind in here}
        if kind in here:
            fields["onClick"] = [{"target": "@VehicleSwitch", "class": "VehicleSwitch", "call": "SwitchToVehicle",
                                  "arg": kind}]
        sets[f"ChangeVehicle/{name}:UIButton"] = fields
    if extras:
        row = sorted(PAUSE_VEHICLES + extras, key=lambda v: v[1])
        step = min(PAUSE_STEP, PAUSE_ROW / len(row))
        w = step - 20
        for i, (name, kind) in enumerate(row):
            key = f"ChangeVehicle/{name}"
            sets[f"{key}:UIRect"] = {"anchoredPosition": [round((i - (len(row) - 1) / 2) * step, 1), 0],
                                     "sizeDelta": [round(w, 1), round(w * 0.78, 1)]}
            sets[f"{key}/Picture:UIRect"] = {"sizeDelta": [round(w - 20, 1), round((w - 20) * 0.75, 1)]}
        for name, _ in extras:
            sets[f"ChangeVehicle/{name}"] = {"active": True}  # off in the template
    return {"template": "Prefabs/UI/PauseMenu", "name": "PauseMenu", "set": sets}


CONTROLLER_FIELDS = {"dumptruck": ("sliderDumpTruck", "buttonDumpTruck"),
                     "garbagetruck": ("sliderGarbageTruck", "buttonGarbageTruck"),
                     "bulldozer": ("sliderBulldozer", "buttonBulldozer"),
                     "helicopter": ("sliderHelicopter", None),
                     "firetruck": ("sliderFireTruck", "buttonFireTruck")}


def controller(vehicles):
    """SceneControllerLevel: the controls it locks and unlocks, per vehicle it knows."""
    c = {"class": "SceneControllerLevel"}
    for v in vehicles:
        if v["kind"] in CONTROLLER_FIELDS:
            slider, button = CONTROLLER_FIELDS[v["kind"]]
            c[slider] = f"@{v['template']}/Controls/DriveSlider"
            if button:
                c[button] = f"@{v['template']}/Controls/ActionButton"
            if v["kind"] == "helicopter":  # no tool button: a height control instead
                c["sliderHelicopterVertical"] = f"@{v['template']}/Controls/VertSlider"
            if v["kind"] == "firetruck":
                c["buttonSecondaryFireTruck"] = f"@{v['template']}/Controls/SirenButton"
    return obj("Level", [c])

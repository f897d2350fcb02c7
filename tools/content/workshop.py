"""The Workshop, content/scenes/Workshop.json: a showroom where the tow truck, the crane and the
passages can each be tried (`wheelwise --scene Workshop`). Left to right:

| x | what |
|---|---|
| -12 | a board of the vehicles' pictures: tap one to take that vehicle (there is one at every stop) |
| -7..2 | the tow yard: the broken-down car, and the tow truck backed up to it (flat to 64) |
| 50..61 | the crane, and the old building on its foundation in front of it |
| 90 | a tunnel through a hill (the dump truck waits before it, a crate in its bed) |
| 138 | a bridge over a river |
| 190 | a vacuum tube (the helicopter waits before it) |

The ground is the kit's course (flat yards, passages as course features); the vehicles are the
level vehicles with the switch, the pause menu and the screen fade, without job sites."""
from .files import write
from .level import scenery
from .level.vehicles import controller, pause_menu, switch
from .scene import box, obj, sprite
from .terrain import Course

VEHICLES = [
    {"kind": "dumptruck", "template": "DumpTruck", "id": 0, "at": 70.0},
    {"kind": "crane", "template": "Crane", "id": 3, "at": 50.0},
    {"kind": "towtruck", "template": "TowTruck", "id": 4, "at": 0.0},
    {"kind": "helicopter", "template": "Helicopter", "id": 6, "at": 157.0},
]
COURSE = {
    "left": -24.0, "right": 236.0, "start": 0.0,
    "pads": [{"site": "yard", "from": -22.0, "to": 64.0, "height": 0.0}],
    "gaps": [{"from": 64.0, "to": 77.0}, {"from": 103.0, "to": 122.0, "waves": [[0.5, 9.5]]},
             {"from": 154.0, "to": 164.0}],
    "passages": [
        {"kind": "tunnel", "name": "Tunnel", "at": 90.0, "height": 0.5},
        {"kind": "bridge", "name": "Bridge", "at": 138.0, "height": 1.0},
        {"kind": "tube", "name": "Tube", "at": 190.0, "height": 0.5},
    ],
}
CAR_AT = -3.4         # the towable car's nose, just behind the tow truck's hook
BUILDING_AT = 59.0
BOARDS = (-12.0, 40.0, 68.0, 114.0, 160.0, 222.0)


def board(i, course, x):
    """A row of the vehicles' pictures on a post: tap one to take that vehicle."""
    kids = [box("Post", (0, 1.3), (0.25, 2.6), "#8a5a32", -21)]
    for k, v in enumerate(VEHICLES):
        px = (k - (len(VEHICLES) - 1) / 2) * 2.3
        kids.append(obj(f"{v['template']}Picture", [
            {"class": "BoxCollider2D", "isTrigger": True, "size": [2.1, 1.5], "density": 0},
            {"class": "BackVehicle", "id": v["id"], "vSwitch": "@VehicleSwitch"},
        ], [box("Frame", (0, 0), (2.2, 1.6), "#ffffff", -17, corner=0.3, width=0.08),
            sprite("Picture", f"Pictures/UI/vehicle_{v['kind']}.png", (0, 0), (1.9, 1.1), -16)],
            layer=12, position=[px, 3.4]))
    return obj(f"Board{i}", children=kids, position=[x, course.ground_at(x)])


def vehicles(course):
    out = []
    for v in VEHICLES:
        y = round(course.ground_at(v["at"]) + 1.6, 3)
        out.append({"template": f"Prefabs/Vehicles/{v['template']}", "position": [v["at"], y], "active": False})
    return out


def scene():
    course = Course(COURSE)
    first = VEHICLES[0]["template"]
    objects = [obj("Localizer", [{"class": "Localizer"}, {"class": "DetectDeviceLanguage"}])]
    objects += scenery.scenery(course, {"clouds": [[-5, 10, 1.0], [30, 11, 0.8], [70, 10.5, 1.1], [120, 11, 0.9],
                                                   [170, 10, 1.0], [210, 11.5, 0.8]], "bushes": {"every": 17}},
                               course.start, f"@{first}/Body")
    objects += course.pieces() + course.water_areas() + course.walls() + course.kill_boxes()
    objects += course.passage_objects({"camera": "@MainCamera", "pause": "@PauseMenu"})
    objects += [board(i, course, x) for i, x in enumerate(BOARDS)]
    objects += [
        {"template": "Prefabs/Targets/OldBuilding", "name": "OldBuilding",
         "position": [BUILDING_AT, course.ground_at(BUILDING_AT)]},
        {"template": "Prefabs/Collectibles/TowCar", "name": "TowCar",
         "position": [CAR_AT, round(course.ground_at(CAR_AT) + 0.64, 3)]},
        {"template": "Prefabs/Collectibles/CrateTools", "name": "Crate",
         "position": [VEHICLES[0]["at"] - 1.0, round(course.ground_at(VEHICLES[0]["at"]) + 3.2, 3)],
         "active": False},
        {"template": "Prefabs/Level/Music", "name": "Music"},
        {"template": "Prefabs/Level/GeneralSFX", "name": "GeneralSFX"},
        {"template": "Prefabs/Hints/HintSource", "name": "HintMarker", "position": [0, 500]},
        {"template": "Prefabs/UI/ScreenFade", "name": "ScreenFade"},
        pause_menu(VEHICLES),
        controller(VEHICLES),
        obj("Physics", [{"class": "PhysicsManager"}], tag="PhysicsManager"),
    ]
    objects += vehicles(course)
    objects.append(switch(VEHICLES, [], {"dumptruck": ["@Crate"]}))
    return {"objects": objects}


def write_all():
    write("scenes/Workshop.json", scene())

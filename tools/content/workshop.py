"""The Workshop, content/scenes/Workshop.json: a showroom where the tow truck, the crane and the
passages can each be tried (`wheelwise --scene Workshop`). Left to right:

| x | what |
|---|---|
| -8 | the garage: tap a vehicle's picture to take it (there is a board like it at every stop) |
| 2..8 | the tow yard: the broken-down car, and the tow truck backed up to it |
| 34..44 | the old building on its foundation, and the crane in front of it |
| 78 | a tunnel through a hill (the dump truck waits before it, a crate in its bed) |
| 126 | a bridge over a river |
| 176 | a vacuum tube |

The ground is the kit's course (flat yards, passages as course features); the vehicles are the
level vehicles with the switch, the pause menu and the screen fade, without job sites."""
from .files import write
from .level import scenery
from .level.vehicles import controller, pause_menu, switch
from .scene import box, obj, sprite
from .terrain import Course

VEHICLES = [
    {"kind": "dumptruck", "template": "DumpTruck", "id": 0, "at": 62.0},
    {"kind": "crane", "template": "Crane", "id": 3, "at": 27.0},
    {"kind": "towtruck", "template": "TowTruck", "id": 4, "at": 11.2},
]
COURSE = {
    "left": -22.0, "right": 222.0, "start": 11.2,
    "pads": [{"site": "yard", "from": -20.0, "to": 48.0, "height": 0.0}],
    "gaps": [{"from": 48.0, "to": 52.0}, {"from": 91.0, "to": 110.0, "waves": [[0.5, 9.5]]},
             {"from": 142.0, "to": 150.0}],
    "passages": [
        {"kind": "tunnel", "name": "Tunnel", "at": 78.0, "height": 0.5},
        {"kind": "bridge", "name": "Bridge", "at": 126.0, "height": 1.0},
        {"kind": "tube", "name": "Tube", "at": 176.0, "height": 0.5},
    ],
}
CAR_AT = 7.8          # the towable car's nose, just behind the tow truck's hook
BUILDING_AT = 36.0
BOARDS = (-8.0, 18.0, 56.0, 102.0, 148.0, 206.0)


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

"""A level's scene from its data file, content/levels/level-<N>.json (docs/content.md, "Levels as
data"): the course, the sites and their jobs (one row each, built by their job kind), the
vehicles, the talk, the scenery. Writes content/scenes/<scene>.json and the shared level
templates and animations."""
from .. import jobs
from .. import scenery as scenery_templates
from ..files import data, load_template, write
from ..scene import obj
from ..terrain import Course
from . import camera, parked, props, scenery, talk, templates, vehicles
from .site import Site, site_object

SECTIONS = {"level", "name", "scene", "music", "course", "sites", "vehicles", "jobs", "talk", "scenery", "camera",
            "weather"}


class Level:
    """A level while it is built: its data, its course, its sites, and the objects its jobs
    place (loads and targets, each in its vehicle's set)."""

    def __init__(self, d, start=None):
        unknown = set(d) - SECTIONS
        if unknown:
            raise KeyError(f"level {d.get('level')}: unknown sections {sorted(unknown)}")
        self.data = d
        self.number = d["level"]
        course = dict(d["course"])
        if start is not None:
            course["start"] = start
        self.preview = start is not None  # every vehicle then stands at the start, parked ones too
        self.course = Course(course)
        self.sites = {s["name"]: Site(s, self.course.pad(s["name"])) for s in d["sites"]}
        self.placed = []    # loads and targets: they come last (the switch lists them)
        self.vehicle_sets = {}  # vehicle template -> {"child/path:Class": {fields}} a job sets on it
        self.collect = {}   # vehicle kind -> what exists only while it is driven
        self.hints = []

    def collectible_type(self, template):
        """The kind of thing (Collectible.type) of a collectible template: the job's jobObject."""
        t = load_template(f"Prefabs/Collectibles/{template}")
        return next(c["type"] for c in t["components"] if c["class"] == "Collectible")

    def _place(self, o, vehicle):
        self.placed.append(o)
        self.collect.setdefault(vehicle, []).append(f"@{o['name']}")

    def collectible(self, load, template, site, vehicle, sets=None):
        """A load of a job: lying on the ground at load["at"] (`lift` above it), switched off
        until its vehicle is driven. `sets` changes more of the template's fields."""
        x = load["at"]
        y = self.course.ground_at(x) + load.get("lift", 0.6)
        fields = {"Collectible": {"jobSitePosition": site.ref()}}
        for key, values in (sets or {}).items():
            fields[key] = {**fields.get(key, {}), **values}
        self._place({"template": f"Prefabs/Collectibles/{template}", "name": load["name"], "position": [x, round(y, 3)],
                     "active": False, "set": fields}, vehicle)

    def vehicle_set(self, template, path, fields):
        """Sets fields of a placed vehicle's template (its hopper's lines, say)."""
        self.vehicle_sets.setdefault(template, {}).setdefault(path, {}).update(fields)

    def target(self, t, site, vehicle, sets):
        """A clearing target standing on the site's pad, there only while its vehicle is driven."""
        self._place({"template": f"Prefabs/Targets/{t['template']}", "name": t["name"], "position": [t["at"], site.y],
                     "active": False, "set": sets}, vehicle)

    def scene(self):
        d = self.data
        vs = d["vehicles"]
        first = vs[0]["template"]
        for row in d["jobs"]:
            if row["site"] not in self.sites:
                raise KeyError(f"job {row['job']}: no site {row['site']!r} in level {self.number}")
            jobs.build(self, self.sites[row["site"]], row)
        site_objects = [site_object(s, f"@{first}/Controls/ActionButton") for s in self.sites.values()]
        # The level's "all done" line ("talk": {"done": key}): the site that finishes the level
        # says it after the vehicle's own line.
        if d.get("talk", {}).get("done"):
            for o in site_objects:
                for c in o.get("components", []):
                    if c.get("class") == "JobSite":
                        c["levelDoneText"] = "@Talk/LevelDoneLine"

        course = self.course
        back = scenery.scenery(course, d.get("scenery", {}), course.start, f"@{first}/Body",
                               camera.weather(d.get("weather", {})))
        back += course.pieces() + course.water_areas() + course.walls() + course.kill_boxes()
        back += course.passage_objects({"camera": "@MainCamera", "pause": "@PauseMenu"})
        back.append(vehicles.garage(course, vs, d["course"].get("garage")))
        back += vehicles.ceiling(course, vs)
        talk_obj = talk.talk(self, d.get("talk", {}), vs)
        music = {"template": "Prefabs/Level/Music", "name": "Music"}
        if d.get("music", templates.MUSIC) != templates.MUSIC:
            music["set"] = {"AudioSource": {"clip": d["music"]}}
        objects = [obj("Localizer", [{"class": "Localizer"}, {"class": "DetectDeviceLanguage"}])]
        objects += back + site_objects + self.hints
        objects += [talk_obj, talk.tips(d.get("talk", {}).get("tips", {}))]
        objects += [
            music,
            {"template": "Prefabs/Level/GeneralSFX", "name": "GeneralSFX"},
            {"template": "Prefabs/Level/VO", "name": "VO"},
            {"template": "Prefabs/Hints/HintSource", "name": "HintMarker", "position": [0, 500]},
            {"template": "Prefabs/Level/SpeechBox", "name": "Speech",
             "set": {"SpeechBox:NewTextBox": {"backgroundMusic": "@Music"}}},
            {"template": "Prefabs/Level/HintBox", "name": "Hints",
             "set": {"HintBox:TextBox": {"backgroundMusic": "@Music"}}},
            {"template": "Prefabs/Level/JobComplete", "name": "JobComplete"},
            {"template": "Prefabs/UI/ScreenFade", "name": "ScreenFade"},
            vehicles.pause_menu(vs),
            vehicles.controller(vs),
            obj("Physics", [{"class": "PhysicsManager"}], tag="PhysicsManager"),
        ]
        objects += vehicles.placed(course, vs, self.vehicle_sets, self.preview)
        if not self.preview:  # a preview shows only the vehicle driven, where it stands
            objects += parked.parked(vs)
        # Loads and targets last: the switch below lists them.
        objects += self.placed
        objects.append(vehicles.switch(vs, [s.ref() for s in self.sites.values()], self.collect))
        # The touchable scenery and the camera shots after everything a job needs.
        objects += props.props(self, d.get("scenery", {}).get("props", []))
        objects += camera.shots(self, d.get("camera", {}))
        return {"objects": objects}


def data_file(n):
    return f"content/levels/level-{n}.json"


def make(n, preview_at=None):
    """Writes level n's scene (and the shared level templates); with `preview_at`, a preview
    scene "<scene> Preview" with the vehicles standing at that x instead (not committed)."""
    d = data(data_file(n))
    templates.write_all()
    scenery_templates.write_all()
    level = Level(d, start=preview_at)
    name = d["scene"] + (" Preview" if preview_at is not None else "")
    write(f"scenes/{name}.json", level.scene())

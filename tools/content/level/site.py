"""A site: its root object (JobSite with a wide trigger over the pad), its sign and flag, its
building, its bubble with the jobs' icons, its cones, and per job a drop marker, what the job
builds and the job object itself (SiteMission with its lines). Job-kind builders
(tools/content/jobs/) add their parts to a `Site` through the helpers here."""
from .. import sites as drawings
from ..files import load_template
from ..scene import animator, audio, box, circle, copy, lift_orders, obj, poly, shape, sprite, trigger
from .talk import line, message

# The vehicle pictures the site hides whenever it sets the bubble up (kept for the site).
BUBBLE_VEHICLES = (("dt", "dumptruck"), ("bz", "bulldozer"), ("he", "helicopter"), ("fe", "firetruck"))


class Site:
    """One site while its level is built: its data row, its place on the course and the parts
    its jobs add, in the order they are drawn."""

    def __init__(self, data, pad):
        self.data = data
        self.name = data["name"]
        self.root = self.name.capitalize()
        self.x = data["x"]
        self.y = pad["height"]
        self.pad = pad
        self.icons, self.extras, self.markers, self.built, self.jobs, self.last = [], [], [], [], [], []
        self.job_names = []

    def ref(self, path=""):
        return f"@{self.root}/{path}" if path else f"@{self.root}"

    def local(self, x):
        """A course x as an x inside the site."""
        return x - self.x


# --- pictures ----------------------------------------------------------------------------------

def icon_of(collectible, scale, order=60):
    """The drawing of a collectible template, copied for a bubble or a sign (no body, no halo)."""
    t = load_template(f"Prefabs/Collectibles/{collectible}")
    drawing = next(c for c in t["children"] if c["name"] == "Drawing")
    d = lift_orders(copy(drawing), order)
    d["scale"] = scale
    return d


def picture(row, carried=None):
    """A picture from a data file: {"drawing": name, "scale": s} (a site drawing) or
    {"collectible": name, "scale": s, "order": o} (a collectible's drawing; `carried` when the
    job's own load is meant)."""
    if "drawing" in row:
        return obj("Drawing", children=drawings.draw(row["drawing"]), scale=row.get("scale", 1))
    return icon_of(row.get("collectible", carried), row.get("scale", 1), row.get("order", 60))


def job_icon(name, drawing, vehicle):
    badge = sprite("Vehicle", f"Pictures/UI/vehicle_{vehicle}.png", (0.0, -1.25), (2.4, 1.35), 71)
    return obj(f"Icon{name}", children=[drawing, badge], position=[0, 0.55], active=False)


def bubble(icons, pos):
    """The speech bubble over a site: white cloud shape with a tail, the icons inside."""
    hidden = [sprite(f"{k}Icon", f"Pictures/UI/vehicle_{p}.png", (0, 0.4), (2.6, 1.5), 71, active=False)
              for k, p in BUBBLE_VEHICLES]
    return obj("Bubble", [animator("Level/Bubble")], [obj("Float", children=[
        box("Back", (0, 0), (4.2, 3.8), "#ffffff", 55, corner=1.2, width=0.1),
        poly("Tail", [(-0.5, -1.8), (0.5, -1.8), (0, -2.9)], "#ffffff", 54, width=0.1),
        *icons,
        *hidden,
    ])], position=list(pos))


def flag(name, pos, color):
    return obj(name, [animator("Level/Flag")], [
        box("Pole", (0, 1.6), (0.14, 3.2), "#eeeeee", 3),
        obj("Cloth", [], [poly("Shape", [(0, 0), (1.6, -0.45), (0, -0.9)], color, 4)], position=[0.07, 3.2]),
        circle("Knob", (0, 3.25), 0.3, "#ffcc1f", 4),
    ], position=list(pos), active=False)


def sign(name, color, icon_children):
    """A site's sign: a post and a round board with the site's picture (no words to read)."""
    return obj(name, children=[
        box("Post", (0, 1.3), (0.3, 2.6), "#8a5a32", -9),
        circle("Board", (0, 3.3), 2.4, color, -8, width=0.1),
        obj("Icon", children=icon_children, position=[0, 3.3]),
    ], position=[0, 0])


def cones(xs):
    kids = []
    for i, x in enumerate(xs):
        kids.append(poly(f"Cone{i}", [(-0.45, 0), (0.45, 0), (0.12, 1.1), (-0.12, 1.1)], "#ff8a2a", -4, pos=(x, 0)))
        kids.append(box(f"Band{i}", (x, 0.55), (0.5, 0.16), "#ffffff", -3, outline=False))
    return obj("Cones", children=kids)


# --- what jobs add -------------------------------------------------------------------------------

def drop_marker(name, x0, x1, y):
    """Where the load goes: stripes on the ground and a big bobbing arrow (the job's setup)."""
    w = x1 - x0
    stripes = [box(f"Stripe{i}", (-w / 2 + 0.6 + i * 1.2, 0.06), (0.6, 0.12), "#ffcc1f", 6, outline=False)
               for i in range(int(w / 1.2))]
    return obj(name, [animator("Level/DropMarker")], [
        obj("Zone", [shape("roundedBox", "#ffffff66", 5, size=(w, 0.3), outline=False, corner=0.15)], stripes,
            position=[0, 0.05]),
        obj("Arrow", children=[obj("Bob", children=[
            poly("Shape", [(-0.45, 1.3), (0.45, 1.3), (0.45, 0.4), (1.0, 0.4), (0, -0.7), (-1.0, 0.4), (-0.45, 0.4)],
                 "#ffb400", 45, width=0.1)])], position=[0, 3.8]),
    ], position=[round((x0 + x1) / 2, 3), y], active=False)


def built(name, children, pos, active=False):
    """What a job builds: hidden until the job is done, then it pops in."""
    return obj(name, [animator("Level/BuiltPop")], children, position=list(pos), active=active)


def job_object(site, row, jobobject, area, built_name, marker, hides=None):
    """One job: its SiteMission, its intro line, its trigger area (off until the site makes it
    the active job) and, as children, its done line, the camera's place at its end and, with a
    "done_sound" in its row, the job's own sound played as it is done. Its
    ending is the row's "ending" (a SiteMission.special_event, "ignore" by default); `hides` is
    a part of the site hidden once the job is done (also when it is restored as done)."""
    name, key = row["job"], row["lines"]
    c = {"class": "SiteMission", "jobSite": site.ref(), "jobObject": jobobject,
         "jobObjectIcon": site.ref(f"Bubble/Float/Icon{name}"), "jobVehicle": row["vehicle"],
         "activeOnSetup": site.ref(marker) if marker else None,
         "activeOnComplete": site.ref(built_name),
         "jobCompleteText": site.ref(f"Job{name}/Done"),
         "cameraEndPosition": site.ref(f"Job{name}/CameraEnd"), "sEvent": row.get("ending", "ignore")}
    if hides:
        c["deactivateOnComplete"] = site.ref(hides)
    (x0, y0), (x1, y1) = area
    cam = row["camera"]
    kids = [
        message("Done", f"{key}_done", priority=1, hide=2.0),
        obj("CameraEnd", position=[site.local(cam[0]), cam[1]]),
    ]
    if "done_sound" in row:
        # The job's own sound as what it builds appears (not when a finished job is restored).
        c["doneSound"] = site.ref(f"Job{name}/DoneSound")
        kids.append(obj("DoneSound", [audio(row["done_sound"], volume=0.8)]))
    return obj(f"Job{name}", [
        c, line(f"{key}_intro"),
        trigger((x1 - x0, y1 - y0), (round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)), enabled=False),
    ], kids)


def add_job(site, row, jobobject, area, marker=None, built_object=None, hides=None):
    """What every job kind adds: the icon in the bubble, what it builds, the job object.
    `area` is in site coordinates; `marker` the name of its drop marker, if it has one."""
    icon = row.get("icon", {})
    site.icons.append(job_icon(row["job"], picture(icon, row.get("carry")), row["vehicle"]))
    b = row["builds"]
    if built_object is None:
        built_object = built(b["name"], drawings.draw(b["drawing"]), (site.local(b["at"]), 0))
        site.built.append(built_object)
    else:
        site.last.append(built_object)
    site.jobs.append(job_object(site, row, jobobject, area, b["name"], marker, hides))
    site.job_names.append(row["job"])


def site_object(site, actions):
    """The site's root object, from its parts (call once every job has added its own)."""
    d = site.data
    sname = site.root
    icon = picture(d["sign_icon"])["children"] if "drawing" in d["sign_icon"] else [picture(d["sign_icon"])]
    building = d["building"]
    kids = [
        obj("SignSpot", children=[sign("Sign", d["color"], icon)], position=[site.local(d["sign"]), 0]),
        flag("Flag", (site.local(d["sign"] + 1.3), 0), d["color"]),
        obj("BuildingSpot", children=[obj("Building", children=drawings.draw(building["drawing"]))],
            position=[site.local(building["at"]), 0], scale=0.75),
        bubble(site.icons, (site.local(d["bubble"][0]), d["bubble"][1])),
        cones([site.local(x) for x in d["cones"]]),
    ] + site.extras + site.markers + site.built + site.jobs + site.last
    jobs = site.job_names
    comp = {"class": "JobSite", "siteName": site.name, "forceLinearJob": False,
            "jobBubble": f"@{sname}/Bubble", "iconList": [f"@{sname}/Bubble/Float/Icon{j}" for j in jobs],
            "dtIcon": f"@{sname}/Bubble/Float/dtIcon", "bzIcon": f"@{sname}/Bubble/Float/bzIcon",
            "heIcon": f"@{sname}/Bubble/Float/heIcon", "feIcon": f"@{sname}/Bubble/Float/feIcon",
            "actionButton": actions, "jobCompleteCanvas": "@JobComplete",
            "dropZoneDesign": [f"@{sname}/Cones"], "siteCompleteFlag": f"@{sname}/Flag",
            "siteCompleteEnable": None, "siteCompleteDisable": None, "garbageTruckJobText": None,
            "cameraFocus": "@MainCamera", "pauseButton": "@PauseMenu/PauseButton",
            "missions": [f"@{sname}/Job{j}" for j in jobs]}
    area_w = site.pad["to"] - site.pad["from"] - 4
    return obj(sname, [comp, trigger((area_w, 14), (0, 5))], kids, position=[site.x, site.y])


def fill_slab(site, hole, name="FoundationSlab"):
    """A filled hole: a flat concrete floor over it (solid, so vehicles roll over), called `name`
    (what the job's row "builds")."""
    w = hole["to"] - hole["from"]
    return obj(name, [
        {"class": "BoxCollider2D", "size": [w, 0.6], "offset": [0, -0.3], "friction": 0.9},
        {"class": "TerrainInfo", "segmentType": "Concrete"},
        animator("Level/BuiltPop"),
    ], [
        box("Fill", (0, -0.75), (w, 1.5), "#b07a4c", 1, outline=False),
        box("Floor", (0, -0.2), (w, 0.4), "#c8c8d0", 2, corner=0.1),
        box("Line", (0, -0.05), (w - 1.0, 0.06), "#ffffff", 3, outline=False),
    ], position=[round(site.local((hole["from"] + hole["to"]) / 2), 3), 0], active=False)


def stand(place):
    """A low plinth with gentle ramps both sides (solid): what a statue is pushed up onto."""
    top, rise, ramp = place["top"], place["rise"], place["ramp"]
    pts = [(-top / 2 - ramp, 0), (top / 2 + ramp, 0), (top / 2, rise), (-top / 2, rise)]
    return obj("Stand", [
        {"class": "PolygonCollider2D", "points": [list(p) for p in pts], "friction": 0.7},
        {"class": "TerrainInfo", "segmentType": "Concrete"},
        shape("polygon", "#e8dcc4", 3, points=pts),
    ], [box("Plate", (0, rise - 0.12), (top, 0.24), "#ffcc1f", 4, corner=0.08)])

"""Ground: a course's height at every x, the HillTerrain pieces along it, road marks, water in
the dips, holes in the pads, walls at the ends and the kill boxes that bring lost things back.

A level's course (its data file's "course" section) is a row of flat pads (one per site,
asphalt) with dirt between them: a smooth rise from one pad's height to the next plus waves
that vanish at both ends, dips for water, holes cut into the pads. See docs/content.md."""
import math

from . import layers, passages
from .palette import GROUND_LOOKS, WATER
from .scene import box, obj, poly, shape, trigger

STEP = 0.5  # the ground's points are this far apart


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def sample(height, x0, x1, step=STEP):
    """The ground line from x0 to x1: [x, height(x)] every `step`."""
    n = int(round((x1 - x0) / step))
    return [[round(x0 + i * step, 3), round(height(x0 + i * step), 3)] for i in range(n + 1)]


def ground(name, points, kind, depth=14, look=None):
    """One ground piece: its edge collider, its drawing (fill below the line, a band on top in
    the look of its kind, or `look`: one of palette.GROUND_LOOKS) and its kind for the wheels
    ("Dirt", "Asphault", "Concrete")."""
    look = GROUND_LOOKS[look or kind]
    return obj(name, [
        {"class": "EdgeCollider2D", "friction": 0.9},
        {"class": "HillTerrain", "points": points, "depth": depth, "fillColor": look["fill"],
         "topColor": look["top"], "topThickness": 0.35},
        {"class": "TerrainInfo", "segmentType": kind}])


def wall(name, x, height=30, y=10):
    return obj(name, [{"class": "BoxCollider2D", "size": [1, height]},
                      shape("box", "#8a5a32", 1, size=(1, height))], position=[x, y])


class Course:
    """A level's course from its data: {"left", "right", "start", "pads": [{"site", "from",
    "to", "height"}], "gaps": [{"from", "to", "waves": [[amplitude, wavelength], ...]}],
    "water": [{"name", "from", "to", "depth", "fill"}], "holes": [{"name", "site", "from", "to",
    "depth", "edge"}], "bumps": [{"at", "height", "width"}], "passages": [{"kind", "name", "at",
    "height"}], "looks": {kind: look}} (bumps: rises at the left end; passages: tunnels, tubes
    and bridges, flat like a pad over their kind's stretch, see content.passages; looks: how a
    level draws a kind of ground, {"Dirt": "Sand"} for dry sandy ground). A pad is asphalt
    unless it says "ground": "Dirt" (a dig in the sand: no road marks)."""

    def __init__(self, data):
        self.left, self.right = float(data["left"]), float(data["right"])
        self.start = float(data["start"])
        self.pads = sorted(data["pads"], key=lambda p: p["from"])
        self.waves = {(g["from"], g["to"]): g.get("waves", []) for g in data.get("gaps", [])}
        self.water = data.get("water", [])
        self.holes = data.get("holes", [])
        self.bumps = data.get("bumps", [])
        self.passages = data.get("passages", [])
        self.looks = data.get("looks", {})
        for kind, look in self.looks.items():
            if kind not in GROUND_LOOKS or look not in GROUND_LOOKS:
                raise KeyError(f"course.looks: no ground look {kind!r} -> {look!r}")
        self.by_site = {p["site"]: p for p in self.pads}
        # The flat stretches in course order: the pads, and the passages' stretches.
        spans = [dict(zip(("from", "to"), passages.span(r)), height=r["height"], passage=r) for r in self.passages]
        self.flats = sorted(self.pads + spans, key=lambda f: f["from"])
        for a, b in zip(self.flats, self.flats[1:]):
            if b["from"] < a["to"]:
                raise ValueError(f"the course's flat stretches overlap near x = {b['from']}")

    def pad(self, site):
        return self.by_site[site]

    def hole(self, name):
        for h in self.holes:
            if h["name"] == name:
                return h
        raise KeyError(f"the course has no hole called {name}")

    def height(self, x):
        flats = self.flats
        if x < flats[0]["from"]:  # the start: flat, with its bumps at the far left
            y = flats[0]["height"]
            for b in self.bumps:
                if x < b["at"]:
                    y += b["height"] * smooth((b["at"] - x) / b["width"])
            return y
        for i, p in enumerate(flats):
            if x <= p["to"]:
                if x >= p["from"]:
                    if "passage" in p:
                        return p["height"] - passages.dip(p["passage"], x)
                    return p["height"] - self.hole_depth(x, p)
                a, b = flats[i - 1], p
                return self.between(x, a["to"], b["from"], a["height"], b["height"])
        return flats[-1]["height"]

    def between(self, x, a, b, ya, yb):
        """Dirt from (a, ya) to (b, yb): a smooth rise plus waves that vanish at both ends, less
        the dips of the water there."""
        t = (x - a) / (b - a)
        y = ya + (yb - ya) * smooth(t)
        waves = self.waves.get((a, b), [])
        if waves:
            window = math.sin(math.pi * max(0.0, min(1.0, t))) ** 2
            y += window * sum(amp * math.sin(2 * math.pi * (x - a) / wl) for amp, wl in waves)
        for w in self.water:
            if w["from"] <= x <= w["to"]:
                t = (x - w["from"]) / (w["to"] - w["from"])
                dip = smooth(t / 0.3) if t < 0.3 else (1.0 if t < 0.7 else smooth((1 - t) / 0.3))
                y -= w["depth"] * dip
        return y

    def hole_depth(self, x, pad):
        for h in self.holes:
            if h["site"] == pad["site"] and h["from"] <= x <= h["to"]:
                e = h["edge"]
                if x < h["from"] + e:
                    return h["depth"] * smooth((x - h["from"]) / e)
                if x > h["to"] - e:
                    return h["depth"] * smooth((h["to"] - x) / e)
                return h["depth"]
        return 0.0

    def ground_at(self, x):
        return round(self.height(x), 3)

    def profile(self, x0, x1):
        return sample(self.height, x0, x1)

    # --- what the course is drawn and walked on with -------------------------------------

    def road_marks(self, x0, x1):
        kids = [box(f"Dash{i}", (x, self.ground_at(x) - 0.12), (1.2, 0.1), "#ffffff", 2, outline=False)
                for i, x in enumerate([x0 + 1 + 3 * k for k in range(int((x1 - x0 - 2) / 3) + 1)])]
        return obj(f"Marks{int(x0)}", children=kids)

    def ground(self, name, x0, x1, kind):
        """A ground piece from x0 to x1 in this level's look of its kind."""
        return ground(name, self.profile(x0, x1), kind, look=self.looks.get(kind))

    def road(self, name, x0, x1):
        return [self.ground(name, x0, x1, "Asphault"), self.road_marks(x0, x1)]

    def pieces(self):
        """The ground from wall to wall: dirt at the start and between the pads, asphalt on the
        pads (with a dirt piece where a hole is cut), asphalt after the last pad."""
        first = self.flats[0]
        out = [self.ground("StartDirt", self.left, first["from"], "Dirt")]
        prev = first["from"]
        for p in self.flats:
            if p["from"] > prev:
                out.append(self.ground(f"Hills{int(prev)}", prev, p["from"], "Dirt"))
            if "passage" in p:
                out.append(self.ground(f"{p['passage']['name']}Ground", p["from"], p["to"], "Dirt"))
                prev = p["to"]
                continue
            name = p["site"].capitalize()
            holes = [h for h in self.holes if h["site"] == p["site"]]
            if p.get("ground", "Asphault") != "Asphault":
                out.append(self.ground(f"{name}Ground", p["from"], p["to"], p["ground"]))
            elif holes:
                h = holes[0]
                out.append(self.ground(f"{name}Road", p["from"], h["from"], "Asphault"))
                out.append(self.ground(h["name"], h["from"], h["to"], "Dirt"))
                out.append(self.ground(f"{name}RoadEnd", h["to"], p["to"], "Asphault"))
                out += [self.road_marks(p["from"], h["from"]), self.road_marks(h["to"], p["to"])]
            else:
                out += self.road(f"{name}Road", p["from"], p["to"])
            prev = p["to"]
        out.append(self.ground("RoadEnd", prev, self.right, "Asphault"))
        return out

    def water_areas(self):
        return [self.pond(w) for w in self.water]

    def passage_objects(self, refs):
        """The passages' objects (their templates placed, a bridge's river), in course order;
        `refs` names the scene's camera and pause control (see content.passages)."""
        out = []
        for row in sorted(self.passages, key=lambda r: r["at"]):
            out += passages.place(self, row, refs)
        return out

    def water_span(self, name):
        """(from, to, the dip's bottom, the water's surface) of the course's water called `name`."""
        for w in self.water:
            if w["name"] == name:
                return self._span(w)
        raise KeyError(f"the course has no water called {name}")

    def _span(self, w):
        """The water stands as high as the ground a quarter of the way in, or `fill` of the way
        (a harbour's basin filled nearer its quay: 0.12)."""
        a, b = w["from"], w["to"]
        bottom = min(self.height(x / 2) for x in range(int(a * 2), int(b * 2)))
        return a, b, bottom, round(self.height(a + w.get("fill", 0.25) * (b - a)) + 0.15, 3)

    def pond(self, w):
        a, b, bottom, level = self._span(w)
        h = level - bottom + 0.2
        mid = round((a + b) / 2, 3)
        inner = (b - a) * 0.52
        # The water behind the ground fills the whole dip (the slopes hide its ends); a lighter
        # layer in front of the vehicles shows it wading.
        return obj(w["name"], [
            {"class": "BoxCollider2D", "isTrigger": True, "size": [round(inner, 3), round(h, 3)]},
            shape("box", WATER, -1, size=((b - a) * 0.9, round(h, 3)), outline=False),
        ], [box("Front", (0, 0), (round(inner, 3), round(h, 3)), WATER + "66", 40, outline=False),
            box("Ripple1", (-3, h / 2 - 0.05), (2.0, 0.12), "#ffffffaa", 41, outline=False, corner=0.06),
            box("Ripple2", (2.5, h / 2 - 0.05), (2.6, 0.12), "#ffffffaa", 41, outline=False, corner=0.06),
            poly("Duck", [(0, 0), (0.9, 0), (1.1, 0.45), (0.8, 0.45), (0.7, 0.9), (0.2, 0.9), (0.2, 0.45),
                          (-0.1, 0.3)], "#fff35c", 42, pos=(-6.5, h / 2 - 0.05))],
            tag="WaterVFX", layer=layers.WATER, position=[mid, round(level - h / 2, 3)])

    def walls(self):
        return [wall("WallLeft", self.left - 0.5), wall("WallRight", self.right + 0.5)]

    def kill_boxes(self):
        """Lost loads (fallen off the world) are lifted back; ones pushed past an end come back in."""
        mid = (self.left + self.right) / 2
        return [obj("KillBelow", [trigger((self.right - self.left, 4)), {"class": "KillBox", "dir": "below"}],
                    position=[mid, -22]),
                obj("KillLeft", [trigger((4, 40)), {"class": "KillBox", "dir": "left"}], position=[self.left - 5, 8]),
                obj("KillRight", [trigger((4, 40)), {"class": "KillBox", "dir": "right"}],
                    position=[self.right + 5, 8])]

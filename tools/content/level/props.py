"""The touchable scenery of a level, one row each in the "props" of its data file's "scenery"
section (templates: tools/content/scenery/). Every row has `kind`, `name` (unique in the level)
and `at` (the course x; it stands on the ground there, `lift` above it). The kinds and their
own fields:

| kind | what it is | its own fields |
|---|---|---|
| `raccoon` | a raccoon peeking out of one of a site's trash cans (a garbage-truck job's `Can<n>`); the can tapped or lifted by the garbage truck, or the raccoon touched, it leaps out in two legs and becomes a raccoon to carry | `site`, `job` (the garbage job's `job`), `can` (1, 2 ...), `jump`: the two legs' landing places, `[[dx, dy], [dx, dy]]` from the can (default up and to the right, then down to the ground); no `at` (it is the can's) |
| `raccoon_can` | the same in a can of its own, for a place without trash cans | `jump` |
| `cow` | a cow in a field: poked she moos, held she wriggles | `flip` (faces left) |
| `cake` | a cake on the road: a vehicle driving in pops it (a cake remark), a poke wobbles it | |
| `ball` | a beach ball to pick up and throw; it thuds when it lands | |
| `door` | a door to knock on: it answers on the `knocks`-th knock (3) | `knocks` |
| `fact_sign` | a signpost that tells a fact about the vehicle in use | |
| `toy` | a teddy: touched it giggles, stops the vehicle and opens a picture pop-up | `picture` (a vehicle's picture name, "vehicle_dumptruck") |
| `blocks` | toy blocks to pick up and stack, which make the narrator speak | `faces` (a list of "Star", "Heart", "Moon", "Flower"; one block each, side by side) |

The moving ones (ball, blocks, the raccoon once out) are bodies on the props' layer: they rest
on the ground and on each other, and never meet a vehicle or a load. The cake's and the blocks'
remarks are the level's `cakeCues` and `blockCues` (the "talk" section's remarks)."""
from ..scene import obj

KINDS = {}


def prop_kind(name):
    def add(fn):
        KINDS[name] = fn
        return fn
    return add


def _at(level, row, lift=0.0):
    x = row["at"]
    return [x, round(level.course.ground_at(x) + row.get("lift", lift), 3)]


def _placed(template, row, level, lift=0.0, **more):
    o = {"template": f"Prefabs/Scenery/{template}", "name": row["name"], "position": _at(level, row, lift)}
    o.update(more)
    return o


def _leaps(level, row, x, y):
    """The raccoon's two landing places from a can standing at (x, y)."""
    (dx1, dy1), (dx2, dy2) = row.get("jump", [[1.6, 2.4], [3.2, 0.0]])
    first = obj(f"{row['name']}Leap1", position=[round(x + dx1, 3), round(y + dy1, 3)])
    second_x = x + dx2
    second = obj(f"{row['name']}Leap2", position=[round(second_x, 3), round(level.course.ground_at(second_x) + dy2, 3)])
    return first, second


@prop_kind("raccoon_can")
def raccoon_can(level, row):
    x, y = _at(level, row)
    first, second = _leaps(level, row, x, y)
    can = _placed("RaccoonCan", row, level, set={"Raccoon:Animal": {"destination": f"@{first['name']}",
                                                                    "destinationB": f"@{second['name']}"}})
    return [first, second, can]


CAN_RIM = 1.5  # above a trash can's foot (Prefabs/Targets/TrashCan is 1.2 high): the raccoon's origin
CAN_SCALE = 0.8  # the raccoon to the size of that can


def _trash_can(level, row):
    """The Can<n> of a site's garbage-truck job, and the course x it stands at."""
    site = level.sites.get(row["site"])
    if site is None:
        raise KeyError(f"prop {row['name']}: no site {row['site']!r}")
    round_name = f"{row['job']}Round"
    group = next((o for o in site.extras if o.get("name") == round_name), None)
    if group is None:
        raise KeyError(f"prop {row['name']}: the site {row['site']} has no job {row['job']} with trash cans")
    can = next((o for o in group.get("children", []) if o.get("name") == f"Can{row['can']}"), None)
    if can is None:
        raise KeyError(f"prop {row['name']}: the job {row['job']} has no can {row['can']}")
    return site, group, can, site.x + can["position"][0]


@prop_kind("raccoon")
def raccoon(level, row):
    """The raccoon goes into the cans' group beside its can, so it is hidden with the cans once
    their job is done; its landing places are the level's."""
    site, group, can, x = _trash_can(level, row)
    first, second = _leaps(level, row, x, level.course.ground_at(x))
    ref = f"{site.ref(group['name'])}/{row['name']}"
    can.setdefault("set", {}).setdefault("Trashcan", {})["raccoon"] = ref
    group.setdefault("children", []).append(
        {"template": "Prefabs/Scenery/Raccoon", "name": row["name"], "position": [can["position"][0], CAN_RIM],
         "scale": CAN_SCALE,
         "set": {"Animal": {"destination": f"@{first['name']}", "destinationB": f"@{second['name']}"}}})
    return [first, second]


@prop_kind("cow")
def cow(level, row):
    o = _placed("Cow", row, level)
    if row.get("flip"):
        o["scale"] = [-1, 1]
    return [o]


@prop_kind("cake")
def cake(level, row):
    return [_placed("Cake", row, level)]


@prop_kind("ball")
def ball(level, row):
    return [_placed("BeachBall", row, level, lift=0.61)]


@prop_kind("door")
def door(level, row):
    return [_placed("KnockDoor", row, level, set={"KnockableDoor": {"maxKnocks": row.get("knocks", 3)}})]


@prop_kind("fact_sign")
def fact_sign(level, row):
    speech = {f"Facts/{n}:NewTextBoxMessage": {"textBox": "@Speech/SpeechBox"} for n in ("Dt", "Gt", "Bz", "He", "Ft")}
    return [_placed("FactSign", row, level, set=speech)]


@prop_kind("toy")
def toy(level, row):
    name, page = row["name"], f"{row['name']}PopUp"
    close = [{"target": f"@{name}", "class": "SoftTouchActor", "call": "ClosePopUp"}]
    picture = f"Pictures/UI/{row.get('picture', 'vehicle_dumptruck')}.png"
    teddy = _placed("Teddy", row, level, set={"SoftTouchActor": {"SoftTouchPopUp": f"@{page}",
                                                                 "vSwitch": "@VehicleSwitch"}})
    popup = {"template": "Prefabs/Scenery/PicturePopUp", "name": page, "active": False,
             "set": {"Dim:UIButton": {"onClick": close}, "Card/Close:UIButton": {"onClick": close},
                     "Card/Picture:UIImage": {"picture": picture}}}
    return [teddy, popup]


@prop_kind("blocks")
def blocks(level, row):
    out = []
    for i, face in enumerate(row.get("faces", ["Star", "Heart", "Moon"])):
        x = row["at"] + i * 1.0
        out.append({"template": f"Prefabs/Scenery/Block{face}", "name": f"{row['name']}{i + 1}",
                    "position": [round(x, 3), round(level.course.ground_at(x) + 0.46, 3)]})
    return out


def props(level, rows):
    """The objects of every row (in row order)."""
    out, names = [], set()
    for row in rows:
        if row["name"] in names:
            raise ValueError(f"level {level.number}: two props are called {row['name']}")
        names.add(row["name"])
        if row["kind"] not in KINDS:
            raise KeyError(f"prop {row['name']}: no kind {row['kind']!r} (known: {', '.join(sorted(KINDS))})")
        out += KINDS[row["kind"]](level, row)
    return out

"""Passages: the course features that join a level's stretches (its data file's
course.passages, one row each: {"kind", "name", "at", "height"}). Each kind is a module here,
registered by its name, with its template under content/Prefabs/Passages/ and how it is placed:

| kind | what it is | its flat stretch |
|---|---|---|
| `tunnel` | a hill with a tunnel mouth at each foot: a vehicle driving into one comes out of the other with a push (Tunnel, TunnelAntiStuck) | 26 units |
| `tube` | a glass vacuum tube on the ground: the vehicle is driven through it with its controls locked while the screen shows the rush (EnterVacuum) | 52 units |
| `bridge` | a bridge over a river: its deck is solid while something crosses (BridgeActivatorSides, BridgeActivator) | 32 units |

The course is flat at the row's `height` over the kind's stretch, centred on `at` (a bridge's
river is dug into it); between it and the pads on either side the ground rises and falls as
between two pads. A kind module registers {"half": half the stretch, "dip": (x from `at`) ->
depth of ground dug under the flat, or None, "write": writes its templates, "place": (course,
row, refs) -> the scene objects}, where `refs` names the scene's objects the passage talks to
("camera": the main camera with the drag control, "pause": the pause control)."""
from ..registry import Registry

KINDS = Registry(__name__, "passages")
register = KINDS.add


def kind(row):
    return KINDS.get(row["kind"])


def span(row):
    """The (from, to) of the flat stretch of a passage row."""
    half = kind(row)["half"]
    return row["at"] - half, row["at"] + half


def dip(row, x):
    """How deep the ground is dug under the flat at course x (0 outside the passage's dip)."""
    d = kind(row).get("dip")
    return d(x - row["at"]) if d else 0.0


def place(course, row, refs):
    return kind(row)["place"](course, row, refs)


def write_all():
    for name, k in sorted(KINDS.all().items()):
        k["write"]()

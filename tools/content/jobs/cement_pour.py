"""Pouring a path with the cement mixer: "path": [from, to] is the strip of ground between two
wooden form boards where the cement goes, cut into "pieces" (default: one a unit) of wet
cement, hidden until poured (a CementPath with its trigger over the strip and a plop for each
piece). The mixer pours while its button says so: the piece under its chute fills at once and
the cement runs on into the next piece every "spread" seconds (0.8), so pouring and waiting
fills the path too, and driving along it is quicker. Once the last piece is in, the path tells
its own job and goes; the job builds the finished path (its "builds" drawing). The forms and
the wet cement are there for every vehicle (nothing else pours), hidden once the job is done
(also when it is restored as done). A striped strip with a bobbing arrow marks the path while
the job is the mixer's."""
from ..level.site import add_job, drop_marker
from ..scene import audio, box, obj, trigger
from . import job_kind

WET, WET_DARK, FORM = "#b8b8c0", "#9a9aa6", "#a86f3e"
POUR_SOUND = "Audio/Level/pour.ogg"


def piece(i, x, w):
    """One piece of wet cement, lying in the forms (a speckle or two so it reads as wet)."""
    return obj(f"Piece{i + 1}", [], [
        box("Cement", (0, 0.09), (round(w + 0.04, 3), 0.2), WET, 4, outline=False),
        box("Speck", (-w * 0.2, 0.12), (0.16, 0.05), WET_DARK, 5, outline=False, corner=0.025),
        box("Speck2", (w * 0.25, 0.07), (0.12, 0.05), WET_DARK, 5, outline=False, corner=0.025),
    ], position=[round(x, 3), 0], active=False)


@job_kind("cement_pour")
def build(level, site, row):
    a, b = row["path"]
    n = row.get("pieces", max(1, round(b - a)))
    w = (b - a) / n
    name = f"{row['job']}Path"
    marker = f"{row['job']}Marker"
    pieces = [piece(i, -(b - a) / 2 + w * (i + 0.5), w) for i in range(n)]
    forms = [box("FormLeft", (-(b - a) / 2 - 0.1, 0.18), (0.2, 0.36), FORM, 6),
             box("FormRight", ((b - a) / 2 + 0.1, 0.18), (0.2, 0.36), FORM, 6),
             box("FormBack", (0, 0.3), (round(b - a + 0.4, 3), 0.12), FORM, 3)]
    site.extras.append(obj(name, [
        trigger((b - a + 2, 6), (0, 3)),
        audio(POUR_SOUND, volume=0.8),
        {"class": "CementPath", "segments": [site.ref(f"{name}/Piece{i + 1}") for i in range(n)],
         "segmentWidth": round(w, 4), "spreadTime": row.get("spread", 0.8), "connectedSite": site.ref(),
         "connectedJob": site.ref(f"Job{row['job']}")},
    ], forms + pieces, position=[round(site.local((a + b) / 2), 3), 0]))
    site.markers.append(drop_marker(marker, site.local(a), site.local(b), 0))
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)), marker, hides=name)

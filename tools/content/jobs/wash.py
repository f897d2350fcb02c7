"""Washing with the hose: the fire truck's water pushes a pile of debris away (a PushableSite
template, "target": {"template", "name", "at"}); the pile tells its own job once the last piece
has gone. The pile lies there only while the fire truck is driven (other vehicles would push it
about). "area": [from, to] is the job's area; "sound" (optional) the loop the pile plays while
the truck is near it."""
from ..level.site import add_job
from . import job_kind


@job_kind("wash")
def build(level, site, row):
    t = row["target"]
    a, b = row["area"]
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)))
    sets = {"PushableSite": {"connectedSite": site.ref(), "connectedJob": site.ref(f"Job{row['job']}")}}
    if "sound" in row:
        sets["AudioSource"] = {"clip": row["sound"]}
    level.target(t, site, row["vehicle"], sets)

"""Washing with the hose: the fire truck's water pushes a pile of debris away (a PushableSite
template, "target": {"template", "name", "at"}); the pile tells its own job once the last piece
has gone. The pile lies there only while the fire truck is driven (other vehicles would push it
about). "area": [from, to] is the job's area."""
from ..level.site import add_job
from . import job_kind


@job_kind("wash")
def build(level, site, row):
    t = row["target"]
    a, b = row["area"]
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)))
    level.target(t, site, row["vehicle"], {"PushableSite": {"connectedSite": site.ref(),
                                                            "connectedJob": site.ref(f"Job{row['job']}")}})

"""Clearing by sawing: the bulldozer, blade down, saws a row of trees (a TreeParent template,
"target": {"template", "name", "at", "trees"}: its trees are Tree1..TreeN). The trees stand
only while the bulldozer is driven (they would block the road); their logs join its set."""
from ..level.site import add_job
from . import job_kind


@job_kind("saw_trees")
def build(level, site, row):
    t = row["target"]
    a, b = row["area"]
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)))
    sets = {f"Tree{i}:Tree": {"vSwitch": "@VehicleSwitch"} for i in range(1, t.get("trees", 3) + 1)}
    sets["TreeParent"] = {"connectedSite": site.ref()}
    level.target(t, site, row["vehicle"], sets)

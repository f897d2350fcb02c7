"""Clearing by pushing: the bulldozer pushes against a breakable target (a BreakableParent
template, "target": {"template", "name", "at"}) until it is worn away. The target exists only
while the bulldozer is driven (any vehicle's body would wear it down). "area": [from, to] is
where the vehicle stands pushing."""
from ..level.site import add_job
from . import job_kind


@job_kind("wear_down")
def build(level, site, row):
    t = row["target"]
    a, b = row["area"]
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)))
    level.target(t, site, row["vehicle"], {"BreakableParent": {"connectedSite": site.ref()}})

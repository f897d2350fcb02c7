"""Tow: the tow truck hooks a broken-down thing and brings it to a place ("destination" with the
load). "towable": {"template": a towable collectible (TowCar), "name", "at": where its nose (its
tow point) stands} is placed on the ground, facing right, and is there whatever vehicle is
driven (it is not in a vehicle's set: one left hanging on the hook must not be put back).
"destination": [from, to] is the place it goes, striped with a bobbing arrow; the job's area
lies low over it, so the thing counts once it is brought in (hanging from the hook with its
wheels on the ground, or put down there); then it makes way for what the job builds (and is
not there when the site is visited again). The icon defaults to the towable's drawing."""
from ..level.site import add_job, drop_marker
from . import job_kind

TOW_POINT_HEIGHT = 0.64   # a towable's origin above the ground it stands on


@job_kind("tow")
def build(level, site, row):
    t = row["towable"]
    a, b = row["destination"]
    marker = f"{row['job']}Marker"
    site.markers.append(drop_marker(marker, site.local(a), site.local(b), 0))
    area = ((site.local(a), -0.6), (site.local(b), 1.2))
    row = dict(row, icon=row.get("icon", {"collectible": t["template"], "scale": 0.6}))
    add_job(site, row, level.collectible_type(t["template"]), area, marker)
    site.jobs[-1]["components"][0]["deactivateOnComplete"] = f"@{t['name']}"
    x = t["at"]
    level.placed.append({"template": f"Prefabs/Collectibles/{t['template']}", "name": t["name"],
                         "position": [x, round(level.course.ground_at(x) + TOW_POINT_HEIGHT, 3)],
                         "set": {"Collectible": {"jobSitePosition": site.ref()}}})

"""Crane demolition: the crane's wrecking ball knocks an old building down before a new one is
built. "building": {"template": a BuildingManager template (OldBuilding), "name", "at"} stands on
the site's pad, whatever vehicle is driven. When its last piece has gone, the building switches
on the job's finish area (<job>Cleared: a DestinationJob for the crane over the whole pad), so
the crane standing there finishes the job. The job's own trigger lies round the building (no
load is carried). "icon" names a drawing (default "demolition_icon")."""
from ..level.site import add_job
from ..scene import obj, trigger
from . import job_kind


@job_kind("crane_demolition")
def build(level, site, row):
    b = row["building"]
    finish = f"{row['job']}Cleared"
    width = site.pad["to"] - site.pad["from"] - 4
    site.extras.append(obj(finish, [trigger((width, 10), (0, 4)),
                                    {"class": "DestinationJob", "vehicleNeeded": "crane",
                                     "connectedSite": site.ref()}], active=False))
    x = b["at"]
    row = dict(row, icon=row.get("icon", {"drawing": "demolition_icon", "scale": 0.8}))
    add_job(site, row, "nonspecific", ((site.local(x - 2.5), 0), (site.local(x + 2.5), 5)))
    site.jobs[-1]["components"][0]["deactivateOnComplete"] = f"@{b['name']}"  # gone on a later visit
    level.placed.append({"template": f"Prefabs/Targets/{b['template']}", "name": b["name"],
                         "position": [x, site.y],
                         "set": {"BuildingManager": {"onCleared": [
                             {"target": site.ref(finish), "call": "SetActive", "arg": True}]}}})

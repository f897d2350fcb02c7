"""Crane demolition: the crane's wrecking ball knocks an old building down before a new one is
built. "building": {"template": a BuildingManager template (OldBuilding, or OldHouse, which
stands by the road so every other vehicle drives past it), "name", "at"} stands on the site's
pad, whatever vehicle is driven, in the site's `<job>Yard`. When its last piece has gone, the
building switches on the job's finish area (<job>Cleared: a DestinationJob for the crane over
the whole pad), so the crane standing there finishes the job. The yard, finish area and all, is
hidden once the job is done (also when it is restored as done): a crane driven into the area
again would otherwise finish the site's next job, whoever's it is. The job's own trigger lies
round the building (no load is carried). "icon" names a drawing (default "demolition_icon")."""
from ..level.site import add_job
from ..scene import obj, trigger
from . import job_kind


@job_kind("crane_demolition")
def build(level, site, row):
    b = row["building"]
    yard = f"{row['job']}Yard"
    finish = f"{row['job']}Cleared"
    width = site.pad["to"] - site.pad["from"] - 4
    x = b["at"]
    cleared = obj(finish, [trigger((width, 10), (0, 4)),
                           {"class": "DestinationJob", "vehicleNeeded": "crane", "connectedSite": site.ref()}],
                  active=False, position=[round(-site.local(x), 3), 0])
    building = {"template": f"Prefabs/Targets/{b['template']}", "name": b["name"], "position": [0, 0],
                "set": {"BuildingManager": {"onCleared": [
                    {"target": site.ref(f"{yard}/{finish}"), "call": "SetActive", "arg": True}]}}}
    site.extras.append(obj(yard, children=[building, cleared], position=[round(site.local(x), 3), 0]))
    row = dict(row, icon=row.get("icon", {"drawing": "demolition_icon", "scale": 0.8}))
    add_job(site, row, "nonspecific", ((site.local(x - 2.5), 0), (site.local(x + 2.5), 5)), hides=yard)

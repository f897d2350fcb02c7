"""The garbage truck's round: its trash cans ("cans": [x, ...], Prefabs/Targets/TrashCan, each
giving its bag once) lifted and emptied into the hopper, then the drive to the depot ("depot":
[from, to]). A Mission counts the cans emptied (their onDumped); the last one shows the depot
(its DestinationJob area, a marker, and the line "<lines>_depot" spoken to a truck near it).
The hopper's lines ("hopper": keys; the last is never picked at random) go to the truck. The
cans, the count and the depot are hidden once the job is done (also when restored as done)."""
from ..level.site import add_job, drop_marker
from ..level.talk import message
from ..scene import audio, obj, trigger
from . import job_kind


@job_kind("garbage_cans")
def build(level, site, row):
    name = f"{row['job']}Round"
    holder = site.ref(name)
    d0, d1 = row["depot"]
    cans = [{"template": "Prefabs/Targets/TrashCan", "name": f"Can{i + 1}",
             "position": [site.local(x), 0.6],
             "set": {"Trashcan": {"onDumped": [{"target": f"{holder}/Count", "class": "Mission",
                                                "call": "CheckWinConditions"}]}}}
            for i, x in enumerate(row["cans"])]
    depot_marker = drop_marker("DepotMarker", site.local(d0), site.local(d1), 0)
    depot_marker["active"] = True
    depot = obj("Depot", children=[
        depot_marker,
        obj("DepotArea", [trigger((d1 - d0, 3), (0, 1.5)),
                          {"class": "DestinationJob", "vehicleNeeded": row["vehicle"], "connectedSite": site.ref()}],
            position=[round(site.local((d0 + d1) / 2), 3), 0]),
        # The way there is said to the truck that has just emptied the last can, wherever it is.
        obj("Say", [trigger((60, 12), (0, 6)), {"class": "NewTextBoxCollider", "text": f"{holder}/Depot/Say/Line",
                                                  "playOnce": True}],
            [message("Line", f"{row['lines']}_depot", priority=1, hide=2.0)],
            position=[round(site.local((d0 + d1) / 2), 3), 0]),
    ], active=False)
    lines = [message(f"Line{i + 1}", k, priority=4, hide=1.5) for i, k in enumerate(row["hopper"])]
    group = obj(name, [], cans + [
        obj("Count", [{"class": "Mission", "isDelivery": True, "deliverableCount": len(cans),
                       "activateOnWin": f"{holder}/Depot"}]),
        depot,
        obj("Lines", [{"class": "GarbageTruckJobText", "text": [f"{holder}/Lines/Line{i + 1}" for i in range(len(lines))]}],
            lines),
        obj("CanSounds", [audio(volume=0.8), {"class": "TrashcanAudioController", "audioSource": f"{holder}/CanSounds",
                                              "randomBinSounds": ["Audio/Targets/can_1.ogg", "Audio/Targets/can_2.ogg"],
                                              "specificBinSounds": ["Audio/Targets/can_heavy.ogg"]}]),
    ])
    site.extras.append(group)
    add_job(site, row, "garbage_special", ((site.local(d0), -0.5), (site.local(d1), 0.5)), hides=name)
    level.vehicle_set("GarbageTruck", "Body/HopperArea:DumpTruckBed", {"gtText": f"{holder}/Lines"})

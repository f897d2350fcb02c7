"""Fires put out with the hose: a FireSite ("<job>Fires", its crackle playing while the truck is
near) with its fires ("fires": [{"at": x, "height": above the pad, "scale": their size}], each a
Prefabs/Targets/Fire). When the last is out the site tells its own job. The fires burn for every
vehicle (call the fire truck!) and are gone once the job is done, also when it is restored as
done. "area": [from, to] is where the sound is heard (and the job's area)."""
from ..level.site import add_job
from ..scene import audio, obj, trigger
from . import job_kind


@job_kind("fire")
def build(level, site, row):
    name = f"{row['job']}Fires"
    a, b = row["area"]
    fires = []
    for i, f in enumerate(row["fires"]):
        fires.append({"template": "Prefabs/Targets/Fire", "name": f"Fire{i + 1}",
                      "position": [round(site.local(f["at"]) - site.local((a + b) / 2), 3), f["height"]],
                      "scale": f.get("scale", 1.0), "set": {"Fire": {"fSite": site.ref(name)}}})
    group = obj(name, [
        trigger((b - a, 10), (0, 5)),
        audio("Audio/Targets/fire_crackle.ogg", volume=0.5, loop=True),
        {"class": "FireSite", "fires": [site.ref(f"{name}/Fire{i + 1}") for i in range(len(fires))],
         "connectedSite": site.ref(), "connectedJob": site.ref(f"Job{row['job']}")}],
        fires, position=[round(site.local((a + b) / 2), 3), 0])
    site.extras.append(group)
    add_job(site, row, "nonspecific", ((site.local(a), -0.5), (site.local(b), 3.0)), hides=name)

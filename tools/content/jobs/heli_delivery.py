"""Delivery by helicopter: its loads (collectibles of the row's "carry" template, at "loads"),
picked up by the hook and flown to "to": {"at": x, "height": above the pad, "width", "tall"},
an area in the air (a dome's top, a tower's clock place, a plinth): the hanging load entering
it is the delivery, no landing needed. A bobbing arrow over the place (its stripes at
"height"). With "ending": "helicopter_spin" the load spins away on the hook first (the
template must be one that spins, and it is kept on delivery so the hook still holds it)."""
from ..level.site import add_job, drop_marker
from . import job_kind


@job_kind("heli_delivery")
def build(level, site, row):
    to = row["to"]
    x, y, w, tall = to["at"], to["height"], to["width"], to["tall"]
    marker = f"{row['job']}Marker"
    site.markers.append(drop_marker(marker, site.local(x - w / 2), site.local(x + w / 2), y))
    area = ((site.local(x - w / 2), y), (site.local(x + w / 2), y + tall))
    add_job(site, row, level.collectible_type(row["carry"]), area, marker)
    keep = {"Collectible": {"enableDieOnCollected": False}} if row.get("ending") == "helicopter_spin" else None
    for load in row["loads"]:
        level.collectible(load, row["carry"], site, row["vehicle"], keep)

"""Delivery by blade: the bulldozer pushes its load ("carry" at "loads") into a hole of the
course ("into": the hole's name; the job builds a concrete floor over it, "builds": {"fill":
the hole}), up the ramps of a stand onto its top ("onto": {"at", "top", "rise", "ramp"}, the
stand is placed with the site), along the ground to a place ("to": [from, to], striped with
an arrow; the job's area lies low over it, so the load counts once it is pushed in) or down into
the water of a dip of the course ("into_water": the water's name; a boat pushed off the quay,
with "ending": "bulldozer_harbor" it sails off 2 s later: such a load is kept on delivery, so the
ending has it to show and then remove)."""
from ..level.site import add_job, drop_marker, fill_slab, stand
from . import job_kind


@job_kind("blade_delivery")
def build(level, site, row):
    marker = f"{row['job']}Marker"
    slab = None
    if "into" in row:
        hole = level.course.hole(row["into"])
        a, b, depth = hole["from"], hole["to"], hole["depth"]
        site.markers.append(drop_marker(marker, site.local(a + 1), site.local(b - 1), -depth))
        area = ((site.local(a + 0.8), -depth - 0.4), (site.local(b - 0.8), -0.2))
        slab = fill_slab(site, hole, row["builds"]["name"])
    elif "into_water" in row:
        a, b, bottom, level_y = level.course.water_span(row["into_water"])
        inset = (b - a) * 0.2
        site.markers.append(drop_marker(marker, site.local(a + inset), site.local(b - inset), level_y - site.y))
        area = ((site.local(a + inset), bottom - site.y - 0.5), (site.local(b - inset), level_y - site.y + 0.6))
    elif "to" in row:
        a, b = row["to"]
        site.markers.append(drop_marker(marker, site.local(a), site.local(b), 0))
        area = ((site.local(a), -0.6), (site.local(b), 0.9))
    else:
        onto = row["onto"]
        x, top, rise = onto["at"], onto["top"], onto["rise"]
        s = stand(onto)
        s["position"] = [site.local(x), 0]
        site.extras.append(s)
        site.markers.append(drop_marker(marker, site.local(x - top / 2), site.local(x + top / 2), rise))
        area = ((site.local(x - top / 2), rise + 0.2), (site.local(x + top / 2), rise + 2.4))
    add_job(site, row, level.collectible_type(row["carry"]), area, marker, built_object=slab)
    keep = {"Collectible": {"enableDieOnCollected": False}} if row.get("ending") == "bulldozer_harbor" else None
    for load in row["loads"]:
        level.collectible(load, row["carry"], site, row["vehicle"], keep)

"""A ladder rescue: an item stuck high up ("item": {"template": a collectible tagged
"LadderItem", "name", "at": x, "height": above the pad}, held there kinematic) is brought down
by the fire truck's ladder (the template's collider a circle, made a trigger here). "rescue": [from, to] is the area tagged "Rescue" where the truck
offers the ladder (stripes mark it); standing anywhere in it, the rising ladder sweeps the item.
The item rides down on the ladder into the job's area, "area": [from, to] at the lowered
ladder's height. There only while the fire truck is driven."""
from ..level.site import add_job, drop_marker
from ..scene import obj, trigger
from . import job_kind

SEAT_LOW, SEAT_HIGH = 2.4, 4.3  # where the item rides on the lowered ladder, above the pad


@job_kind("ladder_rescue")
def build(level, site, row):
    item = row["item"]
    r0, r1 = row["rescue"]
    a, b = row["area"]
    marker = f"{row['job']}Marker"
    site.markers.append(drop_marker(marker, site.local(r0), site.local(r1), 0))
    site.extras.append(obj(f"{row['job']}Rescue", [trigger((r1 - r0, 3), (0, 1.5))], tag="Rescue",
                           position=[round(site.local((r0 + r1) / 2), 3), 0]))
    add_job(site, row, level.collectible_type(item["template"]),
            ((site.local(a), SEAT_LOW), (site.local(b), SEAT_HIGH)), marker)
    load = {"name": item["name"], "at": item["at"], "lift": item["height"]}
    # Held up there (kinematic), and a trigger: riding down on the ladder it pushes nothing.
    level.collectible(load, item["template"], site, row["vehicle"],
                      {"Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"isTrigger": True}})

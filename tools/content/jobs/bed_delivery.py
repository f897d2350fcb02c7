"""Delivery by bed: the dump truck's loads (collectibles of the row's "carry" template, placed
at "loads") are dragged into its bed, driven to the site and tipped anywhere on the drop place
("drop": [from, to], a striped strip with a bobbing arrow). The job's area lies low on the
ground, so a load riding in the bed counts only once it has fallen out."""
from ..level.site import add_job, drop_marker
from . import job_kind


@job_kind("bed_delivery")
def build(level, site, row):
    a, b = row["drop"]
    marker = f"{row['job']}Marker"
    site.markers.append(drop_marker(marker, site.local(a), site.local(b), 0))
    area = ((site.local(a), -0.6), (site.local(b), 0.9))
    add_job(site, row, level.collectible_type(row["carry"]), area, marker)
    for load in row["loads"]:
        level.collectible(load, row["carry"], site, row["vehicle"])

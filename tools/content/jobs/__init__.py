"""One builder per job kind, registered by the kind's name: a level's job row names its kind
("kind": "bed_delivery") and the kind's builder turns the row into the job's parts: the icon
in the site's bubble, the drop marker, what the job builds, the job object (SiteMission and its
lines), and the things it needs placed in the level (loads, targets) in their vehicle's set.

A builder is `def build(level, site, row)`, decorated with `@job_kind("name")`, in its own
module here (tools/content/jobs/<name>.py); docs/content.md says what each kind's row holds."""
from ..registry import Registry

KINDS = Registry(__name__, "job kinds")
job_kind = KINDS.named


def build(level, site, row):
    try:
        builder = KINDS.get(row["kind"])
    except KeyError as e:
        raise KeyError(f"job {row['site']}/{row['job']}: {e.args[0]}") from None
    builder(level, site, row)

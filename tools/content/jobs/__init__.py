"""One builder per job kind, registered by the kind's name: a level's job row names its kind
("kind": "bed_delivery") and the kind's builder turns the row into the job's parts: the icon
in the site's bubble, the drop marker, what the job builds, the job object (SiteMission and its
lines), and the things it needs placed in the level (loads, targets) in their vehicle's set.

A builder is `def build(level, site, row)`, decorated with `@job_kind("name")`, in its own
module here (tools/content/jobs/<name>.py); docs/content.md says what each kind's row holds."""
import importlib
import pkgutil

KINDS = {}


def job_kind(name):
    def add(fn):
        if name in KINDS:
            raise ValueError(f"two job kinds are called {name}")
        KINDS[name] = fn
        return fn
    return add


def load():
    for m in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{m.name}")
    return KINDS


def build(level, site, row):
    kinds = KINDS or load()
    if row["kind"] not in kinds:
        raise KeyError(f"job {row['site']}/{row['job']}: no job kind {row['kind']!r} "
                       f"(known: {', '.join(sorted(kinds))})")
    kinds[row["kind"]](level, site, row)

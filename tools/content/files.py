"""Where content is written and read.

Every generator writes through `write` (or `template`), into content/ of the source tree, or
into the folder named by WHEELWISE_CONTENT_OUT (the generated-content check writes a copy
there and compares). With WHEELWISE_CONTENT_WRITTEN set, each written path is appended to that
file, so the check knows which committed files some generator writes.
"""
import json
import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
SOURCE_CONTENT = os.path.join(ROOT, "content")


def content_dir():
    return os.environ.get("WHEELWISE_CONTENT_OUT") or SOURCE_CONTENT


def dumps(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def write(relative, doc, quiet=False):
    """Writes `doc` as JSON to content/<relative> (one space indent, UTF-8, a final newline)."""
    path = os.path.join(content_dir(), relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(doc))
    written = os.environ.get("WHEELWISE_CONTENT_WRITTEN")
    if written:
        with open(written, "a", encoding="utf-8") as f:
            f.write(relative.replace(os.sep, "/") + "\n")
    if not quiet and not os.environ.get("WHEELWISE_CONTENT_QUIET"):
        print("wrote", "content/" + relative.replace(os.sep, "/"))


def rooted(doc, name):
    """Replaces the "@ROOT/" of a template's own references with "@<name>/" (the name the
    template's root gets when placed)."""
    return json.loads(json.dumps(doc).replace('"@ROOT/', f'"@{name}/'))


def template(relative, root):
    """Writes a template: content/<relative>.json holding {"object": root}."""
    write(relative + ".json", {"object": root})


def read(relative):
    """Reads content/<relative> (a file written earlier in this run, else the committed one)."""
    for base in (content_dir(), SOURCE_CONTENT):
        path = os.path.join(base, relative)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return json.load(f)
    raise FileNotFoundError(f"content/{relative}: not written yet (run its generator first)")


def load_template(relative):
    return read(relative + ".json")["object"]


def data(relative):
    """Reads a data file of the source tree (for example content/levels/level-1.json)."""
    with open(os.path.join(ROOT, relative), encoding="utf-8") as f:
        return json.load(f)

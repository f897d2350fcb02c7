"""Runs the content generators listed in generators.txt, and compares what they write with the
committed content (the generated-content check)."""
import os
import shlex
import subprocess
import sys
import tempfile

from .files import ROOT, SOURCE_CONTENT

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generators.txt")
# Committed files under these folders must each be written by some generator.
CHECKED = ("scenes", "Prefabs", "Animations")


def generators():
    with open(LIST, encoding="utf-8") as f:
        return [shlex.split(line) for line in f if line.strip() and not line.lstrip().startswith("#")]


def run_all(out=None, written=None, quiet=False):
    """Runs every generator (into `out`'s content/ instead of the source tree's when given).
    Returns the failed commands."""
    env = dict(os.environ)
    if out:
        env["WHEELWISE_CONTENT_OUT"] = out
    if written:
        env["WHEELWISE_CONTENT_WRITTEN"] = written
    if quiet:
        env["WHEELWISE_CONTENT_QUIET"] = "1"
    failed = []
    for cmd in generators():
        r = subprocess.run([sys.executable, os.path.join(ROOT, cmd[0])] + cmd[1:], cwd=ROOT, env=env,
                           capture_output=quiet, text=True)
        if r.returncode != 0:
            failed.append((" ".join(cmd), (r.stderr or "") if quiet else ""))
    return failed


def committed_files():
    """The JSON files under content/scenes, Prefabs and Animations that git tracks (or, outside
    a checkout, that are there)."""
    try:
        r = subprocess.run(["git", "ls-files", "-z", "--"] + [f"content/{top}" for top in CHECKED], cwd=ROOT,
                           capture_output=True, check=True)
        return {p[len("content/"):] for p in r.stdout.decode().split("\0") if p.endswith(".json")}
    except (OSError, subprocess.CalledProcessError):
        pass
    out = set()
    for top in CHECKED:
        base = os.path.join(SOURCE_CONTENT, top)
        for folder, _, files in os.walk(base):
            for f in files:
                if f.endswith(".json"):
                    out.add(os.path.relpath(os.path.join(folder, f), SOURCE_CONTENT).replace(os.sep, "/"))
    return out


def first_difference(committed, written):
    a = committed.decode("utf-8", "replace").splitlines()
    b = written.decode("utf-8", "replace").splitlines()
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else "(end of file)"
        y = b[i] if i < len(b) else "(end of file)"
        if x != y:
            return f" (line {i + 1}: committed {x.strip()[:80]!r}, generator writes {y.strip()[:80]!r})"
    return ""


def check():
    """Returns the problems found: generators that failed, committed files that differ from
    what their generator writes, files a generator writes that are not committed, and committed
    files under scenes/, Prefabs/ and Animations/ that no generator writes."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="wheelwise-content-") as tmp:
        out = os.path.join(tmp, "content")
        written = os.path.join(tmp, "written.txt")
        open(written, "w").close()
        for cmd, err in run_all(out, written, quiet=True):
            problems.append(f"{cmd}: failed\n{err.rstrip()}")
        with open(written, encoding="utf-8") as f:
            paths = sorted(set(line.strip() for line in f if line.strip()))
        for rel in paths:
            mine = os.path.join(out, rel)
            theirs = os.path.join(SOURCE_CONTENT, rel)
            if not os.path.exists(theirs):
                problems.append(f"content/{rel}: written by a generator but not committed")
                continue
            with open(mine, "rb") as a, open(theirs, "rb") as b:
                written_text, committed_text = a.read(), b.read()
            if written_text != committed_text:
                problems.append(f"content/{rel}: differs from what its generator writes"
                                + first_difference(committed_text, written_text))
        for rel in sorted(committed_files() - set(paths)):
            problems.append(f"content/{rel}: committed, but no generator writes it")
    return problems

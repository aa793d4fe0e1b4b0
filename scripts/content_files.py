"""The one reader and writer of the content scripts: every file they write (pictures,
layouts, skeletons, animators, clips) goes through write(), which records it for the
manifest, and every sheet they read comes through read_sheet().

Paths are from the project root ("assets/...", "resources/...") or, for write_asset(),
the asset path a layout names ("Assets/Quobel/UI/..."). scripts/content-manifest.txt names
the script that owns each generated file and marks the sources kept by hand;
scripts/make-content.py runs every script and rewrites it."""
import csv
import importlib.util
import json
import os
import shutil
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MANIFEST = "scripts/content-manifest.txt"
HAND = "hand"
# make-content.py names a file here; each write appends its path, so that the runner knows
# what the script it started wrote.
WRITTEN_LOG = "CONTENT_WRITTEN_LOG"


SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def sound_tools_missing():
    """What the sound scripts need (Debian packages of scripts/packages.txt) and this
    Python or machine lacks."""
    missing = [tool for tool in ("fluidsynth", "oggenc", "oggdec") if not shutil.which(tool)]
    if not os.path.exists(SOUND_FONT):
        missing.append(SOUND_FONT)
    if importlib.util.find_spec("numpy") is None:
        missing.append(f"numpy for {sys.executable}")
    return missing


def write(path, content):
    """Writes text or bytes to the project file `path`, making its folder."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(content.encode() if isinstance(content, str) else content)
    log = os.environ.get(WRITTEN_LOG)
    if log:
        with open(log, "a") as f:
            f.write(os.path.relpath(full, ROOT) + "\n")


def write_asset(asset_path, content):
    """Writes the file a layout names as `asset_path` ("Assets/...", under assets/)."""
    write("assets/" + asset_path, content)


def write_skeleton(asset_path, data):
    """A skeleton's data (.skel): one key a line, as the skeleton editor's files read."""
    write_asset(asset_path, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def read_sheet(name):
    """The rows of config/sheets/<name>.csv as dicts by column name (the second line names
    the columns, the first describes them and the third gives their types)."""
    with open(os.path.join(ROOT, "config", "sheets", name + ".csv"), newline="") as f:
        rows = list(csv.reader(f))
    names = rows[1]
    return [dict(zip(names, row)) for row in rows[3:] if row and row[0]]


def read_manifest(path=MANIFEST):
    """{project path: owner}, the owner a script's file name or HAND."""
    owners = {}
    with open(os.path.join(ROOT, path)) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                file, owner = line.split()
                owners[file] = owner
    return owners


MANIFEST_HEAD = """\
# Every file under assets/ and resources/, and every other file a content script writes, with
# what makes it: the script under scripts/ that writes it, or "hand" for a source kept by hand.
# scripts/make-content.py rewrites the scripts' lines; add a line for a file you add by hand
# (tests/scripts/ContentManifestTest.cpp fails on a file that is in neither).
"""


def write_manifest(owners, path=MANIFEST):
    lines = [f"{p} {owners[p]}\n" for p in sorted(owners)]
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(MANIFEST_HEAD + "".join(lines))

#!/usr/bin/env python3
"""Checks that the committed content is what its scripts make: copies what the scripts read
and write into a temporary folder, runs scripts/make-content.py there and compares every
file under assets/, resources/ and scripts/music/, and the manifest, with the project's.
Exits 1 and names each file that differs, that no script makes any more, or that a script
makes but is not committed. `make content-check` runs it, and CI (.ci/run). It checks the
clips too, so it refuses to run without the sound packages of scripts/packages.txt. Name
scripts to check only what they make:

    scripts/check-content.py make-tea-content.py"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import MANIFEST, ROOT, sound_tools_missing  # noqa: E402

COPIED = ["scripts", "config/sheets", "assets", "resources"]
COMPARED = ["assets", "resources", "scripts/music"]


def files_under(top, folder):
    found = set()
    for here, dirs, files in os.walk(os.path.join(top, folder)):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        found.update(os.path.relpath(os.path.join(here, f), top) for f in files)
    return found


def differences(copy):
    committed = set().union(*(files_under(ROOT, f) for f in COMPARED)) | {MANIFEST}
    made = set().union(*(files_under(copy, f) for f in COMPARED)) | {MANIFEST}
    problems = [f"not made by any script any more: {p}" for p in sorted(committed - made)]
    problems += [f"made but not committed: {p}" for p in sorted(made - committed)]
    problems += [f"differs from what its script makes: {p}" for p in sorted(committed & made)
                 if not filecmp.cmp(os.path.join(ROOT, p), os.path.join(copy, p), shallow=False)]
    return problems


def main(names):
    missing = sound_tools_missing()
    if missing and (not names or any(n in ("make-music.py", "make-sound-effects.py") for n in names)):
        raise SystemExit("the content check re-makes the clips and needs the sound packages of scripts/packages.txt; missing: "
                         + ", ".join(missing))
    with tempfile.TemporaryDirectory() as copy:
        for folder in COPIED:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(copy, folder),
                            ignore=shutil.ignore_patterns("__pycache__"))
        if subprocess.run([sys.executable, os.path.join(copy, "scripts", "make-content.py"), *names]).returncode != 0:
            raise SystemExit("the content check could not run the content scripts (above)")
        problems = differences(copy)
    for p in problems:
        print(p)
    if problems:
        raise SystemExit("the committed content is not what its scripts make: run scripts/make-content.py and commit what it writes")
    print("the committed content is what its scripts make")


if __name__ == "__main__":
    main(sys.argv[1:])

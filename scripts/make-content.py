#!/usr/bin/env python3
"""Runs the content scripts (every one, or those named) and rewrites their lines of
scripts/content-manifest.txt from what each wrote. A file a script owned and no longer
writes is removed once the script has run (and shows in git).

    scripts/make-content.py                        # every script
    scripts/make-content.py make-tea-content.py    # one

The scripts are independent (each reads only its own tables, the sheets under
config/sheets/ and its scores), so they run side by side. The sound scripts need NumPy
(Debian's /usr/bin/python3 has it), FluidSynth, its sound font and the Vorbis tools (all in
scripts/packages.txt); where those are missing they are skipped, their clips and lines kept
as they are."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import ROOT, WRITTEN_LOG, read_manifest, sound_tools_missing, write_manifest  # noqa: E402

PICTURE_SCRIPTS = ["make-cat-skeleton.py", "make-tea-content.py", "make-food-content.py", "make-workshop-foods.py",
                   "make-canteen-content.py", "make-bakery-content.py", "make-pk-content.py"]
SOUND_SCRIPTS = ["make-music.py", "make-sound-effects.py"]
SCRIPTS = PICTURE_SCRIPTS + SOUND_SCRIPTS


def remove_left_behind(owners, script, written):
    for path, owner in owners.items():
        if owner == script and path not in written and os.path.exists(os.path.join(ROOT, path)):
            os.remove(os.path.join(ROOT, path))


def start(script, folder):
    log = os.path.join(folder, script + ".written")
    out = open(os.path.join(folder, script + ".out"), "w")
    env = dict(os.environ, **{WRITTEN_LOG: log})
    process = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", script)], cwd=ROOT, env=env,
                               stdout=out, stderr=subprocess.STDOUT)
    return process, out, log


def finish(script, process, out, log, began):
    """The files the script wrote, or None when it failed (its output is printed)."""
    code = process.wait()
    out.close()
    if code != 0:
        with open(out.name) as f:
            print(f"{script} failed ({code}):\n{f.read()}", file=sys.stderr)
        return None
    written = []
    if os.path.exists(log):
        with open(log) as f:
            written = sorted(set(f.read().split()))
    print(f"{script:<26}{len(written):>5} files {time.monotonic() - began:6.1f} s")
    return written


def main(names):
    unknown = [n for n in names if n not in SCRIPTS]
    if unknown:
        raise SystemExit("no such content script: " + ", ".join(unknown) + "\nthe scripts: " + ", ".join(SCRIPTS))
    chosen = [s for s in SCRIPTS if s in (names or SCRIPTS)]
    missing = sound_tools_missing()
    if missing and any(s in SOUND_SCRIPTS for s in chosen):
        print("skipping the sound scripts, missing: " + ", ".join(missing))
        chosen = [s for s in chosen if s not in SOUND_SCRIPTS]
    owners = read_manifest()
    began = time.monotonic()
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        running = [(script, *start(script, folder)) for script in chosen]
        for script, process, out, log in running:
            written = finish(script, process, out, log, began)
            if written is None:
                failed = True
                continue
            remove_left_behind(owners, script, set(written))
            owners = {p: o for p, o in owners.items() if o != script}
            for path in written:
                if owners.get(path, script) != script:
                    print(f"  {path}: was {owners[path]}, now written by {script}")
                owners[path] = script
    if failed:
        raise SystemExit("content scripts failed; the manifest is left as it was")
    write_manifest(owners)


if __name__ == "__main__":
    main(sys.argv[1:])

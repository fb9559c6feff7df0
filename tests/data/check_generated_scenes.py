#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checked-in scene data is what the generators make of their sources.

Runs every tools/make_*scene*.py with --out into one temporary folder and compares each
file written there with the same file under data/. Fails naming every file that
differs, and every scene in data/scenes that no generator writes.
Usage: check_generated_scenes.py REPO_ROOT
"""
import filecmp
import glob
import os
import subprocess
import sys
import tempfile


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    data = os.path.join(root, "data")
    generators = sorted(glob.glob(os.path.join(root, "tools", "make_*scene*.py")))
    if not generators:
        sys.exit("no scene generators in tools/")
    faults = []
    with tempfile.TemporaryDirectory(prefix="playroom-scenes-") as out:
        for g in generators:
            run = subprocess.run([sys.executable, g, "--out", out], capture_output=True, text=True)
            if run.returncode != 0:
                faults.append("%s --out failed (exit %d): %s" % (os.path.relpath(g, root), run.returncode,
                                                                 (run.stderr or run.stdout).strip()))
        written = set()
        for dirpath, _, files in os.walk(out):
            for f in files:
                rel = os.path.relpath(os.path.join(dirpath, f), out)
                written.add(rel)
                checked_in = os.path.join(data, rel)
                if not os.path.exists(checked_in):
                    faults.append("data/%s: written by a generator but not checked in" % rel)
                elif not filecmp.cmp(checked_in, os.path.join(out, rel), shallow=False):
                    faults.append("data/%s: differs from what the generators write (run them again, or mend them)" % rel)
    for scene in sorted(glob.glob(os.path.join(data, "scenes", "*.json"))):
        rel = os.path.relpath(scene, data)
        if rel not in written:
            faults.append("data/%s: no tools/make_*scene*.py writes it" % rel)
    for f in faults:
        print(f)
    if faults:
        sys.exit(1)
    print("%d files from %d generators match data/" % (len(written), len(generators)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shots of the coloring book for a look by eye: every picture painted in full, one
region after another through the real palette and taps, the shapes level, and the cat
at the closest zoom (outline sharpness under the camera).

    python3 tools/coloring_shots.py BUILD_DIR OUT_DIR

Writes OUT_DIR/NAME.png for each picture, shapes.png and cat_zoom.png.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_coloring_scene import CANVAS, PICTURE_CENTER, PICTURE_SIZE, PICTURES, ROOT  # noqa: E402

PAINTS = ["Red", "Orange", "Yellow", "Lime", "Green", "Sky", "Blue", "Purple", "Pink", "Peach", "Brown", "Gray", "Teal"]


def world(x, y):
    """A canvas pixel of a picture to the world point where the scene draws it."""
    return (PICTURE_CENTER[0] + (x / CANVAS[0] - 0.5) * PICTURE_SIZE[0], PICTURE_CENTER[1] + (0.5 - y / CANVAS[1]) * PICTURE_SIZE[1])


def taps(rel):
    text = open(os.path.join(ROOT, "data", rel), encoding="utf-8").read()
    return [world(float(x), float(y)) for _, x, y in re.findall(r'<path id="([^"]+)" data-tap="([\d.]+) ([\d.]+)"', text)]


def paint_all(points):
    lines = []
    for i, (x, y) in enumerate(points):
        lines += ["click Tools/Palette/" + PAINTS[(i * 5) % len(PAINTS)], "down %.4f %.4f" % (x, y), "up %.4f %.4f" % (x, y)]
    return lines


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, out = os.path.join(sys.argv[1], "playroom"), os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    scripts = {}
    for f, title in PICTURES:
        lines = ["frames 1", "click MenuPanel/Pictures/" + title] + paint_all(taps("art/coloring/%s.svg" % f))
        lines += ["frames 1", "shot %s/%s.png" % (out, f)]
        if f == "cat":
            lines += ["click Tools/ZoomButton", "click Tools/ZoomButton", "down -1.9 1.5", "drag -1.2 1.0", "up -1.2 1.0",
                      "frames 1", "shot %s/cat_zoom.png" % out]
        scripts[f] = lines
    # The first shape painted in full, then the star with its middle painted.
    scripts["shapes"] = (["frames 1", "click MenuPanel/Pictures/Shapes"] + paint_all(taps("art/coloring/shapes/circle.svg")) +
                         ["click NextButton"] * 4 + paint_all(taps("art/coloring/shapes/star.svg")[-1:]) +
                         ["frames 1", "shot %s/shapes.png" % out])
    with tempfile.TemporaryDirectory() as tmp:
        for name, lines in scripts.items():
            path = os.path.join(tmp, name + ".script")
            with open(path, "w") as s:
                s.write("\n".join(lines) + "\n")
            subprocess.run([binary, "--headless", "--scene", "14", "--script", path], check=True, stdout=subprocess.DEVNULL)
    print("shots in", out)


if __name__ == "__main__":
    main()

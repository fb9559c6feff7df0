# SPDX-License-Identifier: GPL-3.0-or-later
"""The objects of a scene as its first frames leave them, from a headless dump, and where
a UI point lands in the bench's window (the window is the game frame: 80 px a UI unit)."""
import json, os, subprocess, tempfile

kUiPx, kW, kH = 80, 1280, 800


def scene_objects(playroom, data, scene):
    script = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    script.write("frames 2\ndump\n")
    script.close()
    try:
        out = subprocess.run([playroom, "--data", data, "--headless", "--scene", str(scene), "--script", script.name],
                             capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(script.name)
    return json.loads(out.splitlines()[0])["objects"]


def window_pixel(ui):
    return round(kW / 2 + ui[0] * kUiPx), round(kH / 2 - ui[1] * kUiPx)

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tap to first frame: Playroom opens on its menu in a window of the running X server, the
pointer (parked in a corner) is brought onto a game's button, a real click (xdotool,
through the server) lands on it, and the time from the click to the game's first frame
on screen is read from the game's own trace ("scene shown"), put on the clock of the
first-frame probe by the menu's first present.

usage: tap_to_frame.py PLAYROOM PROBE.so DATA ROUNDS SCENE...
prints one line per scene: tap SCENE median_ms rounds
"""
import os, re, signal, statistics, subprocess, sys, tempfile, time

from scene_objects import kH, kW, scene_objects, window_pixel

playroom, probe, data, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
scenes = [int(s) for s in sys.argv[5:]]


def buttons():
    return {o["path"]: o["pos"] for o in scene_objects(playroom, data, 0) if "button" in o.get("parts", {})}


def trace_ms(stderr, step):
    return [float(m.group(1)) for m in re.finditer(r"startup\s+([\d.]+) ms\s+" + step + r"\n", stderr)]


def one_tap(x, y):
    out = tempfile.mktemp(prefix="tap-frame-")
    # The pointer starts off the menu's buttons, where no earlier round left it, so that
    # bringing it onto the button is a move in every round, as a mouse does.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    now_ms = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
    env = dict(os.environ, FIRST_FRAME_T0_NS="0", FIRST_FRAME_OUT=out, LD_PRELOAD=probe,
               FIRST_FRAME_SETTLE_MS=str(now_ms + 60000), PLAYROOM_STARTUP_TRACE="1")
    p = subprocess.Popen([playroom, "--data", data, "--window", "%dx%d" % (kW, kH)], env=env,
                         stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    try:
        for _ in range(300):
            if os.path.exists(out) and os.path.getsize(out) > 0:
                break
            time.sleep(0.01)
        time.sleep(1.0)  # the menu settles
        win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid)], capture_output=True,
                             text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y)], check=True)
        time.sleep(0.3)
        tap = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(1.0)
    finally:
        p.send_signal(signal.SIGTERM)
        try:
            _, err = p.communicate(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            _, err = p.communicate()
    first_present = float(open(out).read().split()[0])
    os.unlink(out)
    shown = trace_ms(err, "scene shown")
    if len(shown) < 2:
        raise SystemExit("tap_to_frame: no game frame after the tap at %d,%d" % (x, y))
    return shown[1] - shown[0] + first_present - tap


pos = buttons()
for n in scenes:
    px, py = window_pixel(pos["Games/Game%d" % n])
    times = [one_tap(px, py) for _ in range(rounds)]
    print("tap %d %.1f %d" % (n, statistics.median(times), rounds))

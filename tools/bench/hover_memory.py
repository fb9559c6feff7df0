#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a hover costs in memory, in a real window: Playroom opens on its menu, and for each
game the pointer is brought onto its button (the game is built ahead: "build ahead: scene N
ready" in the trace) and taken off it again ("build ahead: let go"); the resident memory
(VmRSS) is read settled, on the button and after. Then LAPS round trips through every
game: hovered, tapped, Home pressed; the memory after each lap. Waits only for trace lines.

usage: hover_memory.py PLAYROOM DATA [LAPS]   (DISPLAY names a running X server)
"""
import os, re, subprocess, sys, threading

from scene_objects import kH, kW, scene_objects, window_pixel

playroom, data = sys.argv[1], sys.argv[2]
laps = int(sys.argv[3]) if len(sys.argv) > 3 else 3
buttons = {o["path"]: o["pos"] for o in scene_objects(playroom, data, 0) if "button" in o.get("parts", {})}
home = window_pixel((-7.1, 4.2))  # every game's Home button
off = window_pixel((0, -4.7))     # below the buttons: on none

p = subprocess.Popen([playroom, "--data", data, "--window", "%dx%d" % (kW, kH)],
                     env=dict(os.environ, PLAYROOM_STARTUP_TRACE="1", SDL_AUDIODRIVER="dummy"),
                     stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
seen, cond = [], threading.Condition()


def read_trace():
    for line in p.stderr:
        m = re.match(r"startup\s+[\d.]+ ms\s+(.*)", line.rstrip("\n"))
        if m:
            with cond:
                seen.append(m.group(1))
                cond.notify_all()


threading.Thread(target=read_trace, daemon=True).start()


def wait_for(step, after):
    """Waits for step among the trace lines from index after on; returns the next index."""
    with cond:
        if not cond.wait_for(lambda: step in seen[after:], 60):
            p.kill()
            raise SystemExit("hover_memory: no '%s' in the trace" % step)
        return after + seen[after:].index(step) + 1


def wait_for_prefix(prefix, after):
    with cond:
        if not cond.wait_for(lambda: any(s.startswith(prefix) for s in seen[after:]), 60):
            p.kill()
            raise SystemExit("hover_memory: no '%s' in the trace" % prefix)
        return after + next(i for i, s in enumerate(seen[after:]) if s.startswith(prefix)) + 1


def rss_mib():
    with open("/proc/%d/status" % p.pid) as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1)) / 1024


def move(at):
    subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1])], check=True)


def hover(game, at_):
    x, y = window_pixel(buttons["Games/Game%d" % game])
    move((x, y))
    move((x + 5, y))
    return wait_for("build ahead: scene %d ready" % game, at_)


try:
    at = wait_for("scenes checked", 0)
    move(off)
    move((off[0] + 5, off[1]))
    settled = rss_mib()
    print("settled menu: %.1f MiB" % settled)
    for game in range(1, 16):
        before = rss_mib()
        at = hover(game, at)
        at = wait_for_prefix("frames drawn", at)  # settled on the button
        on = rss_mib()
        move(off)
        at = wait_for("build ahead: let go", at)
        at = wait_for_prefix("frames drawn", at)  # a frame later: what was let go is given back
        print("game %2d: %+5.1f MiB on its button, %+5.1f MiB after the pointer left" % (game, on - before, rss_mib() - before))
    for lap in range(laps):
        for game in range(1, 16):
            at = hover(game, at)
            subprocess.run(["xdotool", "click", "1"], check=True)
            at = wait_for("scene shown", at)
            move(home)
            subprocess.run(["xdotool", "click", "1"], check=True)
            at = wait_for("scene shown", at)
            move(off)
        print("after lap %d of hover, tap and Home through every game: %.1f MiB" % (lap + 1, rss_mib()))
finally:
    p.kill()

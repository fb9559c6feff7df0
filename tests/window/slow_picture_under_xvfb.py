#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game whose picture takes SDL_image seconds to draw (a big SVG), in a real window: the
pointer is brought onto its button in the menu, so that it is built ahead, and then
  - the button is tapped, the window's own frame now needing the picture too, or
  - nothing more happens (a mere hover),
and SIGTERM is sent. Either way the program must end within a second, with 128 + 15.
Every wait is for a line of the game's trace, never a fixed sleep.

usage: slow_picture_under_xvfb.py PLAYROOM DATA   (DISPLAY names a running X server)
"""
import json, os, random, re, shutil, signal, subprocess, sys, tempfile, threading, time

playroom, shipped = sys.argv[1], sys.argv[2]
kUiPx, kW, kH = 80, 1280, 800  # the window is the game frame: one UI unit is 80 px
kEndWithin = 1.0  # seconds from SIGTERM to the end of the process

work = tempfile.mkdtemp()
data = os.path.join(work, "data")
shutil.copytree(shipped, data)
for name in os.listdir(os.path.join(data, "scenes")):
    if name.startswith("01_"):
        os.unlink(os.path.join(data, "scenes", name))
# Thousands of big stroked rectangles, within the bounds a picture may hold
# (SvgDocument.h): seconds of SDL_image's rasteriser at the drawn size.
random.seed(1)
colors = ["red", "gold", "teal", "navy", "plum", "tan", "pink", "lime", "cyan", "olive"]
rects = "".join('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="navy" stroke-width="9"/>' % (
    random.randrange(500), random.randrange(300), random.randrange(100, 500), random.randrange(100, 340),
    random.choice(colors)) for _ in range(4900))
with open(os.path.join(data, "art", "slow.svg"), "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 640">%s</svg>' % rects)
with open(os.path.join(data, "scenes", "01_slow.json"), "w") as f:
    json.dump({"objects": [{"name": "Main Camera", "pos": [0, 0, -10], "camera": {}},
                           {"name": "Slow", "sprite": {"picture": "file:art/slow.svg", "size": [12, 7.7]}}]}, f)


def button(path):
    script = os.path.join(work, "dump.txt")
    with open(script, "w") as f:
        f.write("frames 2\ndump\n")
    out = subprocess.run([playroom, "--data", data, "--headless", "--script", script],
                         capture_output=True, text=True, check=True).stdout
    for o in json.loads(out.splitlines()[0])["objects"]:
        if o["path"] == path:
            return round(kW / 2 + o["pos"][0] * kUiPx), round(kH / 2 - o["pos"][1] * kUiPx)
    raise SystemExit("slow_picture: no %s in the menu" % path)


x, y = button("Games/Game1")


def run(case, tap):
    p = subprocess.Popen([playroom, "--data", data, "--window", "%dx%d" % (kW, kH)],
                         env=dict(os.environ, PLAYROOM_STARTUP_TRACE="1", SDL_AUDIODRIVER="dummy"),
                         stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    seen, lines, cond = set(), [], threading.Condition()

    def read_trace():
        for line in p.stderr:
            m = re.match(r"startup\s+[\d.]+ ms\s+(.*)", line.rstrip("\n"))
            with cond:
                lines.append(line)
                if m:
                    seen.add(m.group(1))
                cond.notify_all()

    threading.Thread(target=read_trace, daemon=True).start()

    def wait_for(step, timeout=60):
        with cond:
            if not cond.wait_for(lambda: step in seen or p.poll() is not None, timeout) or step not in seen:
                p.kill()
                raise SystemExit("%s: no '%s' in the trace:\n%s" % (case, step, "".join(lines)))

    try:
        wait_for("first frame shown")
        win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid)], capture_output=True,
                             text=True, timeout=30, check=True).stdout.split()[0]
        # Onto the button and a little further on it, as a mouse comes.
        for dx in (0, 6):
            subprocess.run(["xdotool", "mousemove", "--window", win, str(x + dx), str(y)], check=True)
        wait_for("build ahead: scene 1")
        if tap:
            subprocess.run(["xdotool", "click", "1"], check=True)
            wait_for("switch: load begins")
        start = time.monotonic()
        p.send_signal(signal.SIGTERM)
        try:
            code = p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            raise SystemExit("%s: still running 30 s after SIGTERM" % case)
        took = time.monotonic() - start
    finally:
        if p.poll() is None:
            p.kill()
    print("%s: ended %.0f ms after SIGTERM, exit code %d" % (case, took * 1000, code))
    if code != 128 + signal.SIGTERM:
        raise SystemExit("%s: exit code %d, not %d" % (case, code, 128 + signal.SIGTERM))
    if took > kEndWithin:
        raise SystemExit("%s: ended %.2f s after SIGTERM, more than %.1f s" % (case, took, kEndWithin))


try:
    run("hovered and tapped", True)
    run("hovered only", False)
finally:
    shutil.rmtree(work, ignore_errors=True)

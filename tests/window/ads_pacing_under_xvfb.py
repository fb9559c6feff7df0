#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The house ads' pacing in a real window, on the real clock: a child goes in and out of a
game over and over (each Home asks for an interstitial) for five and a half minutes. No
interstitial may come in the first two minutes, the first comes at the first request after
them, the next not before three minutes more, and every request in between is dropped.
Read from the game's own trace ("interstitial shown" / "interstitial dropped"); the close
button of each ad is tapped as a parent would.

usage: ads_pacing_under_xvfb.py PLAYROOM DATA   (DISPLAY names a running X server)
"""
import json, os, re, signal, subprocess, sys, tempfile, threading, time

playroom, data = sys.argv[1], sys.argv[2]
kUiPx, kW, kH = 80, 1280, 800  # the window is the game frame: one UI unit is 80 px
kQuiet, kBetween = 120.0, 180.0  # seconds, as the client paces them
kRunFor = kQuiet + kBetween + 60  # at most; the run ends at the second interstitial
kClose = (4.6, 3.1)  # the interstitial's close button, UI units


def button(scene, path):
    script = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    script.write("frames 2\ndump\n")
    script.close()
    out = subprocess.run([playroom, "--data", data, "--headless", "--scene", str(scene), "--script", script.name],
                         capture_output=True, text=True, check=True).stdout
    os.unlink(script.name)
    for o in json.loads(out.splitlines()[0])["objects"]:
        if o["path"] == path:
            return o["pos"][:2]
    raise SystemExit("ads_pacing: no %s in scene %d" % (path, scene))


def pixel(ui):
    return str(round(kW / 2 + ui[0] * kUiPx)), str(round(kH / 2 - ui[1] * kUiPx))


game, home = pixel(button(0, "Games/Game1")), pixel(button(1, "HomeButton"))
close = pixel(kClose)

p = subprocess.Popen([playroom, "--data", data, "--window", "%dx%d" % (kW, kH)],
                     env=dict(os.environ, PLAYROOM_STARTUP_TRACE="1", SDL_AUDIODRIVER="dummy"),
                     stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
events = []  # (seconds since launch, what)
lock = threading.Lock()


def read_trace():
    for line in p.stderr:
        m = re.match(r"startup\s+([\d.]+) ms\s+(interstitial \w+)", line)
        if m:
            with lock:
                events.append((float(m.group(1)) / 1000, m.group(2)))


reader = threading.Thread(target=read_trace, daemon=True)
reader.start()


def click(at):
    subprocess.run(["xdotool", "mousemove", "--window", win, at[0], at[1], "click", "1"], check=True)


try:
    win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid)], capture_output=True, text=True,
                         check=True).stdout.split()[0]
    time.sleep(1.5)
    start, closed = time.monotonic(), 0
    while time.monotonic() - start < kRunFor:
        click(game)
        time.sleep(1.2)
        click(home)  # asks for an interstitial, and opens the menu
        time.sleep(1.5)
        with lock:
            shown = sum(1 for _, what in events if what == "interstitial shown")
        if shown > closed:
            click(close)
            closed = shown
            time.sleep(1.0)
        if closed == 2:
            break
        if p.poll() is not None:
            raise SystemExit("ads_pacing: playroom exited early (%d)" % p.returncode)
finally:
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
    reader.join(timeout=5)

shows = [t for t, what in events if what == "interstitial shown"]
drops = [t for t, what in events if what == "interstitial dropped"]
print("interstitials shown at %s s; %d requests dropped (%d in the first %d s)"
      % (", ".join("%.1f" % t for t in shows), len(drops), sum(t < kQuiet for t in drops), kQuiet))
# Never early. Late by a request's round (3 to 4 s) and the 0.6 s load, and by what the
# ads' clock loses on a slow machine: it counts frame times, each at most 0.1 s.
slack = 30.0
faults = []
if not drops or min(drops) > 10:
    faults.append("the requests of the first minutes were not dropped")
if len(shows) != 2:
    faults.append("expected two interstitials in %.0f s, saw %d" % (kRunFor, len(shows)))
else:
    if not kQuiet <= shows[0] <= kQuiet + slack:
        faults.append("the first interstitial came at %.1f s, not just after %.0f s" % (shows[0], kQuiet))
    if not kBetween <= shows[1] - shows[0] <= kBetween + slack:
        faults.append("the second came %.1f s after the first, not just after %.0f s" % (shows[1] - shows[0], kBetween))
    if not any(shows[0] < t < shows[1] for t in drops):
        faults.append("no request was dropped between the two")
for f in faults:
    print("ads_pacing: " + f)
sys.exit(1 if faults else 0)

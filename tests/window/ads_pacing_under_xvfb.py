#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The house ads' pacing in a real window, on the real clock, shortened by the test-only
PLAYROOM_TEST_ADS_PACING (the pacing itself, at its full two and three minutes, is
played on frame time in the unit and scene tests). A child goes in and out of a game
over and over (each Home asks for an interstitial): no interstitial in the quiet after
launch, the first at the first request after it, the next not before the spacing has
passed, every request in between dropped. Read from the game's own trace
("interstitial shown" / "closed" / "dropped", "scene shown"); each step waits for the
line it needs. The close button of each ad is tapped as a parent would.

usage: ads_pacing_under_xvfb.py PLAYROOM DATA   (DISPLAY names a running X server)
"""
import json, os, re, signal, subprocess, sys, tempfile, threading, time

playroom, data = sys.argv[1], sys.argv[2]
kUiPx, kW, kH = 80, 1280, 800  # the window is the game frame: one UI unit is 80 px
kQuiet, kBetween = 8.0, 8.0  # seconds, the shortened pacing
kRunFor = 45.0  # real seconds at most of play in and out of the game (about 17 s when all is well)
kWait = 60.0  # for one step's trace line: generous, a sanitizer build on a busy machine
kClose = (4.6, 3.1)  # the interstitial's close button, UI units


def button(scene, path):
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write("frames 2\ndump\n")
        script.flush()
        out = subprocess.run([playroom, "--data", data, "--headless", "--scene", str(scene), "--script", script.name],
                             capture_output=True, text=True, check=True).stdout
    for o in json.loads(out.splitlines()[0])["objects"]:
        if o["path"] == path:
            return o["pos"][:2]
    raise SystemExit("ads_pacing: no %s in scene %d" % (path, scene))


def pixel(ui):
    return str(round(kW / 2 + ui[0] * kUiPx)), str(round(kH / 2 - ui[1] * kUiPx))


game, home = pixel(button(0, "Games/Game1")), pixel(button(1, "HomeButton"))
close = pixel(kClose)

launched = time.monotonic()
p = subprocess.Popen([playroom, "--data", data, "--window", "%dx%d" % (kW, kH)],
                     env=dict(os.environ, PLAYROOM_STARTUP_TRACE="1", SDL_AUDIODRIVER="dummy",
                              PLAYROOM_TEST_ADS_PACING="%g,%g" % (kQuiet, kBetween)),
                     stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
trace = []  # (seconds since launch, as the game's trace counts them; the line)
changed = threading.Condition()


def read_trace():
    for line in p.stderr:
        m = re.match(r"startup\s+([\d.]+) ms\s+(.*)", line)
        with changed:
            if m:
                trace.append((float(m.group(1)) / 1000, m.group(2)))
            changed.notify_all()
    with changed:
        changed.notify_all()


reader = threading.Thread(target=read_trace, daemon=True)
reader.start()


def count(what):
    return sum(1 for _, w in trace if w == what)


def wait_for(description, done):
    """Until done() holds over the trace; fails after kWait, or when the game has gone."""
    end = time.monotonic() + kWait
    with changed:
        while not done():
            if p.poll() is not None:
                raise SystemExit("ads_pacing: playroom exited (%d) while waiting for %s" % (p.returncode, description))
            left = end - time.monotonic()
            if left <= 0:
                raise SystemExit("ads_pacing: no %s after %.0f s; the trace (but its frame counts):\n%s" % (
                    description, kWait, "\n".join("%9.1f ms  %s" % (t * 1000, w) for t, w in trace if not w.startswith("frames drawn"))))
            changed.wait(min(left, 0.5))


def click(at):
    subprocess.run(["xdotool", "mousemove", "--window", win, at[0], at[1], "click", "1"], check=True)


try:
    wait_for("first frame shown", lambda: count("first frame shown") > 0)
    win = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(p.pid)], capture_output=True,
                         text=True, check=True, timeout=kWait).stdout.split()[0]
    playing = time.monotonic()
    while count("interstitial closed") < 2:
        if time.monotonic() - playing > kRunFor:
            break
        scenes = count("scene shown")
        click(game)
        wait_for("game shown", lambda: count("scene shown") > scenes)
        scenes, asked = count("scene shown"), count("interstitial dropped") + count("interstitial shown")
        click(home)  # asks for an interstitial, and opens the menu
        wait_for("menu shown and the request answered", lambda: count("scene shown") > scenes and
                 count("interstitial dropped") + count("interstitial shown") > asked)
        if count("interstitial shown") > count("interstitial closed"):
            closed = count("interstitial closed")
            click(close)
            wait_for("interstitial closed", lambda: count("interstitial closed") > closed)
finally:
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
    reader.join(timeout=5)

shows = [t for t, what in trace if what == "interstitial shown"]
drops = [t for t, what in trace if what == "interstitial dropped"]
# The ads' clock counts the frames' times from the first frame on, and the first frames
# wait for the check of every scene (seconds in a sanitizer build on a busy machine).
play = max([t for t, what in trace if what in ("first frame shown", "scenes checked")], default=0.0)
print("play from %.1f s; interstitials shown at %s s; %d requests dropped (%d in the first %g s of play); %.1f s in all"
      % (play, ", ".join("%.1f" % t for t in shows), len(drops), sum(t < play + kQuiet for t in drops), kQuiet,
         time.monotonic() - launched))
# Never early, even counted from launch. Late by a request's round and the 0.6 s load,
# and by what the ads' clock loses on a slow machine, where each frame's time counts at
# most 0.1 s: at most twice as late, still far from the pacing a child gets (minutes).
slack = 6.0
# The ads' clock takes each frame's time as the frame starts, the trace notes an ad as
# its frame ends (the first ad's frame makes its card): two notes may stand closer than the ads.
kFrames = 0.5
faults = []
if not drops or min(drops) >= play + kQuiet:
    faults.append("no request of the quiet after launch was dropped")
if len(shows) != 2:
    faults.append("expected two interstitials in %.0f s, saw %d" % (kRunFor, len(shows)))
else:
    if not kQuiet <= shows[0] <= play + 2 * kQuiet + slack:
        faults.append("the first interstitial came at %.1f s, not just after %g s of play" % (shows[0], kQuiet))
    if not kBetween - kFrames <= shows[1] - shows[0] <= 2 * kBetween + slack:
        faults.append("the second came %.2f s after the first, not just after %g s" % (shows[1] - shows[0], kBetween))
    if not any(shows[0] < t < shows[1] for t in drops):
        faults.append("no request was dropped between the two")
for f in faults:
    print("ads_pacing: " + f)
sys.exit(1 if faults else 0)

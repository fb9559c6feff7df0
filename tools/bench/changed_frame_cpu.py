#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU of one changed frame in a window: Playroom starts in UFO Words (scene 6), a real
click (xdotool) on its Start button starts play, UFOs move every frame, and the
process's CPU time (/proc/PID/stat) over a few seconds of play is divided by the frames
drawn meanwhile (the game's own trace, "frames drawn N" once a second). The bare SDL
program in its --redraw mode (a whole new frame each 1/60 s) is measured the same way.

usage: changed_frame_cpu.py PLAYROOM BARE_SDL DATA ROUNDS
prints: changed NAME median_ms_per_frame rounds   (NAME: playroom, bare_sdl)
"""
import os, re, signal, statistics, subprocess, sys, threading, time

from scene_objects import kH, kW, scene_objects, window_pixel

playroom, bare, data, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
kSettle, kMeasure = 1.0, 5.0    # seconds of play before measuring, and measured
tick = os.sysconf("SC_CLK_TCK")


def start_button():
    objects = scene_objects(playroom, data, 6)
    return window_pixel(next(o["pos"] for o in objects if o["path"] == "StartPanel/StartButton"))


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick  # utime and stime, every thread


def one_run(command, click):
    env = dict(os.environ, PLAYROOM_STARTUP_TRACE="1")
    p = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    marks = []  # (seconds, frames drawn, CPU seconds) as each trace line comes

    def read():
        for line in p.stderr:
            m = re.search(r"frames drawn (\d+)", line)
            if m:
                marks.append((time.monotonic(), int(m.group(1)), cpu_seconds(p.pid)))

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    try:
        win = subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid)], capture_output=True,
                             text=True, check=True).stdout.split()[0]
        time.sleep(1.0)
        if click:
            subprocess.run(["xdotool", "mousemove", "--window", win, str(click[0]), str(click[1])], check=True)
            time.sleep(0.2)
            subprocess.run(["xdotool", "click", "1"], check=True)
        begin = time.monotonic() + kSettle
        time.sleep(kSettle + kMeasure + 1.2)
    finally:
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    reader.join(timeout=2)
    inside = [m for m in marks if m[0] >= begin]
    if len(inside) < 2 or inside[-1][1] <= inside[0][1]:
        raise SystemExit("changed_frame_cpu: no frames drawn by %s" % command[0])
    (_, f0, c0), (_, f1, c1) = inside[0], inside[-1]
    return 1000 * (c1 - c0) / (f1 - f0)


click = start_button()
runs = {"bare_sdl": [], "playroom": []}
for _ in range(rounds):
    runs["bare_sdl"].append(one_run([bare, "--redraw"], None))
    runs["playroom"].append(one_run([playroom, "--data", data, "--scene", "6", "--window", "%dx%d" % (kW, kH),
                                     "--renderer", "software"], click))
for name, ms in runs.items():
    print("changed %s %.3f %d" % (name, statistics.median(ms), rounds))

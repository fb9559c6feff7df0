#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle CPU of Playroom side by side with a bare SDL2 program and Tux
# Typing, each launched several times under Xvfb with the same first-frame probe, the CPU
# of one changed frame in a window against the bare program redrawing whole frames, then
# the cost of one headless frame. Every figure is printed as a ratio to its anchor from the
# same run; exit 1 if a ratio misses its goal.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup.sh test tuxtype xdotool
build=build/bench
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPLAYROOM_BENCH=ON >/dev/null
cmake --build $build --target playroom playroom_frame_bench first_frame_probe first_frame_launch bare_sdl
runs=${RUNS:-15}

display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy

probe=$PWD/$build/tools/bench/libfirst_frame_probe.so
launch=$build/tools/bench/first_frame_launch
# Tux Typing is installed setgid "games", and the loader ignores LD_PRELOAD for such
# programs: a plain copy of it is measured instead. Full screen, which on this server is
# the size of Playroom's window; -noreset above keeps its throwaway display connection
# from resetting the server (which made it look 40 ms slower than it is).
tux=$(mktemp -d)/tuxtype
cp "$(command -v tuxtype || echo /usr/games/tuxtype)" "$tux"
export HOME=$(mktemp -d)  # Tux Typing writes its settings there
programs=("bare_sdl|$build/tools/bench/bare_sdl" "playroom|$build/bin/playroom" "tuxtype|$tux --fullscreen")

# One warm-up run each, then the programs in turn, so that a slow spell of the machine
# falls on all of them alike.
results=$(mktemp) log=$(mktemp)
for p in "${programs[@]}"; do $launch "$probe" 1 warm -- ${p#*|} >/dev/null 2>&1 || true; done
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    $launch "$probe" 1 "${p%%|*}" -- ${p#*|} >> "$results" 2>>"$log" || { cat "$log"; exit 1; }
  done
done

# The settled menu: peak memory 3 s after launch and the CPU of the idle second before.
settled=$(mktemp)
for _ in $(seq "${SETTLED_RUNS:-3}"); do
  for p in "${programs[@]}"; do
    FIRST_FRAME_SETTLE_MS=3000 $launch "$probe" 1 "${p%%|*}" -- ${p#*|} >> "$settled" 2>>"$log" || { cat "$log"; exit 1; }
  done
done

# A tap on a menu button to the game's first frame, for every game (or the scenes named
# in TAP_SCENES).
taps=$(mktemp)
python3 tools/bench/tap_to_frame.py "$PWD/$build/bin/playroom" "$probe" "$PWD/data" "${TAP_RUNS:-5}" ${TAP_SCENES:-$(seq 1 15)} > "$taps"

# One changed frame in a window: UFO Words in play against the bare program's whole frames.
changed=$(mktemp)
python3 tools/bench/changed_frame_cpu.py "$PWD/$build/bin/playroom" "$PWD/$build/tools/bench/bare_sdl" "$PWD/data" "${CHANGED_RUNS:-3}" > "$changed"

# JSON: the CSV writer cannot mix benchmarks with and without counters.
benchjson=$(mktemp)
$build/tools/bench/playroom_frame_bench --benchmark_format=json > "$benchjson" 2>/dev/null
python3 - "$benchjson" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    extra = "  allocations=%d" % b["allocations"] if "allocations" in b else ""
    print("%-24s %9.2f %s%s" % (b["name"], b["real_time"], b["time_unit"], extra))
PY

python3 - "$results" "$settled" "$benchjson" "$taps" "$changed" <<'PY'
import json, statistics, sys
def medians(path):
    runs = {}
    for line in open(path):
        name, ms, mib, idle, _ = line.split()
        runs.setdefault(name, []).append((float(ms), float(mib), float(idle)))
    return {n: [statistics.median(r[i] for r in v) for i in range(3)] for n, v in runs.items()}, runs
first, firstRuns = medians(sys.argv[1])
settled, settledRuns = medians(sys.argv[2])
for n in first:
    print("%-9s first frame %6.1f ms   settled peak memory %5.1f MiB   idle CPU %5.2f %%   (medians of %d and %d runs)"
          % (n, first[n][0], settled[n][1], settled[n][2], len(firstRuns[n]), len(settledRuns[n])))
frames = [b for b in json.load(open(sys.argv[3]))["benchmarks"] if b["name"].split("/")[0].endswith("Frame")]
print("headless frame: worst %.2f us (no anchor: for reading only)" % max(b["real_time"] for b in frames))
to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
loads = [b["real_time"] * to_ms[b["time_unit"]] for b in json.load(open(sys.argv[3]))["benchmarks"] if b["name"].split("/")[0].endswith("SceneLoad")]
print("scene load: worst %.1f ms (goal under 100 ms, for reading)" % max(loads, default=0))
# The idle CPU of a program that does nothing can read 0: the ratio then uses a floor of
# 0.01 % of a core, under what a clock tick can show.
def ratio(a, b, floor=0.0):
    return max(a, floor) / max(b, floor) if max(b, floor) > 0 else float("inf")
goals = [
    ("first frame vs the bare SDL program", ratio(first["playroom"][0], first["bare_sdl"][0]), 1.3),
    ("first frame vs Tux Typing (full screen)", ratio(first["playroom"][0], first["tuxtype"][0]), 0.8),
    ("settled peak memory vs Tux Typing", ratio(settled["playroom"][1], settled["tuxtype"][1]), 1.0),
    # The old allowance of 25 MiB over the bare program's 14 MiB.
    ("settled peak memory vs the bare SDL program", ratio(settled["playroom"][1], settled["bare_sdl"][1]), 2.8),
    # 0.3 % of a core against the 0.7 % Tux Typing idled at when this was set.
    ("idle CPU vs Tux Typing", ratio(settled["playroom"][2], settled["tuxtype"][2], 0.01), 0.43),
]
# Every game should show within 50 ms of the tap: 2.2 times the bare window's first
# frame on a quiet machine (23 ms), so that a slow spell slows the anchor alike.
for line in open(sys.argv[4]):
    _, scene, ms, n = line.split()
    print("tap on game %s to its first frame %6.1f ms   (median of %s runs)" % (scene, float(ms), n))
    goals.append(("tap to first frame, game %s, vs the bare SDL program" % scene, ratio(float(ms), first["bare_sdl"][0]), 2.2))
# The CPU of a frame that changed, in UFO Words with its UFOs moving, against the bare
# program drawing and showing a whole 1280x800 frame (about 0.4 ms here; Playroom's whole
# frames cost 6 to 7 ms). The goal is about 2 ms on the machine that measured these.
changed = {line.split()[1]: float(line.split()[2]) for line in open(sys.argv[5])}
print("changed frame in a window: playroom %.2f ms, bare SDL whole frame %.2f ms (%.1f %% of a 60 Hz frame)"
      % (changed["playroom"], changed["bare_sdl"], 100 * changed["playroom"] / 16.667))
goals.append(("changed frame CPU vs the bare SDL program's whole frame", ratio(changed["playroom"], changed["bare_sdl"]), 4.5))
ok = True
for name, r, goal in goals:
    met = r <= goal
    print("%-4s %-56s %5.2fx  (goal <= %.2fx)" % ("ok" if met else "MISS", name, r, goal))
    ok = ok and met
sys.exit(0 if ok else 1)
PY

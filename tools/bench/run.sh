#!/usr/bin/env bash
# Start-up and memory of Playroom side by side with a bare SDL2 program and Tux Typing,
# each launched several times under Xvfb with the same first-frame probe, then the cost
# of one headless frame. Prints the goals and whether each is met; exit 1 if one is not.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup.sh test tuxtype
build=build/bench
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPLAYROOM_BENCH=ON >/dev/null
cmake --build $build --target playroom playroom_frame_bench first_frame_probe first_frame_launch bare_sdl
runs=${RUNS:-15}

display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy

probe=$PWD/$build/tools/bench/libfirst_frame_probe.so
launch=$build/tools/bench/first_frame_launch
# Tux Typing is installed setgid "games", and the loader ignores LD_PRELOAD for such
# programs: a plain copy of it is measured instead. Windowed, like the others.
tux=$(mktemp -d)/tuxtype
cp "$(command -v tuxtype || echo /usr/games/tuxtype)" "$tux"
export HOME=$(mktemp -d)  # Tux Typing writes its settings there
programs=("bare_sdl|$build/tools/bench/bare_sdl" "playroom|$build/bin/playroom" "tuxtype|$tux --window")

# One warm-up run each, then the programs in turn, so that a slow spell of the machine
# falls on all of them alike.
results=$(mktemp) log=$(mktemp)
for p in "${programs[@]}"; do $launch "$probe" 1 warm -- ${p#*|} >/dev/null 2>&1 || true; done
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    $launch "$probe" 1 "${p%%|*}" -- ${p#*|} >> "$results" 2>>"$log" || { cat "$log"; exit 1; }
  done
done

# JSON: the CSV writer cannot mix benchmarks with and without counters.
benchjson=$(mktemp)
$build/tools/bench/playroom_frame_bench --benchmark_format=json > "$benchjson" 2>/dev/null
python3 - "$benchjson" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    extra = "  allocations=%d" % b["allocations"] if "allocations" in b else ""
    print("%-24s %9.2f %s%s" % (b["name"], b["real_time"], b["time_unit"], extra))
PY

python3 - "$results" "$benchjson" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, ms, mib, _ = line.split()
    runs.setdefault(name, []).append((float(ms), float(mib)))
rows = {n: (statistics.median(r[0] for r in v), statistics.median(r[1] for r in v)) for n, v in runs.items()}
for n, (ms, mib) in rows.items():
    print("%-9s first frame %6.1f ms   peak memory %5.1f MiB   (median of %d runs)" % (n, ms, mib, len(runs[n])))
import json
frames = [b for b in json.load(open(sys.argv[2]))["benchmarks"] if b["name"].split("/")[0].endswith("Frame")]
bare, ours, tux = rows["bare_sdl"], rows["playroom"], rows["tuxtype"]
worst_frame = max(b["real_time"] for b in frames)  # microseconds
goals = [
    ("first frame within 1.5x the bare SDL program", ours[0] <= 1.5 * bare[0], "%.1f ms vs %.1f ms" % (ours[0], bare[0])),
    ("peak memory within 25 MiB of the bare SDL program", ours[1] <= bare[1] + 25, "%.1f MiB vs %.1f MiB" % (ours[1], bare[1])),
    ("first frame faster than Tux Typing", ours[0] < tux[0], "%.1f ms vs %.1f ms" % (ours[0], tux[0])),
    ("peak memory below Tux Typing", ours[1] < tux[1], "%.1f MiB vs %.1f MiB" % (ours[1], tux[1])),
    ("headless frame under 50 us", worst_frame < 50, "worst %.2f us" % worst_frame),
]
ok = True
for name, met, detail in goals:
    print("%-4s %-52s %s" % ("ok" if met else "MISS", name, detail))
    ok = ok and met
sys.exit(0 if ok else 1)
PY

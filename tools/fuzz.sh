#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the scene loader with libFuzzer (clang 14) for SECONDS (default 60), seeded
# with every shipped scene and prefab and the saved regression cases. A crashing input
# is left in build/fuzz/artifacts/; copy it into tests/fuzz/regressions/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash tools/setup.sh build clang-14 libclang-rt-14-dev
build=build/fuzz
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DPLAYROOM_FUZZ=ON >/dev/null
cmake --build $build --target playroom_scene_fuzz
corpus=$build/corpus
mkdir -p "$corpus" $build/artifacts
cp data/scenes/*.json data/prefabs/*.json tests/fuzz/regressions/* "$corpus/"
# 1 s and 256 MB for every input; the loader must never need more. AddressSanitizer
# keeps freed memory in a quarantine of 256 MB by default, which alone reaches the RSS
# limit while a corpus of an earlier run loads: a small one finds the same faults.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
status=0
$build/tests/fuzz/playroom_scene_fuzz -max_total_time="$seconds" -timeout=1 -rss_limit_mb=256 -malloc_limit_mb=256 \
  -dict=tests/fuzz/scene.dict -artifact_prefix=$build/artifacts/ -print_final_stats=1 "$corpus" > $build/fuzz.log 2>&1 ||
  status=$?
grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY|Test unit written" $build/fuzz.log || true
[ $status -eq 0 ] || { echo "the fuzzer found a fault (exit $status): see $build/fuzz.log"; tail -40 $build/fuzz.log; }
exit $status

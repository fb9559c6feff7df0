#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: once in a normal build and once under AddressSanitizer
# and UndefinedBehaviorSanitizer, the thread tests under ThreadSanitizer, then a minute
# of fuzzing the scene loader, then the Debian package built, installed, played and
# removed.
# "tools/test.sh quick" runs only the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh test
# PLAYROOM_JOBS caps the parallel build and test jobs (default: every core).
jobs=${PLAYROOM_JOBS:-$(nproc)}
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}
run build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAYROOM_BENCH=ON
# The browser build, played in headless Chromium against the desktop build's dumps.
bash tools/web.sh test build/test/bin/playroom
if [ "${1:-}" != quick ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPLAYROOM_SANITIZE=ON -DPLAYROOM_BENCH=OFF
  # Every thread at work at once under ThreadSanitizer: the worker pool's tests and the
  # stress test of frames drawn while scenes are built ahead (label "threads"); only
  # their target is built. Nothing of our own code is suppressed.
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAYROOM_TSAN=ON -DPLAYROOM_BENCH=OFF >/dev/null
  cmake --build build/tsan -j "$jobs" --target playroom_thread_tests
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$jobs" --timeout 300 -L threads
  # A minute of fuzzing the scene loader (clang's libFuzzer).
  bash tools/fuzz.sh 60
  # It installs the package system-wide: one at a time on a machine shared by several runs.
  flock /tmp/playroom-package.lock bash tests/package/install_test.sh
fi
echo "All tests passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: once in a normal build and once under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a minute of fuzzing the scene loader, then the
# Debian package built, installed, played and removed.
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
  # A minute of fuzzing the scene loader (clang's libFuzzer).
  bash tools/fuzz.sh 60
  bash tests/package/install_test.sh
fi
echo "All tests passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the digest of every scene's determinism run (tests/determinism/NN.script),
# after a change of behaviour made on purpose. Usage: tools/update_digests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target playroom >/dev/null
bin=$build/bin/playroom
[ -x "$bin" ] || bin=$build/playroom
out=tests/determinism/digests.txt
echo "# scene digest of the dump output of tests/determinism/NN.script (tools/update_digests.sh)" > "$out"
for script in tests/determinism/*.script; do
  n=$(basename "$script" .script)
  digest=$("$bin" --headless --scene "$((10#$n))" --seed 7 --script "$script" | sha256sum | cut -d" " -f1)
  echo "$n $digest" >> "$out"
done
cat "$out"

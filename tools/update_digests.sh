#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the digests of every scene's determinism run (tests/determinism/NN.script),
# after a change of behaviour made on purpose. Usage: tools/update_digests.sh [BUILD_DIR]
# Each line holds the scene, the digest of its whole dump output, then FRAME:DIGEST of
# each dump, so that a mismatch names the first frame that went another way. The dumps
# themselves are kept in BUILD_DIR/tests/determinism/NN.dumps (as the test keeps those
# of a run that matched), for the test to show what changed in that frame.
#   tools/update_digests.sh --line SCENE FILE   prints the digest line of the dumps in FILE
set -euo pipefail
digest_line() {
  local scene=$1 file=$2 line frame
  printf '%s %s' "$scene" "$(sha256sum < "$file" | cut -d" " -f1)"
  while IFS= read -r line; do
    frame=$(printf '%s\n' "$line" | grep -o '"frame":[0-9]*,"objects":' | head -1 | tr -dc 0-9)  # the dump's own, after its events
    printf ' %s:%s' "${frame:-?}" "$(printf '%s\n' "$line" | sha256sum | cut -c1-16)"
  done < "$file"
  printf '\n'
}
if [ "${1:-}" = --line ]; then
  digest_line "$2" "$3"
  exit 0
fi
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target playroom >/dev/null
bin=$build/bin/playroom
[ -x "$bin" ] || bin=$build/playroom
out=tests/determinism/digests.txt
kept=$build/tests/determinism
mkdir -p "$kept"
echo "# scene, digest of the dump output of tests/determinism/NN.script, FRAME:DIGEST of each dump (tools/update_digests.sh)" > "$out"
for script in tests/determinism/*.script; do
  n=$(basename "$script" .script)
  "$bin" --headless --scene "$((10#$n))" --seed 7 --script "$script" > "$kept/$n.dumps"
  digest_line "$n" "$kept/$n.dumps" >> "$out"
done
cat "$out"

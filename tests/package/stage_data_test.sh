#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build tree's staged data (cmake/StageData.cmake): every folder of data/ but the
# skipped ones is copied, an edit reaches the copy, a file or folder that has gone from
# data/ goes from the stage, and what the build made there stays.
set -euo pipefail
cmake=$1
script=$(dirname "$0")/../../cmake/StageData.cmake
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/data/scenes" "$t/data/art" "$t/data/speech" "$t/data/old" "$t/stage/sounds"
echo menu > "$t/data/scenes/00.json"
echo gone > "$t/data/scenes/01.json"
echo made > "$t/stage/sounds/a.ogg"
ln -s "$t/data/art" "$t/stage/art"  # as an older build tree linked it
stage() { "$cmake" -DSOURCE="$t/data" -DSTAGE="$t/stage" "-DSKIP=speech;words" -DKEEP=sounds -P "$script"; }
fail() { echo "$1"; find "$t/stage" | sort; exit 1; }
stage
[ -f "$t/stage/scenes/00.json" ] && [ ! -L "$t/stage/scenes" ] || fail "scenes not copied"
[ -d "$t/stage/art" ] && [ ! -L "$t/stage/art" ] || fail "the old link to art was not replaced by a copy"
[ ! -e "$t/stage/speech" ] || fail "a skipped folder was copied"
sleep 1.1  # a new time stamp for the edit
echo "menu 2" > "$t/data/scenes/00.json"
rm "$t/data/scenes/01.json"
rm -r "$t/data/old"
stage
[ "$(cat "$t/stage/scenes/00.json")" = "menu 2" ] || fail "the edit did not reach the copy"
[ ! -e "$t/stage/scenes/01.json" ] || fail "a removed scene stayed"
[ ! -e "$t/stage/old" ] || fail "a removed folder stayed"
[ -f "$t/stage/sounds/a.ogg" ] || fail "the build's own sounds went"
echo "data staged as expected"

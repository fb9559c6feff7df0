#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build tree's data links (cmake/LinkData.cmake): every folder of data/ but the
# skipped ones is linked, a link whose folder has gone is dropped, a link elsewhere is
# pointed back, and a real folder in the way stops the build.
set -euo pipefail
cmake=$1
script=$(dirname "$0")/../../cmake/LinkData.cmake
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/data/scenes" "$t/data/art" "$t/data/speech" "$t/stage" "$t/elsewhere"
ln -s "$t/data/gone" "$t/stage/gone"
ln -s "$t/elsewhere" "$t/stage/art"
link() { "$cmake" -DSOURCE="$t/data" -DSTAGE="$t/stage" "-DSKIP=speech;words" -P "$script"; }
link
fail() { echo "$1"; ls -l "$t/stage"; exit 1; }
[ "$(readlink "$t/stage/scenes")" = "$t/data/scenes" ] || fail "scenes not linked"
[ "$(readlink "$t/stage/art")" = "$t/data/art" ] || fail "art not pointed back at data/art"
[ ! -e "$t/stage/speech" ] || fail "a skipped folder was linked"
[ ! -L "$t/stage/gone" ] || fail "the link to a folder that has gone stayed"
rm "$t/stage/scenes" && mkdir "$t/stage/scenes"
if link 2>/dev/null; then fail "a real folder in the way did not stop it"; fi
echo "data links as expected"

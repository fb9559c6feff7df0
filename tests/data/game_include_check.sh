#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The games' include check: passes on the real sources, and fails naming the file on a
# copy of them where one game source includes SDL and another Box2D.
set -euo pipefail
root=$1 cmake=$2
"$cmake" -DROOT="$root" -P "$root/tools/check_game_includes.cmake"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src"
cp -r "$root/src/menu" "$root/src/typing" "$tmp/src/"
printf '#include <SDL2/SDL.h>\n' >> "$tmp/src/menu/MainMenu_Controller.cpp"
printf '  #include "box2d/box2d.h"\n' >> "$tmp/src/typing/TypingScripts.cpp"
if out=$("$cmake" -DROOT="$tmp" -P "$root/tools/check_game_includes.cmake" 2>&1); then
  echo "the check passed a game source that includes SDL"; exit 1
fi
for f in src/menu/MainMenu_Controller.cpp src/typing/TypingScripts.cpp; do
  grep -q "$f" <<<"$out" || { echo "the check did not name $f:"; echo "$out"; exit 1; }
done
echo "ok"

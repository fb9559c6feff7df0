#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the README's picture of the main menu (docs/menu.png) with the game's own `shot`,
# headless at a fixed frame time and seed, so that the picture shows what a child sees.
# Usage: tools/readme_shot.sh [BUILD_DIR]   (default build/release, built as tools/play.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -d "$build" ]; then
  bash tools/setup.sh play
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target playroom >/dev/null
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# A second of menu: its buttons have settled and the house-ads banner has come up.
printf 'wait 1\nshot %s\n' "$PWD/docs/menu.png" > "$script"
SDL_AUDIODRIVER=dummy "$build/bin/playroom" --headless --seed 1 --script "$script" >/dev/null
echo "wrote docs/menu.png"

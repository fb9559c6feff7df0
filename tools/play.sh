#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Release binary and starts Playroom on its main menu. Extra arguments go to
# the game (e.g. --fullscreen, --window 1024x768).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh play
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target playroom
exec build/release/bin/playroom "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts playroom in a real window on a virtual X display, screenshots the screen and
# checks that the menu is drawn (many colors, not one flat fill).
set -euo pipefail
bin=$1
out=${2:-/tmp}
source "$(dirname "$0")/xvfb.sh"
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --window 1280x800 &
game=$!
sleep 3
kill -0 "$game" || { echo "playroom exited early"; exit 1; }
shot=$out/menu_under_xvfb.png
DISPLAY=$display import -window root "$shot"
colors=$(convert "$shot" -format %k info:)
echo "screenshot $shot has $colors colors"
[ "$colors" -gt 200 ] || { echo "the menu does not look drawn"; exit 1; }

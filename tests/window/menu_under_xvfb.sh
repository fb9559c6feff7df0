#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts playroom in a real window on a virtual X display, screenshots the screen and
# checks that the menu is drawn (many colors, not one flat fill).
set -euo pipefail
bin=$1
out=${2:-/tmp}
source "$(dirname "$0")/xvfb.sh"
DISPLAY=$display SDL_AUDIODRIVER=dummy PLAYROOM_STARTUP_TRACE=1 "$bin" --window 1280x800 2> "$work/trace" &
game=$!
wait_until 120 "first frame shown" trace_has "$work/trace" "first frame shown" || { cat "$work/trace"; exit 1; }
shot=$out/menu_under_xvfb.png
# Shown means handed to the X server: the screenshot may still catch it a moment before.
drawn() {
  DISPLAY=$display import -window root "$shot" && colors=$(convert "$shot" -format %k info:) && [ "$colors" -gt 200 ]
}
colors=0
wait_until 60 "menu on screen" drawn || { echo "the last screenshot $shot has $colors colors: the menu does not look drawn"; exit 1; }
echo "screenshot $shot has $colors colors"

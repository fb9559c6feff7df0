#!/usr/bin/env bash
# Starts playroom in a real window on a virtual X display, screenshots the screen and
# checks that the menu is drawn (many colors, not one flat fill).
set -euo pipefail
bin=$1
out=${2:-/tmp}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
unset SDL_VIDEODRIVER  # a real window, whatever the caller uses
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --window 1280x800 &
game=$!
sleep 3
kill -0 "$game" || { echo "playroom exited early"; exit 1; }
shot=$out/menu_under_xvfb.png
DISPLAY=$display import -window root "$shot"
colors=$(convert "$shot" -format %k info:)
echo "screenshot $shot has $colors colors"
[ "$colors" -gt 200 ] || { echo "the menu does not look drawn"; exit 1; }

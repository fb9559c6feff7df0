#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --fullscreen on a screen of the given size with no window manager: the 16:10 game frame
# fills the screen's height or width, letterboxed and centered, and is drawn to its far
# edges (a window left at its own size shows only the frame's top-left corner).
# Usage: fullscreen_under_xvfb.sh PLAYROOM WxH OUT_DIR
set -euo pipefail
bin=$1
size=$2
out=${3:-/tmp}
xvfb_screen=${size}x24
source "$(dirname "$0")/xvfb.sh"
DISPLAY=$display SDL_AUDIODRIVER=dummy PLAYROOM_STARTUP_TRACE=1 "$bin" --fullscreen 2> "$work/trace" &
game=$!
wait_until 120 "first frame shown" trace_has "$work/trace" "first frame shown" || { cat "$work/trace"; exit 1; }
shot=$out/fullscreen_$size.png
sw=${size%x*}
sh=${size#*x}
# The frame's place, as the letterbox puts it: scaled to fit, centered.
read -r fw fh fx fy < <(awk -v w="$sw" -v h="$sh" 'BEGIN { s = w / 1280; if (h / 800 < s) s = h / 800;
  fw = int(1280 * s); fh = int(800 * s); printf "%d %d %d %d\n", fw, fh, int((w - fw) / 2), int((h - fh) / 2) }')
colors() { convert "$shot" -crop "$1" +repage -format %k info:; }
strips=("40x$((fh - 20))+$((fx + 10))+$((fy + 10))" "40x$((fh - 20))+$((fx + fw - 50))+$((fy + 10))"
        "$((fw - 20))x40+$((fx + 10))+$((fy + 10))" "$((fw - 20))x40+$((fx + 10))+$((fy + fh - 50))")
if [ "$fx" -gt 4 ]; then bar="$((fx - 4))x$sh+0+0"; elif [ "$fy" -gt 4 ]; then bar="${sw}x$((fy - 4))+0+0"; else bar=; fi
# A strip along each inner edge of the frame holds the menu's many colors; the bars
# beside it (if any) are one flat color. Shown means handed to the X server, so the
# screenshot is taken again until it holds the frame (or the wait runs out).
report=
fills() {
  DISPLAY=$display import -window root "$shot" || return 1
  report=
  local strip n ok=0
  for strip in "${strips[@]}"; do
    n=$(colors "$strip")
    report+="frame strip $strip: $n colors"$'\n'
    [ "$n" -gt 20 ] || ok=1
  done
  if [ -n "$bar" ]; then
    n=$(colors "$bar")
    report+="bar $bar: $n colors"$'\n'
    [ "$n" -le 2 ] || ok=1
  fi
  return $ok
}
if ! wait_until 60 "full frame on screen" fills; then
  printf '%s' "$report"
  echo "the frame is not drawn to its edges, or the letterbox bar is not plain, in $shot"; exit 1
fi
printf '%s' "$report"
echo "screenshot $shot"

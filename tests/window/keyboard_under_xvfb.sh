#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys pressed on a real X keyboard reach the game as letters: the window opens on the
# alphabet walk, xdotool types "abc" into it, and the game's trace must show each letter
# typed, in order. Run with the locale's compose table left unread (the game's default)
# and with a table of the user's own (XCOMPOSEFILE set), which is read as before.
set -euo pipefail
bin=$1
command -v xdotool >/dev/null || { echo "xdotool is not installed (tools/setup.sh test)"; exit 1; }
source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
printf '<Multi_key> <a> <a> : "x"\n' > "$work/Compose"
for compose in default user; do
  if [ $compose = user ]; then export XCOMPOSEFILE="$work/Compose"; else unset XCOMPOSEFILE; fi
  DISPLAY=$display SDL_AUDIODRIVER=dummy LANG=C.UTF-8 PLAYROOM_STARTUP_TRACE=1 \
    "$bin" --scene 1 --window 1280x800 2> "$work/trace" &
  game=$!
  window=$(DISPLAY=$display timeout 10 xdotool search --sync --pid $game | head -1)
  [ -n "$window" ] || { echo "no Playroom window appeared"; exit 1; }
  sleep 1
  DISPLAY=$display xdotool windowfocus --sync "$window" type --delay 150 abc
  sleep 0.5
  kill $game
  wait $game 2>/dev/null || true
  game=
  typed=$(sed -n 's/^startup .* ms  typed //p' "$work/trace" | tr -d '\n')
  [ "$typed" = abc ] || { echo "compose table $compose: xdotool typed abc, the game got '$typed'"; cat "$work/trace"; exit 1; }
  echo "compose table $compose: xdotool typed abc, the game got $typed"
done

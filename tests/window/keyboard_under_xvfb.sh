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
printf '<Multi_key> <a> <a> : "x"\n' > "$work/Compose"
typed() { sed -n 's/^startup .* ms  typed //p' "$work/trace" | tr -d '\n'; }
typed_abc() { [ "$(typed)" = abc ]; }
for compose in default user; do
  if [ $compose = user ]; then export XCOMPOSEFILE="$work/Compose"; else unset XCOMPOSEFILE; fi
  DISPLAY=$display SDL_AUDIODRIVER=dummy LANG=C.UTF-8 PLAYROOM_STARTUP_TRACE=1 \
    "$bin" --scene 1 --window 1280x800 2> "$work/trace" &
  game=$!
  # Playing: the window is mapped and the game reads its events.
  wait_until 120 "first frame shown" trace_has "$work/trace" "first frame shown" || { cat "$work/trace"; exit 1; }
  wait_until 60 "visible Playroom window" visible_window $game || exit 1
  DISPLAY=$display timeout 60 xdotool windowfocus --sync "$window" type --delay 150 abc
  # Until the game has handled every key (its trace names what each frame typed).
  if ! wait_until 120 "abc typed in the game" typed_abc; then
    echo "compose table $compose: xdotool typed abc, the game got '$(typed)'"; cat "$work/trace"; exit 1
  fi
  kill $game
  wait $game 2>/dev/null || true
  game=
  echo "compose table $compose: xdotool typed abc, the game got $(typed)"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real window played by real keys, with a HOME of its own and no XDG variables: the
# alphabet walk typed to its end keeps the progress in ~/.local/share/playroom, and
# nothing else is written anywhere in HOME. Then with XDG_DATA_HOME set, there and
# only there.
set -euo pipefail
bin=$1
command -v xdotool >/dev/null || { echo "xdotool is not installed (tools/setup.sh test)"; exit 1; }
source "$(dirname "$0")/xvfb.sh"

# Plays the walk to its end in a window, once the game plays in a mapped window; waits
# (generously: a sanitizer build on a busy machine) for the progress file.
finish_walk() {
  local progress=$1
  shift
  env "$@" DISPLAY=$display SDL_AUDIODRIVER=dummy PLAYROOM_STARTUP_TRACE=1 "$bin" --scene 1 --window 1280x800 \
    2> "$work/stderr" &
  game=$!
  wait_until 120 "first frame shown" trace_has "$work/stderr" "first frame shown" || { cat "$work/stderr"; exit 1; }
  wait_until 60 "visible Playroom window" visible_window $game || exit 1
  DISPLAY=$display timeout 60 xdotool windowfocus --sync "$window" type --delay 60 abcdefghijklmnopqrstuvwxyz
  wait_until 120 "progress in $progress" test -s "$progress" || { cat "$work/stderr"; exit 1; }
  kill $game
  wait $game 2>/dev/null || true
  game=
  [ -s "$progress" ] || { echo "no progress kept in $progress after the walk"; cat "$work/stderr"; exit 1; }
  grep -q '"1": {' "$progress" || { echo "the walk is not in $progress:"; cat "$progress"; exit 1; }
}

home=$work/home
mkdir -p "$home"
finish_walk "$home/.local/share/playroom/progress.json" -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home"
written=$(cd "$home" && find . -mindepth 1 \( -type f -o -type l -o -type p \) -print | sort)
[ "$written" = "./.local/share/playroom/progress.json" ] || { echo "written in HOME:"; echo "$written"; exit 1; }
echo "kept in HOME: $written, nothing else"

rm -rf "$home" && mkdir -p "$home"
finish_walk "$work/data/playroom/progress.json" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$home"
[ -z "$(ls -A "$home")" ] || { echo "written in HOME beside XDG_DATA_HOME:"; find "$home"; exit 1; }
[ ! -e "$work/config" ] || { echo "the settings folder was made without a change of settings"; exit 1; }
echo "kept in XDG_DATA_HOME only"

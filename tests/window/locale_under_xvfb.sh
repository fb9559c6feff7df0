#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window RUNS times under a comma-decimal (de_DE) and a Turkish (tr_TR)
# locale and compares each start-up dump with the headless one: SDL switches the
# process's locale while the window opens, as the first scene is read on another
# thread, and no number or name may change with it. In the sanitizer build the starts
# also show that none hangs or reports a leak (the forked D-Bus launcher did both).
set -euo pipefail
bin=$1
runs=${2:-50}
source "$(dirname "$0")/xvfb.sh"
echo dump > "$work/s.txt"
"$bin" --headless --script "$work/s.txt" > "$work/headless.json"
for loc in de_DE.UTF-8 tr_TR.UTF-8; do
  [ "$(LC_ALL=$loc locale charmap 2>/dev/null)" = UTF-8 ] || { echo "locale $loc is missing: run tools/setup.sh"; exit 1; }
  for i in $(seq "$runs"); do
    DISPLAY=$display LANG=$loc LC_ALL=$loc SDL_AUDIODRIVER=dummy "$bin" --script "$work/s.txt" > "$work/window.json"
    if ! cmp -s "$work/headless.json" "$work/window.json"; then
      echo "under $loc, start $i: the window's start-up dump differs from the headless one:"
      diff <(tr , '\n' < "$work/headless.json") <(tr , '\n' < "$work/window.json") | head -20
      exit 1
    fi
  done
  echo "$loc: $runs window starts, each dump the same as the headless one"
done

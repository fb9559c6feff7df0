# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: starts a virtual X display in $display, stopped on exit
# together with the process in $game (if any), and makes a folder $work removed then.
# $xvfb_screen sets the screen (WxHxDEPTH).
# wait_until waits for a condition, never for a fixed time.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (tools/setup.sh)"; exit 1; }

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds; after SECONDS (a
# generous bound: a busy machine or a sanitizer build is slow) says what never came and
# fails. A game that has exited ($game set) ends the wait at once.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    if [ -n "${game:-}" ] && ! kill -0 "$game" 2>/dev/null; then
      echo "playroom exited while waiting for $what"; return 1
    fi
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb exited while waiting for $what"; return 1; }
    [ $SECONDS -lt $end ] || { echo "no $what after ${limit} s"; return 1; }
    sleep 0.1  # the poll's pace, not the condition
  done
}
# trace_has FILE LINE: the game's trace (PLAYROOM_STARTUP_TRACE=1 on stderr) holds LINE.
trace_has() { grep -q -- "ms  $2\$" "$1"; }
# visible_window PID: the process has a mapped window; its id is left in $window.
visible_window() { window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$window" ]; }

# The server picks a free display itself and writes its number once it listens: tests
# running side by side never race for one number.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x800x24}" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
game=
# A folder of the test's own ($work, unless the caller has one), gone on exit with the
# game and the server.
[ -n "${work:-}" ] || work=$(mktemp -d)
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
wait_until 60 "a free X display" test -s "$displayfile" || exit 1
display=:$(tr -dc 0-9 < "$displayfile")
rm -f "$displayfile"
unset SDL_VIDEODRIVER  # a real window, whatever the caller uses
# A window run without a script keeps its settings and progress in the XDG folders:
# the tests' own, never those of whoever runs them.
export XDG_CONFIG_HOME=${TMPDIR:-/tmp}/playroom-window-tests-$(id -u)/config
export XDG_DATA_HOME=${TMPDIR:-/tmp}/playroom-window-tests-$(id -u)/data

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: starts a virtual X display in $display, stopped on exit
# together with the process in $game (if any). $xvfb_screen sets the screen (WxHxDEPTH).
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (tools/setup.sh)"; exit 1; }
display=:$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 400)); done
Xvfb "$display" -screen 0 "${xvfb_screen:-1280x800x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
unset SDL_VIDEODRIVER  # a real window, whatever the caller uses
# A window run without a script keeps its settings and progress in the XDG folders:
# the tests' own, never those of whoever runs them.
export XDG_CONFIG_HOME=${TMPDIR:-/tmp}/playroom-window-tests-$(id -u)/config
export XDG_DATA_HOME=${TMPDIR:-/tmp}/playroom-window-tests-$(id -u)/data

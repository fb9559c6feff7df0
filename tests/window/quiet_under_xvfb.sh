#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real-window run, traced with strace, on a machine with no D-Bus session bus, no
# sound server and a HOME that does not exist: the game starts no process and creates
# no folder (libdbus would run dbus-launch; PulseAudio would make folders in HOME and
# /tmp, HOME included).
set -euo pipefail
bin=$1
command -v strace >/dev/null || { echo "strace is not installed (tools/setup.sh)"; exit 1; }
source "$(dirname "$0")/xvfb.sh"
printf 'click Games/Game1\ntype abc\nwait 0.5\ndump\n' > "$work/s.txt"
# LeakSanitizer cannot run under ptrace; the sanitizer build's other checks stay on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u SDL_AUDIODRIVER -u PULSE_SERVER \
  DISPLAY="$display" HOME="$work/home" \
  strace -f -qq -e trace=execve,fork,vfork,clone,clone3,mkdir,mkdirat -o "$work/trace" \
  "$bin" --script "$work/s.txt" > "$work/dump.json"
grep -q '"scene":1' "$work/dump.json" || { echo "the scripted run did not play"; cat "$work/dump.json"; exit 1; }
execs=$(grep -c 'execve(' "$work/trace" || true)
# Threads share the address space (CLONE_VM); a new process does not.
forks=$(grep -E ' (fork|vfork|clone3?)\(' "$work/trace" | grep -vc 'CLONE_VM' || true)
dirs=$(grep -E ' mkdir(at)?\(' "$work/trace" || true)
status=0
[ "$execs" -eq 1 ] || { echo "processes started:"; grep 'execve(' "$work/trace" | tail -n +2 | head; status=1; }
[ "$forks" -eq 0 ] || { echo "forks:"; grep -E ' (fork|vfork|clone3?)\(' "$work/trace" | grep -v CLONE_VM | head; status=1; }
[ -z "$dirs" ] || { echo "folders made:"; echo "$dirs" | head; status=1; }
[ ! -e "$work/home" ] || { echo "HOME was created"; status=1; }
[ $status -eq 0 ] && echo "no process started, no folder made"
exit $status

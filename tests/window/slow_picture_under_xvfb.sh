#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM ends a real window within a second while a slow picture is made
# (slow_picture_under_xvfb.py).
set -euo pipefail
bin=$1
data=$2
command -v xdotool >/dev/null || { echo "xdotool is not installed (tools/setup.sh test)"; exit 1; }
source "$(dirname "$0")/xvfb.sh"
DISPLAY=$display python3 "$(dirname "$0")/slow_picture_under_xvfb.py" "$bin" "$data"

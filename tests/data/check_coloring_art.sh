#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The coloring book's pictures in data/art/coloring are what tools/make_coloring_art.py
# draws: it runs the tool into a temporary folder and names every file that differs.
# Usage: check_coloring_art.sh REPO_ROOT
set -euo pipefail
root=$1
out=$(mktemp -d /tmp/playroom-art-XXXXXX)
trap 'rm -rf "$out"' EXIT
# Debian's Python, which has python3-shapely (tools/setup.sh installs it).
/usr/bin/python3 "$root/tools/make_coloring_art.py" --out "$out"
if ! diff -r -q "$out" "$root/data/art/coloring"; then
  echo "data/art/coloring differs from what tools/make_coloring_art.py draws: run it and commit both" >&2
  exit 1
fi

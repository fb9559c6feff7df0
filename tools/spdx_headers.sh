#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the project's SPDX licence line to every source file that lacks it: C++ (.cpp,
# .h), CMake (CMakeLists.txt, .cmake), shell (.sh) and Python (.py). Without FILE
# arguments it takes every such file git tracks. A shebang stays the first line.
#   tools/spdx_headers.sh [--check] [FILE...]
# --check changes nothing: it lists the files without the line and exits 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py')
else
  files=("$@")
fi
lacking=0
for f in "${files[@]}"; do
  case "$f" in
    *.cpp | *.h) line="// $tag" ;;
    *.cmake | *CMakeLists.txt | *.sh | *.py) line="# $tag" ;;
    *) continue ;;
  esac
  [ -f "$f" ] || continue
  # Only the first lines count: the tag written further down is not a header.
  head -n 3 "$f" | grep -q "SPDX-License-Identifier:" && continue
  lacking=1
  if [ $check -eq 1 ]; then echo "$f"; continue; fi
  tmp=$(mktemp)
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$line"; tail -n +2 "$f"; } > "$tmp"
  else
    { echo "$line"; cat "$f"; } > "$tmp"
  fi
  cat "$tmp" > "$f"  # keeps the file's mode
  rm -f "$tmp"
done
[ $check -eq 1 ] && exit $lacking
exit 0

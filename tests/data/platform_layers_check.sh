#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The runtime's layer check: passes on the real sources, and on a tiny fixture tree fails
# naming the file and the include for each planted fault (one a case): an include of a
# room above, of a room beside, of a room in no layer, and a room missing from the order.
set -euo pipefail
root=$1 cmake=$2
check() { "$cmake" -DROOT="$1" -P "$root/tools/check_platform_layers.cmake" 2>&1; }
check "$root" >/dev/null || { check "$root"; echo "the check fails on the real sources"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fixture() {
  rm -rf "$tmp/tree"
  mkdir -p "$tmp/tree/docs" "$tmp/tree/src/platform"/{base,core,parts,physics,engine}
  echo '    layers: base < core < parts, physics < engine' > "$tmp/tree/docs/runtime-layers.md"
  printf '#pragma once\n' > "$tmp/tree/src/platform/base/Math.h"
  printf '#include "platform/base/Math.h"\n#include <vector>\n' > "$tmp/tree/src/platform/core/Scene.h"
  printf '#include "platform/core/Scene.h"\n' > "$tmp/tree/src/platform/parts/Camera.h"
  printf '#include "platform/core/Scene.h"\n' > "$tmp/tree/src/platform/physics/Body.h"
  printf '#include "platform/parts/Camera.h"\n#include "platform/physics/Body.h"\n' > "$tmp/tree/src/platform/engine/Engine.cpp"
}
fixture
check "$tmp/tree" >/dev/null || { check "$tmp/tree"; echo "the check fails on a sound fixture"; exit 1; }

# file | line planted into it | what the message must hold
cases=(
  'src/platform/core/Scene.h|#include "platform/engine/Engine.h"|src/platform/core/Scene.h: includes platform/engine/Engine.h: engine stands above core'
  'src/platform/base/Math.h|  #  include <platform/core/Scene.h>|src/platform/base/Math.h: includes platform/core/Scene.h: core stands above base'
  'src/platform/parts/Camera.h|#include "platform/physics/Body.h"|src/platform/parts/Camera.h: includes platform/physics/Body.h: physics stands beside parts'
  'src/platform/core/Scene.cpp|#include "platform/window/Window.h"|src/platform/core/Scene.cpp: includes platform/window/Window.h, of room window, which stands nowhere'
  'src/platform/window/Window.h|#pragma once|src/platform/window/Window.h: room window stands nowhere'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line says <<<"$c"
  fixture
  mkdir -p "$(dirname "$tmp/tree/$file")"
  printf '%s\n' "$line" >> "$tmp/tree/$file"
  if out=$(check "$tmp/tree"); then
    echo "the check passed: $line in $file"; exit 1
  fi
  grep -qF "$says" <<<"$out" || { echo "for $line in $file the check did not say \"$says\":"; echo "$out"; exit 1; }
done
echo "ok"

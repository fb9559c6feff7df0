#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make_word_scenes.py given a word that is not UTF-8 names the line and the word and
# writes nothing, instead of ending in a traceback.
set -euo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"picture_words": [\n  ["Apple", "x"],\n  ["Ba\xffll", "y"]\n]}\n' > "$work/lists.json"
status=0
out=$(PLAYROOM_WORD_LISTS="$work/lists.json" python3 "$repo/tools/make_word_scenes.py" --out "$work/out" 2>&1) || status=$?
echo "$out"
[ $status -eq 1 ] || { echo "expected exit 1, got $status"; exit 1; }
grep -q 'lists.json:3: the word "Ba\\xffll" is not UTF-8' <<<"$out" || { echo "the word is not named"; exit 1; }
! grep -q Traceback <<<"$out" || exit 1
[ ! -e "$work/out" ] || { echo "files were written"; exit 1; }

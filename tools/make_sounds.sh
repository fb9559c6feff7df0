#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speaks every line of the lists in SPEECH_DIR with espeak-ng into OUT_DIR, stored as
# Ogg Vorbis by sox. A list file NAME.txt holds lines "file|text": OUT_DIR/NAME/file.ogg
# says text (scene data names it "NAME/file.wav", as spoken). The same lists always give
# the same files (sox -R: repeatable).
set -euo pipefail
speech_dir=$1
out_dir=$2
command -v espeak-ng >/dev/null || { echo "espeak-ng is needed to make the sounds (apt-get install espeak-ng)" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is needed to store the sounds (apt-get install sox)" >&2; exit 1; }
# Vorbis quality 1: clear for a synthetic voice; each file is then mostly its 3.5 KB header.
quality=1
mkdir -p "$out_dir"
for list in "$speech_dir"/*.txt; do
  name=$(basename "$list" .txt)
  mkdir -p "$out_dir/$name"
  while IFS='|' read -r file text || [ -n "$file" ]; do
    [ -z "$file" ] && continue
    case "$file" in \#*) continue ;; esac
    case "$file" in *[!a-z0-9_-]*) echo "$list: bad sound name '$file'" >&2; exit 1 ;; esac
    # Slower and a little higher than the default voice: friendlier for small children.
    espeak-ng -v en-us -s 130 -p 60 --stdout -- "$text" | sox -R -t wav - -C "$quality" "$out_dir/$name/$file.ogg"
  done < "$list"
done
touch "$out_dir/.stamp"

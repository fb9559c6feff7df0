#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speaks every line of the lists in SPEECH_DIR with flite into OUT_DIR, stored as Ogg
# Vorbis by sox. A list file NAME.txt holds lines "file|text": OUT_DIR/NAME/file.ogg says
# text (scene data names it "NAME/file.wav", as spoken). The same lists always give the
# same files (sox -R: repeatable).
#
# The voice is flite's awb, slowed by 1.2 and raised by a semitone: of the free voices
# Debian ships it is the one a recogniser understands best, words and letter names alike
# (tools/voice_check.py measures them), and the semitone makes it lighter for a child at
# no cost to that. Each clip is evened out and brought to the
# loudness of the effects (tools/sound_levels.py measures both).
set -euo pipefail
speech_dir=$1
out_dir=$2
command -v flite >/dev/null || { echo "flite is needed to make the sounds (apt-get install flite)" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is needed to store the sounds (apt-get install sox)" >&2; exit 1; }
# Vorbis quality 3: at 1 the recogniser lost a letter in ten; files stay a few KB.
quality=3
# RMS level of a clip, in dB of full scale: the mean of the effects, within a dB. Louder
# would need a limiter, which the recogniser heard as a blur (a tenth of the words lost).
target=-17
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rms_db() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }

speak() {
  local text=$1 out=$2 lead=${3:-0}
  flite -voice awb --setf duration_stretch=1.2 -t "$text" -o "$work/raw.wav"
  # A gentle compressor, so that quiet consonants stay heard once the clip is made loud.
  # (Trimming the silence at the ends cost a tenth of the words their first sound.)
  sox -R -D "$work/raw.wav" "$work/even.wav" pitch 100 \
    compand 0.003,0.15 -80,-80,-45,-25,-25,-12,0,-6 -4 -90 0.003 norm -1 2>/dev/null
  # Up to the target; the limiter keeps peaks from clipping, so it may take two steps.
  local step
  for step in 1 2 3; do
    local change
    change=$(awk -v r="$(rms_db "$work/even.wav")" -v t="$target" 'BEGIN { d = t - r; if (d > -0.3 && d < 0.3) d = 0; print d }')
    [ "$change" = 0 ] && break
    if awk -v d="$change" 'BEGIN { exit !(d > 0) }'; then
      sox -R -D "$work/even.wav" "$work/next.wav" gain -l "$change" 2>/dev/null
    else
      sox -R -D "$work/even.wav" "$work/next.wav" gain "$change" 2>/dev/null
    fi
    mv "$work/next.wav" "$work/even.wav"
  done
  sox -R -D "$work/even.wav" -C "$quality" "$out" pad "$lead" 0
}

mkdir -p "$out_dir"
for list in "$speech_dir"/*.txt; do
  name=$(basename "$list" .txt)
  mkdir -p "$out_dir/$name"
  while IFS='|' read -r file text lead || [ -n "$file" ]; do
    [ -z "$file" ] && continue
    case "$file" in \#*) continue ;; esac
    case "$file" in *[!a-z0-9_-]*) echo "$list: bad sound name '$file'" >&2; exit 1 ;; esac
    case "${lead:-0}" in *[!0-9.]*) echo "$list: bad pause '$lead' for '$file'" >&2; exit 1 ;; esac
    speak "$text" "$out_dir/$name/$file.ogg" "${lead:-0}" </dev/null
  done < "$list"
done
touch "$out_dir/.stamp"

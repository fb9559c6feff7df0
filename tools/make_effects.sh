#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game effect sounds with sox's synthesizer into OUT_DIR (no recordings, nothing
# downloaded). Soft and short on purpose: these play on every letter a child types.
# Stored as Ogg Vorbis (scene data names them "effects/NAME.wav", as synthesized).
# Repeatable mode (-R) and no dither (-D): the same script always gives the same files.
set -euo pipefail
out_dir=$1
command -v sox >/dev/null || { echo "sox is needed to make the effect sounds (apt-get install sox)" >&2; exit 1; }
mkdir -p "$out_dir"
# Every effect 3 dB down from its shape's level: together as loud as the voice clips
# (tools/sound_levels.py), which cannot be made louder without blurring the words.
# (A second pass: after a ":" a gain in the same command would reach the last chain only.)
fx() {
  local name=$1; shift
  sox -R -D -n -r 22050 -c 1 -b 16 -t wav - "$@" | sox -R -D -t wav - -C 1 "$out_dir/$name.ogg" gain -3
}

# A toy "pew": a quick falling whistle.
fx shot synth 0.16 sine 1500-400 fade q 0.005 0.16 0.1 gain -8
# A soft "poof": low rumbling noise that dies away, with a falling thump under it.
fx explosion synth 0.75 brownnoise synth 0.75 sine mix 140-45 gain -12 lowpass 900 fade q 0.01 0.75 0.6 norm -3
# A bubbly toy zapper: a rising wobble.
fx zap synth 0.22 square 500-1600 tremolo 40 70 gain -14 lowpass 3000 fade q 0.005 0.22 0.12
# A happy chime, up the major chord.
fx cheer synth 0.13 pluck C5 : synth 0.13 pluck E5 : synth 0.13 pluck G5 : synth 0.5 pluck C6 fade q 0 0.5 0.35 gain -4
# A wrong letter: a soft low "boo-boop", two quiet rounded notes going down. Never a
# buzzer: it says "not that one" and nothing more.
fx wrong_try synth 0.11 sine G4 fade q 0.01 0.11 0.05 gain -13 : synth 0.2 sine E4 fade q 0.01 0.2 0.15 gain -13
# The hint: a gentle twinkle that draws the eye to the glowing key.
fx hint synth 0.09 sine E6 fade q 0.005 0.09 0.04 gain -16 : synth 0.3 sine B6 fade q 0.005 0.3 0.25 gain -16
touch "$out_dir/.stamp"

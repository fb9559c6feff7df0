#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how loud each sound of a build is: RMS (from its first sound to its last) and
peak level in dB of full scale, per clip and per folder, and how far each spoken clip lies from the effects' mean RMS.

    tools/sound_levels.py build/test/share/playroom/sounds [--quiet] [--check DB]

--check DB exits with 1 when a spoken clip's RMS differs from the effects' mean by more
than DB dB (the game's voice is meant to be as loud as its effects). Needs sox.
"""
import argparse
import os
import subprocess
import sys


def levels(path):
    # From the first sound to the last: a line's quiet lead (it waits for a cheer) is no
    # part of how loud it is.
    trim = ["silence", "1", "0.005", "0.05%", "reverse", "silence", "1", "0.005", "0.05%", "reverse"]
    out = subprocess.run(["sox", path, "-n", *trim, "stats"], capture_output=True, text=True, check=True).stderr
    found = {}
    for line in out.splitlines():
        if line.startswith("RMS lev dB"):
            found["rms"] = float(line.split()[-1])
        elif line.startswith("Pk lev dB"):
            found["peak"] = float(line.split()[-1])
    return found["rms"], found["peak"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("sounds", help="a build's sounds folder (holding effects/ and the spoken lists)")
    ap.add_argument("--quiet", action="store_true", help="only the folder summaries")
    ap.add_argument("--check", type=float, metavar="DB", help="fail when a spoken clip is further off")
    args = ap.parse_args()
    folders = sorted(d for d in os.listdir(args.sounds) if os.path.isdir(os.path.join(args.sounds, d)))
    if "effects" not in folders:
        sys.exit(f"sound_levels: no effects/ folder in {args.sounds}")
    table = {}
    for folder in folders:
        clips = sorted(f for f in os.listdir(os.path.join(args.sounds, folder)) if f.endswith(".ogg"))
        table[folder] = [(c, *levels(os.path.join(args.sounds, folder, c))) for c in clips]
    effects = [rms for _, rms, _ in table["effects"]]
    mean = sum(effects) / len(effects)
    worst = 0.0
    for folder, rows in table.items():
        if not args.quiet:
            for clip, rms, peak in rows:
                print(f"{folder}/{clip:<24} RMS {rms:7.2f} dB  peak {peak:6.2f} dB  vs effects {rms - mean:+6.2f} dB")
        rmss = [r for _, r, _ in rows]
        print(f"{folder + '/':<16} {len(rows):4} clips  RMS {min(rmss):7.2f} .. {max(rmss):7.2f} dB, "
              f"mean {sum(rmss) / len(rmss):7.2f} dB")
        if folder != "effects":
            worst = max(worst, max(abs(r - mean) for r in rmss))
    print(f"effects' mean RMS {mean:.2f} dB; spoken clips at most {worst:.2f} dB from it")
    if args.check is not None and worst > args.check:
        print(f"sound_levels: a spoken clip is {worst:.2f} dB from the effects (more than {args.check})",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

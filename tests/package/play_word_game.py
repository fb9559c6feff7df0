#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays picture words (game 3) to its end on the given playroom binary: reads the word
list from a first dump (headless), types every word, and checks that the game-over panel
shows, one interstitial ad was asked for and the words' sounds were played. Headless, or
with --window in a real window (DISPLAY set), where the sounds go through SDL_mixer to
the audio driver the caller chose. Exit 1 with the reason otherwise.

usage: play_word_game.py PLAYROOM [--window]"""
import json
import subprocess
import sys
import tempfile

GAME = "GameManager3"


def run(binary, script, window=False):
    with tempfile.NamedTemporaryFile("w", suffix=".script") as f:
        f.write(script)
        f.flush()
        how = ["--window", "1280x800"] if window else ["--headless"]
        r = subprocess.run([binary, *how, "--scene", "3", "--script", f.name],
                           capture_output=True, text=True, timeout=300)
    if r.returncode != 0:
        sys.exit(f"playroom exited with {r.returncode}: {r.stderr.strip()}")
    return [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]


def find(dump, path):
    return next(o for o in dump["objects"] if o["path"] == path)


def main():
    binary, window = sys.argv[1], "--window" in sys.argv[2:]
    first = run(binary, "frames 1\ndump\n")[-1]
    words = [p.rsplit("/", 1)[1] for p in find(first, "GameManager")["scripts"][GAME]["WordsContainer"]]
    if not words:
        sys.exit("picture words has no words")
    # One letter a frame, then the wait for the word to be spoken and replaced.
    script = "frames 1\n" + "".join("".join(f"type {c.lower()}\n" for c in w) + "wait 1.6\n" for w in words) + "dump\n"
    last = run(binary, script, window)[-1]
    if not find(last, "GameOverPanel")["active"]:
        sys.exit(f"the game did not end after its {len(words)} words")
    ads = [e for e in last["events"] if e["type"] == "interstitial"]
    if len(ads) != 1:
        sys.exit(f"expected one interstitial ad at the end, got {len(ads)}")
    sounds = [e for e in last["events"] if e["type"] == "sound"]
    if len(sounds) < len(words):
        sys.exit(f"expected a sound for every word at least, got {len(sounds)} for {len(words)} words")
    print(f"picture words played to its end{' in a window' if window else ''}: {len(words)} words, "
          f"{len(sounds)} sounds, frame {last['frame']}")


main()

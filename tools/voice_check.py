#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well a child could understand the game's voice, measured by a speech recogniser.

Each word of data/speech/words.txt and each letter of data/speech/letters.txt is spoken
by a voice, then pocketsphinx (US English, Debian's pocketsphinx-en-us model) is given the
whole list as its grammar and picks the item it heard best. The score is the share of
items it picks right, for the words and for the letter names apart. Letter names are
scored as a child learns them: "A" must sound "ay", not "uh".

    tools/voice_check.py                     every candidate voice, side by side
    tools/voice_check.py --voice NAME...     only those
    tools/voice_check.py --clips DIR         the clips a build made (DIR/words/*.ogg, DIR/letters/*.ogg)
    tools/voice_check.py --misses            also list what was heard wrong

Needs pocketsphinx-en-us and python3-pocketsphinx, plus the voices' packages (espeak-ng,
flite, festival with festvox-us-slt-hts, festvox-kallpc16k, festvox-kdlpc16k) and sox.
Not run by the unit tests: it is a measurement for choosing and checking the voice.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

MODEL = "/usr/share/pocketsphinx/model/en-us"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The letter names as a child learns them, in the recogniser's phone set.
LETTER_NAMES = {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F", "g": "JH IY",
    "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY", "l": "EH L", "m": "EH M", "n": "EH N",
    "o": "OW", "p": "P IY", "q": "K Y UW", "r": "AA R", "s": "EH S", "t": "T IY", "u": "Y UW",
    "v": "V IY", "w": "D AH B AH L Y UW", "x": "EH K S", "y": "W AY", "z": "Z IY",
}


def flite(voice, stretch=1.0, cents=0):
    """flite's voice, slowed by stretch, raised by cents (sox pitch keeps the tempo)."""
    def say(text, wav):
        out = wav + ".flite.wav" if cents else wav
        cmd = ["flite", "-voice", voice, "-t", text, "-o", out]
        if stretch != 1.0:
            cmd[3:3] = ["--setf", f"duration_stretch={stretch}"]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        if cents:
            subprocess.run(["sox", out, wav, "pitch", str(cents)], check=True)
            os.unlink(out)
    return say


def festival(voice):
    def say(text, wav):
        subprocess.run(["text2wave", "-eval", f"({voice})", "-o", wav], input=text.encode(),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return say


def espeak(*args):
    def say(text, wav):
        subprocess.run(["espeak-ng", *args, "-w", wav, "--", text], check=True)
    return say


VOICES = {
    "espeak-en-us-130-60": espeak("-v", "en-us", "-s", "130", "-p", "60"),
    "espeak-en-us-150": espeak("-v", "en-us", "-s", "150"),
    "flite-rms": flite("rms"),
    "flite-rms-1.2": flite("rms", 1.2),
    "flite-awb": flite("awb"),
    "flite-awb-1.2": flite("awb", 1.2),
    "flite-awb-1.1": flite("awb", 1.1),
    "flite-awb-1.3": flite("awb", 1.3),
    "flite-awb-1.2-up100": flite("awb", 1.2, 100),
    "flite-awb-1.2-up200": flite("awb", 1.2, 200),
    "flite-awb-1.2-up400": flite("awb", 1.2, 400),
    "flite-rms-1.2-up300": flite("rms", 1.2, 300),
    "flite-slt": flite("slt"),
    "flite-slt-1.2": flite("slt", 1.2),
    "flite-kal16": flite("kal16"),
    "festival-slt-hts": festival("voice_cmu_us_slt_arctic_hts"),
    "festival-kal": festival("voice_kal_diphone"),
    "festival-ked": festival("voice_ked_diphone"),
}


def read_list(name):
    items = []
    with open(os.path.join(ROOT, "data", "speech", name + ".txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                file, text = line.split("|")[:2]
                items.append((file, text))
    return items


def cmudict():
    prons = {}
    with open(os.path.join(MODEL, "cmudict-en-us.dict"), encoding="utf-8") as f:
        for line in f:
            word, _, phones = line.strip().partition(" ")
            prons.setdefault(word.split("(")[0], []).append(phones.strip())
    return prons


def word_prons(text, prons):
    word = text.lower()
    if word in prons:
        return prons[word]
    parts = word.replace("-", " ").split()
    if all(p in prons for p in parts):
        return [" ".join(prons[p][0] for p in parts)]
    raise SystemExit(f"voice_check: no pronunciation for '{text}' in the recogniser's dictionary")


class Recogniser:
    """pocketsphinx with a grammar of one choice among the given items."""

    def __init__(self, entries, folder):
        from pocketsphinx import Decoder, Jsgf
        dict_path = os.path.join(folder, "items.dict")
        with open(dict_path, "w", encoding="utf-8") as f:
            for token, phone_list in entries.items():
                for i, phones in enumerate(phone_list):
                    f.write(f"{token}{'' if i == 0 else f'({i + 1})'} {phones}\n")
        gram_path = os.path.join(folder, "items.gram")
        with open(gram_path, "w", encoding="utf-8") as f:
            f.write("#JSGF V1.0;\ngrammar items;\npublic <item> = " + " | ".join(entries) + ";\n")
        config = Decoder.default_config()
        config.set_string("-hmm", os.path.join(MODEL, "en-us"))
        config.set_string("-dict", dict_path)
        config.set_string("-logfn", os.devnull)
        self.decoder = Decoder(config)
        jsgf = Jsgf(gram_path)
        fsg = jsgf.build_fsg(jsgf.get_rule("items.item"), self.decoder.get_logmath(), 7.5)
        self.decoder.set_fsg("items", fsg)
        self.decoder.set_search("items")

    def hear(self, sound_file):
        raw = subprocess.run(["sox", sound_file, "-t", "raw", "-r", "16000", "-c", "1", "-b", "16",
                              "-e", "signed-integer", "-", "pad", "0.3", "0.3"],
                             check=True, capture_output=True).stdout
        self.decoder.start_utt()
        self.decoder.process_raw(raw, False, True)
        self.decoder.end_utt()
        hyp = self.decoder.hyp()
        return hyp.hypstr.strip() if hyp else ""


def lists():
    prons = cmudict()
    words = read_list("words")
    letters = read_list("letters")
    word_entries = {f: word_prons(t, prons) for f, t in words}
    letter_entries = {"letter_" + f: [LETTER_NAMES[f]] for f, _ in letters}
    return words, letters, word_entries, letter_entries


def score(kind_items, entries, clip_of, prefix=""):
    with tempfile.TemporaryDirectory() as folder:
        rec = Recogniser(entries, folder)
        misses = []
        for file, _ in kind_items:
            heard = rec.hear(clip_of(file))
            if heard != prefix + file:
                misses.append((file, heard.removeprefix(prefix) or "(nothing)"))
    return 100.0 * (len(kind_items) - len(misses)) / len(kind_items), misses


def measure_voice(name, words, letters, word_entries, letter_entries):
    say = VOICES[name]
    with tempfile.TemporaryDirectory() as folder:
        def make(kind, items):
            for file, text in items:
                say(text, os.path.join(folder, f"{kind}_{file}.wav"))
        make("words", words)
        make("letters", letters)
        w = score(words, word_entries, lambda f: os.path.join(folder, f"words_{f}.wav"))
        l = score(letters, letter_entries, lambda f: os.path.join(folder, f"letters_{f}.wav"), "letter_")
    return name, w, l


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--voice", nargs="*", choices=sorted(VOICES), help="voices to try (default: all)")
    ap.add_argument("--clips", help="measure a build's sound folder instead of voices")
    ap.add_argument("--misses", action="store_true", help="list the items heard wrong")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = ap.parse_args()
    words, letters, word_entries, letter_entries = lists()
    if args.clips:
        w = score(words, word_entries, lambda f: os.path.join(args.clips, "words", f + ".ogg"))
        l = score(letters, letter_entries, lambda f: os.path.join(args.clips, "letters", f + ".ogg"), "letter_")
        results = [(args.clips, w, l)]
    else:
        names = args.voice or list(VOICES)
        with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
            results = list(pool.map(measure_voice, names, *[[x] * len(names) for x in
                                                           (words, letters, word_entries, letter_entries)]))
    print(f"{'voice':<28} {'words %':>8} {'letters %':>10}   ({len(words)} words, {len(letters)} letters)")
    for name, (wp, wm), (lp, lm) in results:
        print(f"{name:<28} {wp:8.1f} {lp:10.1f}")
        if args.misses:
            print("    words heard wrong:   " + ", ".join(f"{a}->{b}" for a, b in wm))
            print("    letters heard wrong: " + ", ".join(f"{a}->{b}" for a, b in lm))
    return 0


if __name__ == "__main__":
    sys.exit(main())

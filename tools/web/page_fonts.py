#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fonts for the browser build: Andika and Noto Color Emoji cut down to what the page
shows, so the page downloads a few hundred kilobytes instead of 12 MB.

    page_fonts.py DATA_DIR OUT_DIR

Every string in the scene data (scenes, prefabs, word lists) counts as text the game may
draw; Andika also keeps all of printable Latin-1 for the texts the runtime writes itself.
The emoji font keeps the emoji of those strings, with the sequences that join them, in
all/NotoColorEmoji.ttf; NotoColorEmoji.ttf holds the menu's only (its scene's strings),
which is all the page waits for before the menu's first frame.
"""
import json
import pathlib
import subprocess
import sys

FONT_DIRS = [pathlib.Path("/usr/share/fonts/truetype/andika"), pathlib.Path("/usr/share/fonts/truetype/noto")]


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def font(name):
    for d in FONT_DIRS:
        if (d / name).is_file():
            return d / name
    sys.exit(f"page_fonts: {name} not found (Debian packages fonts-sil-andika, fonts-noto-color-emoji)")


def subset(source, out, text, extra_unicodes=""):
    text_file = out.with_suffix(".txt")
    text_file.write_text(text, encoding="utf-8")
    cmd = ["pyftsubset", str(source), f"--text-file={text_file}", f"--output-file={out}",
           "--layout-features=*", "--no-hinting", "--desubroutinize"]
    if extra_unicodes:
        cmd.append(f"--unicodes={extra_unicodes}")
    subprocess.run(cmd, check=True, stderr=subprocess.DEVNULL)
    text_file.unlink()


def main():
    data, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    def text_of(files):
        chars = set()
        for f in files:
            for s in strings(json.loads(f.read_text(encoding="utf-8"))):
                chars.update(s)
        return "".join(sorted(chars))

    text = text_of(sorted(data.rglob("*.json")))
    latin = "U+0020-007E,U+00A0-00FF,U+2010-2027"
    subset(font("Andika-Regular.ttf"), out / "Andika-Regular.ttf", text, latin)
    subset(font("Andika-Bold.ttf"), out / "Andika-Bold.ttf", text, latin)
    # Emoji sequences need their joiners and variation selectors too.
    joiners = "U+200D,U+FE0F,U+20E3"
    (out / "all").mkdir(exist_ok=True)
    subset(font("NotoColorEmoji.ttf"), out / "all" / "NotoColorEmoji.ttf", text, joiners)
    subset(font("NotoColorEmoji.ttf"), out / "NotoColorEmoji.ttf", text_of(sorted(data.glob("scenes/00_*.json"))), joiners)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's data, split so that the menu's first frame waits only for what the menu
shows, and each game's pictures and sounds download when the game is first opened.

    page_packages.py DATA_DIR SOUNDS_DIR FONTS_DIR STAGE_DIR OUT_DIR FILE_PACKAGER

Lays out one folder per package in STAGE_DIR as the page's file system (data/,
generated/sounds/, fonts/), packs each with emscripten's file_packager into
OUT_DIR/NAME.data and OUT_DIR/NAME.js, and writes STAGE_DIR/packages.json:
  {"start": "menu", "scenes": {"3": ["game01", "game03"], ...}}
"menu" holds every scene and prefab file (small, and what any load reads first),
the fonts with the menu's emoji and the files the menu's scene names; "emoji", the emoji
of every scene (fonts/all/), which every game needs. Any other file goes to the package of the
lowest-numbered scene that names it (a scene names what its prefabs name too), so that
no file is in two packages; a scene needs the packages of every file it names. A file
no scene names stays in "menu".
"""
import json
import pathlib
import shutil
import subprocess
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def main():
    data, sounds, fonts, stage, out = (pathlib.Path(a) for a in sys.argv[1:6])
    file_packager = sys.argv[6]
    # Every file of the page, by its path in the page's file system.
    files = {}
    for root, mount in ((data, "data"), (sounds, "generated/sounds"), (fonts, "fonts")):
        for f in sorted(root.rglob("*")):
            # data/speech and data/words are the sources of generated files, not shipped.
            if root == data and f.relative_to(root).parts[0] in ("speech", "words"):
                continue
            if f.is_file() and not f.name.startswith("."):
                files[f"{mount}/{f.relative_to(root).as_posix()}"] = f

    def named_by(text):
        """The page files a string of scene data names: a data path (of a picture, as
        "file:PATH") or a sound clip (under sounds/, as .wav or as the .ogg stored for it)."""
        out = set()
        text = text.removeprefix("file:")  # a picture drawn from a file
        for candidate in (f"data/{text}", f"data/sounds/{text}", f"generated/sounds/{text}"):
            for c in (candidate, candidate[:-4] + ".ogg" if candidate.endswith(".wav") else candidate):
                if c in files:
                    out.add(c)
        return out

    prefabs = {p.stem: json.loads(p.read_text(encoding="utf-8")) for p in sorted((data / "prefabs").glob("*.json"))}

    def names(doc, seen):
        found = set()
        for s in strings(doc):
            found |= named_by(s)
            if s in prefabs and s not in seen:
                seen.add(s)
                found |= names(prefabs[s], seen)
        return found

    scenes = {}
    for f in sorted((data / "scenes").glob("*.json")):
        if f.name[:2].isdigit() and f.name[2] == "_":
            scenes[int(f.name[:2])] = names(json.loads(f.read_text(encoding="utf-8")), set())

    always = {p for p in files if p.split("/")[1] in ("scenes", "prefabs") or p.startswith("fonts/")}
    owner = {p: "menu" for p in always | scenes.get(0, set())}
    for p in files:
        if p.startswith("fonts/all/"):
            owner[p] = "emoji"
    for n in sorted(scenes):
        for p in sorted(scenes[n]):
            owner.setdefault(p, f"game{n:02d}")
    for p in files:
        owner.setdefault(p, "menu")

    if stage.exists():
        shutil.rmtree(stage)
    for p, package in owner.items():
        target = stage / package / p
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(files[p], target)
    needs = {str(n): sorted({owner[p] for p in scenes[n]} - {"menu"} | {"emoji"}) for n in sorted(scenes) if n > 0}
    packages = sorted(set(owner.values()) - {"menu"})
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for package in ["menu", *packages]:
        run = subprocess.run([file_packager, str(out / f"{package}.data"), "--preload", f"{stage / package}@/",
                              f"--js-output={out / package}.js", "--no-node"], capture_output=True, text=True)
        if run.returncode != 0:  # else it only reminds of -sFORCE_FILESYSTEM, which the page has
            sys.exit(f"page_packages: file_packager failed for {package}:\n{run.stderr}")
    (stage / "packages.json").write_text(json.dumps({"start": "menu", "games": packages, "scenes": needs}, indent=1) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scene files of the menu and the alphabet games, and the prefabs they share.

The JSON files in data/ are the source of truth and may be edited by hand; this script
is how their regular parts (a keyboard of 26 keys, a row of 26 tiles) were laid out.
Run it from the repository root: python3 tools/make_scenes.py [--out DIR]

Like every tools/make_*scene*.py, it takes --out DIR and then writes the same files
under DIR (scenes/..., prefabs/...) instead of under data/; the scene data test
regenerates into a temporary folder this way and compares with data/.
"""
import argparse
import json
import os
import re

from grownups_corner import corner_fields, corner_objects, star_label

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
QWERTY = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]

# Bright letter colors, one per letter in turn (they repeat).
# Letter inks: each reads at 4.5:1 or more on white and on the pale strips and cards.
RAINBOW = ["#c1121f", "#b34700", "#7a5c00", "#066a34", "#00707a", "#1d4ed8", "#6d28d9", "#b5179e"]


# Where the files go: data/, or the folder given with --out.
OUT = os.path.join(ROOT, "data")


def read_out_dir(description, options=()):
    """Reads the command line every scene generator takes: [--out DIR], and a generator's
    own options, given as (flag, default, help); returns the parsed arguments."""
    global OUT
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--out", default=OUT, help="write under this folder instead of data/")
    for flag, default, text in options:
        ap.add_argument(flag, default=default, help=text)
    args = ap.parse_args()
    OUT = args.out
    return args


def out_path(rel):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def write(rel, doc):
    path = out_path(rel)
    text = json.dumps(doc, indent=1, ensure_ascii=False)
    # Short lists of numbers (positions, sizes, colors) on one line, for easy reading.
    text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]", lambda m: "[" + re.sub(r",\s*", ", ", m.group(1)) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


class Speech:
    """The lines a generator's scenes say beside what they show, for a child who cannot
    read: written as speech/NAME.txt, which tools/make_sounds.sh speaks at build time."""

    def __init__(self, name, about):
        self.name, self.about, self.lines = name, about, {}

    def say(self, file, text, lead=0):
        """The clip (scene data's name) that says text; lead: seconds of quiet before it."""
        line = text + ("|%g" % lead if lead else "")
        if self.lines.setdefault(file, line) != line:
            raise SystemExit("speech/%s.txt: two texts for %r" % (self.name, file))
        return "%s/%s.wav" % (self.name, file)

    def write(self):
        with open(out_path("speech/%s.txt" % self.name), "w", encoding="utf-8") as f:
            f.write("# %s: file|text, or file|text|seconds of quiet first\n" % self.about)
            for file, line in self.lines.items():
                f.write("%s|%s\n" % (file, line))


# What the shared pieces say: the end panel's praise, unless a game says its own.
SAY = Speech("say", "What the alphabet games and the shared end panel say (made by tools/make_scenes.py)")
# End panels' lines wait for the cheer's chord to ring out.
PRAISE_LEAD = 0.7


def voice(name, clip, active=True):
    """An object that says its clip each time it comes into play: an instruction as the
    game opens, a message with its panel."""
    v = {"name": name, "sound": {"clip": clip, "playOnEnable": True}}
    if not active:
        v["active"] = False
    return v


def say_again_button(lines, pos=(7.1, 4.2), size=1.3, nested=False):
    """The big speaker button (size in UI units, 80 px each): a tap says again the first
    of `lines` (object paths) in play, an end panel's message before the word shown before
    the opening instruction. nested: inside an object that is on a canvas already."""
    b = {"name": "SayAgainButton"}
    if not nested:
        b["canvas"] = {}
    b.update({
        "pos": list(pos),
        "image": {"picture": "shape:circle", "size": [size, size], "fill": "#ffffff"},
        "button": {"size": [round(size + 0.1, 3), round(size + 0.1, 3)]},
        "scripts": {"SayAgain": {"lines": lines}},
        "children": [{"name": "Icon", "label": {"text": "🔊", "size": round(size * 0.62, 3), "emoji": True}}],
    })
    return b


def celebration(pos, count=60):
    """Stars bursting out of an end panel's picture and raining down past its card, clear
    of its words within a second (on a canvas: in UI units)."""
    return {"name": "Celebration", "pos": list(pos), "particles": {
        "count": count, "speedMin": 3, "speedMax": 7.5, "lifetime": 2.2, "size": 0.42, "gravity": -7,
        "colors": [[1, 0.3, 0.3, 1], [1, 0.8, 0.2, 1], [0.3, 0.8, 1, 1], [0.5, 0.9, 0.3, 1]],
        "playOnEnable": True}}


def camera(name="Main Camera", hills=None):
    return {
        "name": name,
        "pos": [0, 0, -10],
        "camera": {"orthographicSize": 5},
        "backdrop": {
            "skyTop": "#5bb8ff",
            "skyBottom": "#d6f0ff",
            "sun": True,
            "sunPos": [6.2, 3.7],
            "sunRadius": 0.9,
            "clouds": [{"pos": [-5.5, 3.6], "scale": 1.2}, {"pos": [-0.5, 4.1], "scale": 0.8}, {"pos": [3.5, 3.2], "scale": 1.0}],
            "hills": hills
            or [
                {"color": "#9be27a", "baseY": -1.2, "amplitude": 0.7, "wavelength": 11, "phase": 0.5},
                {"color": "#6cc24a", "baseY": -2.4, "amplitude": 0.5, "wavelength": 7, "phase": 2.0},
            ],
        },
    }


def keyboard():
    keys = []
    for row, letters in enumerate(QWERTY):
        width = len(letters) * 1.45
        for i, ch in enumerate(letters):
            keys.append({
                "name": "Key_" + ch,
                "pos": [round(-width / 2 + 0.725 + i * 1.45, 3), 1.2 - row * 1.2],
                "image": {"picture": "shape:rounded", "size": [1.3, 1.05], "fill": "#ffffff"},
                "button": {"size": [1.4, 1.15]},
                "children": [{"name": "Text", "label": {"text": ch, "size": 0.76, "bold": True, "color": "#2b2d42"}}],
            })
    # The hint (the key to press next glows over it, with a chime) and the soft sound of
    # a wrong letter; the letter keyboard finds them by name. The hint comes after the
    # keys so that it is drawn over them; it lets taps through to the key under it.
    hint = {
        "name": "Hint",
        "active": False,
        "image": {"picture": "shape:rounded", "size": [1.5, 1.25], "fill": "#ff9e1b", "color": [1, 1, 1, 0.25], "raycastTarget": False},
        "sound": {"clip": "effects/hint.wav"},
    }
    wrong = {"name": "WrongTry", "sound": {"clip": "effects/wrong_try.wav"}}
    return {
        "name": "Keyboard",
        "canvas": {},
        # The tray ends on the frame's bottom edge: -3.2 - 3.6 / 2 = -5.0.
        "pos": [0, -3.2],
        "image": {"picture": "shape:rounded", "size": [15.2, 3.6], "fill": "#fff3c4", "color": [1, 1, 1, 0.85], "raycastTarget": False},
        "children": keys + [hint, wrong],
    }


def home_button():
    return {
        "name": "HomeButton",
        "canvas": {},
        "pos": [-7.1, 4.2],
        "image": {"picture": "shape:circle", "size": [1.3, 1.3], "fill": "#ffffff"},
        "button": {"size": [1.4, 1.4]},
        "children": [{"name": "Icon", "label": {"text": "🏠", "size": 0.8, "emoji": True}}],
    }


# Panels stay above the on-screen keyboard (its top is at UI y -1.4), so that a child
# who only touches can type while a panel shows: the dimmed part covers the screen from
# PANEL_BOTTOM up, and the card's content is lifted by PANEL_LIFT from the frame's center.
PANEL_BOTTOM = -1.3
PANEL_CENTER = (PANEL_BOTTOM + 5) / 2   # of the dimmed part, in UI y
PANEL_LIFT = 1.6


def panel_y(y, above_keyboard=True):
    """A y given from the frame's center, as a child of a panel's root."""
    return round(y + PANEL_LIFT - PANEL_CENTER, 3) if above_keyboard else y


def card_panel(name, icons_name, icons, title_text, title_style, button_name, button, active=True, above_keyboard=False):
    """A dimmed screen with a card: an emoji line, a title and one big button; in the
    typing games (`above_keyboard`) all of it above the keyboard.

    title_style: (y, size, color); button: (fill, text, text size, onClick or None)."""
    k = above_keyboard
    title_y, title_size, title_color = title_style
    fill, text, text_size, on_click = button
    panel = {"name": name}
    if not active:
        panel["active"] = False
    click = {"size": [4.6, 1.5]}
    if on_click:
        click["onClick"] = on_click
    panel.update({"canvas": {}})
    if k:
        panel["pos"] = [0, PANEL_CENTER]
    panel.update({
        "image": {"picture": "shape:rect", "size": [16, 5 - PANEL_BOTTOM if k else 10], "fill": "#000000", "color": [1, 1, 1, 0.35]},
        "children": [
            {"name": "Card", "pos": [0, panel_y(0.4, k)], "image": {"picture": "shape:rounded", "size": [8.5, 5.6], "fill": "#fffdf5", "raycastTarget": False}},
            {"name": icons_name, "pos": [0, panel_y(2.1, k)], "label": {"text": icons, "size": 1.1, "emoji": True}},
            {"name": "Title", "pos": [0, panel_y(title_y, k)], "label": {"text": title_text, "size": title_size, "bold": True, "color": title_color}},
            {
                "name": button_name,
                "pos": [0, panel_y(-1.1, k)],
                "image": {"picture": "shape:rounded", "size": [4.6, 1.5], "fill": fill},
                "button": click,
                "children": [{"name": "Text", "label": {"text": text, "size": text_size, "bold": True, "color": "#ffffff"}}],
            },
        ],
    })
    return panel


# The end panel's cheer, played as the panel comes up.
CHEER = {"clip": "effects/cheer.wav", "playOnEnable": True}


def game_over_panel():
    """The typing games' end panel; a game gives its Voice its own words (overrides)."""
    panel = card_panel("GameOverPanel", "Stars", "🌟🎉🌟", "Well done!", (0.7, 1.0, "#c1121f"), "RestartButton",
                       ("#00707a", "Play again", 0.76, None), active=False, above_keyboard=True)
    panel["children"] += [voice("Voice", SAY.say("well_done", "Well done!", PRAISE_LEAD)),
                          celebration([0, panel_y(2.1, True)])]
    return panel


def panel_voice(clip):
    """Overrides of the shared end panel that make its Voice say clip."""
    return {"Voice": {"sound": {"clip": clip}}}


def title(text):
    return {"name": "Title", "canvas": {}, "pos": [0, 4.25], "label": {"text": text, "size": 0.8, "bold": True, "color": "#2b2d42"}}


def restart_binding(script, said=None):
    """The end panel's restart bound to the script, and (clip) what its Voice says."""
    o = {"RestartButton": {"button": {"onClick": [{"object": "GameManager", "script": script, "method": "RestartButtonFun"}]}}}
    if said:
        o.update(panel_voice(said))
    return o


def key_paths():
    return ["Keyboard/Key_" + ch for row in QWERTY for ch in row]


def tile(ch, i, pos, size, color, active=True):
    """A letter tile; `size` is a side, or (width, height) for a letter taller than its
    step (the font's line fills the height)."""
    w, h = size if isinstance(size, tuple) else (size, size)
    t = {
        "name": ch,
        "pos": pos,
        "sprite": {"picture": "glyph:" + ch, "size": [w, h], "fill": RAINBOW[i % len(RAINBOW)], "color": color},
        "sound": {"clip": "letters/" + ch.lower() + ".wav"},
    }
    if not active:
        t["active"] = False
    return t


def walk_scene():
    tiles = [tile(ch, i, [3 * i, 0], 2.4, "#3d405b") for i, ch in enumerate(LETTERS)]
    return {
        "title": "Alphabet walk",
        "objects": [
            camera(),
            # A pale strip under the walking row, so that every letter stands out from the sky.
            {"name": "Strip", "pos": [0, 1.3], "sprite": {"picture": "shape:rounded", "size": [17, 3.1], "fill": "#ffffff", "color": [1, 1, 1, 0.88], "order": -2}},
            {"name": "CursorBox", "pos": [0, 1.3], "sprite": {"picture": "shape:ring", "size": [2.9, 2.9], "fill": "#ff9f1c", "order": -1}},
            {"name": "Alphabet", "pos": [0, 1.3], "children": tiles},
            # Bursts above the game-over card, so the stars frame it rather than hide it.
            {"name": "WinParticles", "pos": [0, 3.4], "particles": {"count": 80, "speedMin": 4, "speedMax": 10, "lifetime": 2.0, "size": 0.45, "gravity": -7}},
            title("ABC Walk"),
            voice("Intro", SAY.say("walk", "A B C Walk! Type the letters, from A to Z.")),
            {"prefab": "keyboard"},
            {"prefab": "game_over_panel", "sound": CHEER, "overrides": restart_binding(
                "GameManager", SAY.say("walk_done", "Well done! You typed every letter, from A to Z!", PRAISE_LEAD))},
            {"prefab": "home_button"},
            say_again_button(["GameOverPanel/Voice", "Intro"]),
            {
                "name": "GameManager",
                "scripts": {"GameManager": {
                    "aLetter": key_paths(),
                    "borderBox": "CursorBox",
                    "homeButton": "HomeButton",
                    "alphabetGO": "Alphabet",
                    "gameOverPanel": "GameOverPanel",
                    "winParticles": "WinParticles",
                }},
            },
        ],
    }


def board_scene():
    tiles = []
    for i, ch in enumerate(LETTERS):
        row, col = divmod(i, 13)
        tiles.append(tile(ch, i, [round(-7.2 + col * 1.2, 3), 2.75 - row * 1.55], (1.2, 1.8), "#ffffff", active=False))
    return {
        "title": "Alphabet board",
        "objects": [
            camera(),
            {"name": "Board", "pos": [0, 2.0], "sprite": {"picture": "shape:rounded", "size": [15.9, 3.4], "fill": "#ffffff", "color": [1, 1, 1, 0.7], "order": -1}},
            {"name": "Alphabet", "children": tiles},
            title("ABC Board"),
            voice("Intro", SAY.say("board", "A B C Board! Type any letter, and see it on the board. Find them all!")),
            {"prefab": "keyboard"},
            {"prefab": "game_over_panel", "sound": CHEER, "overrides": restart_binding(
                "GameManager2", SAY.say("board_done", "Well done! You found every letter!", PRAISE_LEAD))},
            {"prefab": "home_button"},
            say_again_button(["GameOverPanel/Voice", "Intro"]),
            {
                "name": "GameManager",
                "scripts": {"GameManager2": {
                    "aLetter": key_paths(),
                    "homeButton": "HomeButton",
                    "alphabetGO": "Alphabet",
                    "allBorder": "Board",
                    "gameOverPanel": "GameOverPanel",
                }},
            },
        ],
    }


# Each game's button: its name, its picture and a strong color white reads on (4.5:1).
GAMES = [
    ("ABC Walk", "🐾", "#c1121f"), ("ABC Board", "🔤", "#b34700"), ("Picture Words", "🍎", "#066a34"),
    ("Hidden Words", "🙈", "#00707a"), ("Missing Letter", "🧩", "#1d4ed8"), ("UFO Words", "🛸", "#6d28d9"),
    ("Alien Words", "👾", "#b5179e"), ("Scramble", "⏰", "#c1121f"), ("Spelling", "📝", "#b34700"),
    ("Word Race", "🚗", "#066a34"), ("Match Up", "🧸", "#00707a"), ("Match Animals", "🦁", "#1d4ed8"),
    ("Match All", "🐟", "#6d28d9"), ("Coloring", "🎨", "#b5179e"), ("Shapes", "🔷", "#c1121f"),
]


def menu_scene():
    buttons = []
    for n, (name, emoji, color) in enumerate(GAMES, start=1):
        row, col = divmod(n - 1, 5)
        buttons.append({
            "name": "Game%d" % n,
            "pos": [round(-6.24 + col * 3.12, 3), 2.15 - row * 2.5],
            "image": {"picture": "shape:rounded", "size": [3.0, 2.3], "fill": color},
            "button": {"size": [3.05, 2.35]},
            "children": [
                {"name": "Icon", "pos": [0, 0.3], "label": {"text": emoji, "size": 1.05, "emoji": True}},
                # For the grown-up: the child picks the picture (the names cannot be 60 px
                # in a 5x3 grid).
                {"name": "Name", "pos": [0, -0.72], "label": {"text": name, "size": 0.4, "bold": True, "color": "#ffffff"}},
                star_label(),
            ],
        })
    fields = {"game%dBtn" % n: "Games/Game%d" % n for n in range(1, 16)}
    return {
        "title": "Main menu",
        "objects": [
            camera(hills=[
                {"color": "#b8eb9a", "baseY": -2.6, "amplitude": 0.6, "wavelength": 12, "phase": 1.0},
                {"color": "#86d45f", "baseY": -3.6, "amplitude": 0.4, "wavelength": 8, "phase": 3.0},
            ]),
            # On a pale pill, so that its red stands out from the sky.
            {"name": "Title", "canvas": {}, "pos": [0, 4.25],
             "image": {"picture": "shape:rounded", "size": [5.2, 1.25], "fill": "#ffffff", "color": [1, 1, 1, 0.92], "raycastTarget": False},
             "label": {"text": "Playroom", "size": 1.05, "bold": True, "color": "#c1121f"}},
            {"name": "Games", "canvas": {}, "children": buttons},
            # Said only when asked: the menu comes back after every game.
            {"name": "Help", "sound": {"clip": SAY.say("menu", "Playroom! Tap a picture to play a game.")}},
            say_again_button(["Help"]),
        ] + corner_objects() + [
            {"name": "Menu", "scripts": {"MainMenu_Controller": fields, "GrownUpsCorner": corner_fields()}},
        ],
    }


def main():
    read_out_dir("Writes the menu, the alphabet games and the shared prefabs.")
    write("prefabs/keyboard.json", keyboard())
    write("prefabs/home_button.json", home_button())
    write("prefabs/game_over_panel.json", game_over_panel())
    write("scenes/00_menu.json", menu_scene())
    write("scenes/01_alphabet_walk.json", walk_scene())
    write("scenes/02_alphabet_board.json", board_scene())
    SAY.write()


if __name__ == "__main__":
    main()

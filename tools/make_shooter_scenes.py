#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scene files of the two shooters: UFO Words (scene 6) and Alien Words (scene 7).

The JSON files in data/scenes are the source of truth and may be edited by hand; this
script is how their regular parts (word rows, keyboard wiring, the target templates and
their pools) were laid out. Run it from the repository root:
    python3 tools/make_shooter_scenes.py [--out DIR]

Numbers the games rely on:
  - the letter tiles of a word stand exactly STEP apart in world x (the cursor box steps
    by the game's letterStep, set to STEP, and the current letter is found by exact
    equality), on multiples of STEP / 2;
  - UFOs come in at random heights from -1 to 3 and the game ends at x = -12, the left
    edge of the UFO camera; aliens come in at the spawner's height and the game ends at
    x = -10, where the aliens reach the child with the zapper;
  - the target speeds are for a five-year-old: typing a letter every 1.5 s, a child
    clears eight targets or more in a game of over a minute (UFOs cross 21.5 units in
    42 to 55 s, aliens 17.5 units in 51 to 67 s; they come every 2 to 4 and 1.5 to 3 s,
    the spawners' spawnWaitMin and spawnWaitMax);
  - when the game-over panel comes, the word strip (plate, cursor box, words) leaves
    play with the targets: the spawners list it in leaveAtGameOver.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import text_button  # noqa: E402
from make_scenes import (PANEL_BOTTOM, PANEL_CENTER, PANEL_LIFT, Speech, key_paths, panel_voice, panel_y,  # noqa: E402
                         read_out_dir, say_again_button, voice, write)

# What the shooters say: how to play as the start panel shows (and again from the speaker
# while playing), praise with the end panel.
SAY = Speech("say_shooters", "What the shooters say (made by tools/make_shooter_scenes.py)")

# Letter colors once a letter is typed: deep enough to read on the white word plate.
INKS = ["#c1121f", "#b34700", "#00707a", "#1d4ed8", "#6d28d9", "#b5179e", "#066a34"]

UFO_WORDS = ["UFO", "SUN", "SKY", "FLY", "MOON", "STAR", "ZOOM", "SHIP", "BEAM", "GLOW", "COMET", "SPACE", "ORBIT"]
ALIEN_WORDS = ["ZAP", "POP", "HOP", "FUN", "GOO", "BEEP", "BLOB", "JUMP", "WAVE", "HELLO", "GREEN", "SILLY", "HAPPY"]


def sprite(picture, size, fill="#ffffff", order=0, color=None):
    s = {"picture": picture, "size": size, "fill": fill, "order": order}
    if color is not None:
        s["color"] = color
    return s


# The tiles stand STEP apart (the cursor's step, which the scripts read; exact in binary
# so that the tiles' x stay exact sums).
STEP = 1.5


def words(center_x, y, word_list, tile_h):
    """Word objects whose tiles are centered on center_x, STEP apart, first tile leftmost."""
    out = []
    for w in word_list:
        first = center_x - (len(w) - 1) * STEP / 2  # a multiple of STEP / 2: sums stay exact
        tiles = [{
            "name": ch,
            "pos": [i * STEP, 0],
            # Taller than wide: the font's line fills the height, and the capitals are
            # 0.44 of it; `tile_h` makes them 60 px tall under the scene's camera.
            "sprite": sprite("glyph:" + ch, [STEP, tile_h], INKS[(i + len(w)) % len(INKS)], order=5, color=[0, 0, 0, 1]),
        } for i, ch in enumerate(w)]
        # Said only by the speaker: the word a child cannot read yet.
        out.append({"name": w, "pos": [first, y], "sound": {"clip": SAY.say("word_" + w.lower(), spoken_word(w))}, "children": tiles})
    return out


def spoken_word(w):
    """How the voice says a word: letter by letter where it is read so."""
    return {"UFO": "U F O"}.get(w, w.lower())


def word_strip(center_x, y, word_list, longest, tile_h):
    """The plate behind the word, the cursor box and the words."""
    return [
        {"name": "WordPlate", "pos": [center_x, y], "sprite": sprite("shape:rounded", [longest * STEP + 1.2, round(tile_h + 0.1, 3)], "#ffffff", order=3)},
        {"name": "CursorBox", "pos": [center_x, y], "sprite": sprite("shape:rounded", [STEP, round(tile_h - 0.2, 3)], "#fff0a8", order=4)},
        {"name": "Words", "children": words(center_x, y, word_list, tile_h)},
    ]


def driver(class_name, shot):
    return {
        "name": "GameManager",
        "scripts": {class_name: {
            "aLetter": key_paths(),
            "borderBox": "CursorBox",
            "allWords": "Words",
            "homeButton": "HomeButton",
            "shotSound": shot,
            "letterStep": STEP,
        }},
    }


def binding(obj, script, method):
    return {"object": obj, "script": script, "method": method}


def button(name, pos, size, fill, text, binding, text_size=0.62):
    return text_button(name, pos, size, fill, text, [binding], text_size)


def start_panel(title, emoji, hint, spawner, script, said):
    """said: the clip that says the title and the hint as the panel shows."""
    return {
        "name": "StartPanel",
        "canvas": {},
        "pos": [0, PANEL_CENTER],
        "image": {"picture": "shape:rect", "size": [16, 5 - PANEL_BOTTOM], "fill": "#000000", "color": [1, 1, 1, 0.3]},
        "children": [
            # Between the word plate and the keyboard: the child sees the word and can
            # type it before the start.
            {"name": "Card", "pos": [0, panel_y(0.75 - PANEL_LIFT)], "image": {"picture": "shape:rounded", "size": [9, 4.1], "fill": "#fffdf5", "raycastTarget": False}},
            {"name": "Picture", "pos": [0, panel_y(2.1 - PANEL_LIFT)], "label": {"text": emoji, "size": 0.85, "emoji": True}},
            {"name": "Title", "pos": [0, panel_y(1.2 - PANEL_LIFT)], "label": {"text": title, "size": 0.85, "bold": True, "color": "#1d4ed8"}},
            {"name": "Hint", "pos": [0, panel_y(0.4 - PANEL_LIFT)], "label": {"text": hint, "size": 0.42, "color": "#4a4e69"}},
            button("StartButton", [0, panel_y(-0.55 - PANEL_LIFT)], [4.4, 1.2], "#087f3e", "Start", binding(spawner, script, "StartGame"), 0.75),
            voice("Intro", said),
        ],
    }


def spoken_help(name, intro, help_text, done_text, word_list):
    """The clips of a shooter: its opening line (name, how to play, the start button),
    the help the speaker gives in play, and the end panel's praise; and the speaker."""
    said = SAY.say(name, intro)
    help_obj = {"name": "Help", "sound": {"clip": SAY.say(name + "_help", help_text)}}
    done = SAY.say(name + "_done", done_text)  # no cheer to wait for
    speaker = say_again_button(["GameOverPanel/Panel/Voice", "StartPanel/Intro"] + ["Words/" + w for w in word_list] + ["Help"])
    return said, help_obj, done, speaker


def game_over_panel(title, stars, restart, home, said=None):
    """The shared game-over panel, with restart and a big home control beside it;
    restart and home are the controls' onClick bindings, said the clip its Voice says."""
    return {
        "name": "GameOverPanel",
        "canvas": {},
        "active": False,
        "children": [
            {"prefab": "game_over_panel", "name": "Panel", "active": True, "overrides": {
                "Stars": {"label": {"text": stars}},
                "Title": {"label": {"text": title, "size": 0.8}},
                "Card": {"image": {"size": [9.4, 5.6]}},
                "RestartButton": {"pos": [-2.25, panel_y(-1.1)], "image": {"size": [4.3, 1.5]}, "button": {"size": [4.3, 1.5], "onClick": [restart]}},
                **(panel_voice(said) if said else {}),
            }},
            button("HomeButton", [2.25, round(-1.1 + PANEL_LIFT, 3)], [4.3, 1.5], "#1d4ed8", "Home", home, 0.76),
        ],
    }


# Left play by the spawner when the game-over panel comes; see word_strip.
WORD_STRIP = ["WordPlate", "CursorBox", "Words"]


def spawn_waits(shortest, longest):
    """The spawner's wait between two targets, drawn between the two (seconds)."""
    return {"spawnWaitMin": shortest, "spawnWaitMax": longest}


def sound(name, clip):
    return {"name": name, "sound": {"clip": clip}}


def pools(kinds, amount):
    return {"name": "Pools", "children": [
        {"name": k["name"], "scripts": {"ObjectPooler": {"pooledObject": "Templates/" + k["name"], "pooledAmount": amount}}}
        for k in kinds
    ]}


# ---- UFO Words ---------------------------------------------------------------------

UFO_CAMERA_X = -2.0
UFO_CAMERA_SIZE = 6.25  # view x from -12 (the limit) to 8, y from -6.25 to 6.25


def ufo(name, body, rim, dome, pilot, speed, scale=1.0):
    s = scale
    return {
        "name": name,
        "tag": "UFO_Tag",
        "active": False,
        "scripts": {"UfoMovement": {"speed": speed}},
        "children": [
            {"name": "Dome", "pos": [0, 0.28 * s], "sprite": sprite("shape:circle", [1.05 * s, 1.05 * s], dome, order=11, color=[1, 1, 1, 0.95])},
            {"name": "Pilot", "pos": [0, 0.36 * s], "sprite": sprite("emoji:" + pilot, [0.62 * s, 0.62 * s], order=12)},
            {"name": "Body", "pos": [0, -0.12 * s], "sprite": sprite("shape:rounded", [2.1 * s, 0.62 * s], body, order=13)},
            {"name": "Rim", "pos": [0, -0.36 * s], "sprite": sprite("shape:rounded", [1.3 * s, 0.26 * s], rim, order=13)},
        ] + [
            {"name": "Light%d" % i, "pos": [round((i - 1) * 0.6 * s, 3), -0.12 * s], "sprite": sprite("shape:circle", [0.22 * s, 0.22 * s], "#fff4a3", order=14)}
            for i in range(3)
        ],
    }


def night_sky():
    stars = []
    spots = [(-10.8, 5.6), (-9.2, 3.2), (-7.5, 5.1), (-6.1, 1.6), (-4.4, 3.6), (-1.0, 2.4), (0.8, 5.8), (2.6, 3.3),
             (4.4, 5.4), (6.3, 2.2), (7.3, 4.6), (-11.2, 0.8), (-8.4, -0.6), (-3.2, 0.2), (3.4, 0.9), (5.6, -0.4)]
    for i, (x, y) in enumerate(spots):
        size = 0.22 if i % 3 else 0.34
        stars.append({"name": "Star%d" % i, "pos": [x, y], "sprite": sprite("shape:star", [size, size], "#fff6c9", order=-10, color=[1, 1, 1, 0.8])})
    return [
        {"name": "Stars", "children": stars},
        {"name": "Moon", "pos": [6.2, 4.9], "sprite": sprite("shape:circle", [1.6, 1.6], "#fff1b8", order=-9)},
        {"name": "MoonShade", "pos": [6.75, 5.2], "sprite": sprite("shape:circle", [1.35, 1.35], "#23286d", order=-8)},
    ]


def ufo_scene():
    said, help_obj, done, speaker = spoken_help(
        "ufo", "U F O Words! Type the word to zap a U F O! Tap Start.",
        "Type the word on the U F O, letter by letter, to zap it!", "A U F O flew past! Great zapping! Play again?", UFO_WORDS)
    kinds = [
        ufo("UfoPink", "#ff6fb5", "#c2408a", "#b8f1ff", "🐱", 0.45),
        ufo("UfoGreen", "#3bceac", "#1d8f77", "#e0ffd6", "🐸", 0.39, scale=1.15),
        ufo("UfoOrange", "#ff9f1c", "#d0700a", "#fff0c2", "🐵", 0.51, scale=0.9),
    ]
    return {
        "title": "UFO Words",
        "objects": [
            {
                "name": "Main Camera",
                "pos": [UFO_CAMERA_X, 0, -10],
                "camera": {"orthographicSize": UFO_CAMERA_SIZE},
                "backdrop": {
                    "skyTop": "#1e2466", "skyBottom": "#6b5bd6", "sun": False,
                    "hills": [
                        {"color": "#4b3f9e", "baseY": -1.0, "amplitude": 0.45, "wavelength": 10, "phase": 0.7},
                        {"color": "#352c7a", "baseY": -1.8, "amplitude": 0.35, "wavelength": 6, "phase": 2.2},
                    ],
                },
            },
        ] + night_sky() + word_strip(UFO_CAMERA_X, 4.7, UFO_WORDS, 5, 2.2) + [
            {"name": "Templates", "children": kinds},
            pools(kinds, 4),
            # UFOs enter here, just beyond the right edge of the view.
            {"name": "UfoSpawner", "pos": [9.5, 0], "scripts": {"UFO_Generation": {
                "theObjectPools": "Pools/*",
                "startPanel": "StartPanel",
                "gameoverPanel": "GameOverPanel",
                "blast": "Blast",
                "explosion": "Explosion",
                **spawn_waits(2.0, 4.0),
                "leaveAtGameOver": WORD_STRIP,
            }}},
            {"name": "Blast", "particles": {"count": 60, "speedMin": 2.5, "speedMax": 7, "lifetime": 1.1, "size": 0.45, "gravity": -3,
                                            "colors": [[1, 0.85, 0.25, 1], [1, 0.45, 0.7, 1], [0.4, 0.9, 1, 1], [1, 1, 1, 1]]}},
            sound("ShotSound", "effects/shot.wav"),
            sound("Explosion", "effects/explosion.wav"),
            {"prefab": "keyboard"},
            driver("GameManager6", "ShotSound"),
            start_panel("UFO Words", "🛸", "Type the word to zap a UFO!", "UfoSpawner", "UFO_Generation", said),
            help_obj,
            game_over_panel("A UFO flew past!", "🛸✨🛸", binding("UfoSpawner", "UFO_Generation", "RestartGame"),
                            binding("GameManager", "GameManager6", "HomeButtonFun"), done),
            # Last, so that they stay on top of the panels and can always be pressed.
            {"prefab": "home_button"},
            speaker,
        ],
    }


# ---- Alien Words -------------------------------------------------------------------

ALIEN_CAMERA_X = -2.5
ALIEN_CAMERA_SIZE = 5.5  # view x from -11.3 to 6.3; the limit -10 is where the child stands
GROUND_Y = -0.55         # aliens walk in at the spawner's height


def alien(name, body, dark, eyes, speed, scale=1.0):
    s = scale

    def part(n, pos, picture, size, fill, order, color=None):
        return {"name": n, "pos": [round(pos[0] * s, 3), round(pos[1] * s, 3)],
                "sprite": sprite(picture, [round(size[0] * s, 3), round(size[1] * s, 3)], fill, order, color)}

    eye_xs = [0.0] if eyes == 1 else [-0.22, 0.22]
    parts = [
        part("FootL", (-0.28, -0.58), "shape:rounded", (0.36, 0.22), dark, 20),
        part("FootR", (0.28, -0.58), "shape:rounded", (0.36, 0.22), dark, 20),
        part("Stalk", (0, 0.72), "shape:rect", (0.07, 0.4), dark, 20),
        part("Bobble", (0, 0.95), "shape:circle", (0.24, 0.24), "#ff8fc7", 21),
        part("Body", (0, 0), "shape:circle", (1.25, 1.2), body, 22),
        part("BlushL", (-0.4, -0.15), "shape:circle", (0.22, 0.16), "#ff8fc7", 23, [1, 1, 1, 0.7]),
        part("BlushR", (0.4, -0.15), "shape:circle", (0.22, 0.16), "#ff8fc7", 23, [1, 1, 1, 0.7]),
        part("Mouth", (0, -0.26), "shape:rounded", (0.26, 0.12), "#5a2a4a", 23),
    ]
    for i, x in enumerate(eye_xs):
        big = 0.5 if eyes == 1 else 0.36
        parts.append(part("Eye%d" % i, (x, 0.15), "shape:circle", (big, big), "#ffffff", 23))
        parts.append(part("Pupil%d" % i, (x - 0.05, 0.14), "shape:circle", (big * 0.5, big * 0.5), "#2b2d42", 24))
    return {"name": name, "tag": "Zombies", "active": False,
            "scripts": {"ZombiesController": {"speed": speed}}, "children": parts}


def player():
    """The child with a toy zapper pointing right; the flash sits at its tip."""
    return {
        "name": "Player",
        "pos": [-10.5, GROUND_Y + 0.1],
        "sprite": sprite("emoji:🧒", [1.5, 1.5], order=30),
        # No shooting pose: a pose picture is another emoji, a different child for
        # the one frame of each shot; the flash at the tip shows the shot.
        "animator": {},
        "scripts": {"PlayerController": {"gunFlash": "Player/GunFlash"}},
        "children": [
            {"name": "Handle", "pos": [0.5, -0.32], "sprite": sprite("shape:rounded", [0.2, 0.36], "#8338ec", order=31)},
            {"name": "Zapper", "pos": [0.66, -0.14], "sprite": sprite("shape:rounded", [0.72, 0.32], "#ff9f1c", order=32)},
            {"name": "Barrel", "pos": [1.08, -0.12], "sprite": sprite("shape:rounded", [0.34, 0.16], "#3bceac", order=32)},
            {"name": "Tip", "pos": [1.26, -0.12], "sprite": sprite("shape:circle", [0.18, 0.18], "#ff006e", order=33)},
            {"name": "GunFlash", "active": False, "pos": [1.55, -0.12], "children": [
                {"name": "Glow", "sprite": sprite("shape:circle", [0.7, 0.7], "#fff3a0", order=34, color=[1, 1, 1, 0.6])},
                {"name": "Spark", "sprite": sprite("shape:star", [0.6, 0.6], "#ffd23f", order=35)},
            ]},
        ],
    }


def alien_scene():
    said, help_obj, done, speaker = spoken_help(
        "alien", "Alien Words! Type the word to zap an alien! Tap Start.",
        "Type the word, letter by letter, to zap an alien!", "Aliens came to play! You zapped lots of aliens! Well done!", ALIEN_WORDS)
    kinds = [
        alien("AlienGreen", "#7ed957", "#4f9e32", 1, 0.3),
        alien("AlienPurple", "#b48cff", "#7a52c7", 2, 0.26, scale=1.15),
        alien("AlienBlue", "#5ec8ff", "#2f8fc2", 2, 0.34, scale=0.9),
    ]
    return {
        "title": "Alien Words",
        "objects": [
            {
                "name": "Main Camera",
                "pos": [ALIEN_CAMERA_X, 0, -10],
                "camera": {"orthographicSize": ALIEN_CAMERA_SIZE},
                "backdrop": {
                    "skyTop": "#8fd3ff", "skyBottom": "#f3fbff", "sun": True, "sunPos": [6.7, 2.4], "sunRadius": 0.65,
                    "clouds": [{"pos": [-6.0, 2.6], "scale": 0.9}, {"pos": [-1.6, 1.6], "scale": 0.7}, {"pos": [3.4, 2.2], "scale": 0.8}],
                    "hills": [
                        {"color": "#c4efa6", "baseY": 0.1, "amplitude": 0.55, "wavelength": 9, "phase": 1.2},
                        {"color": "#8fd66a", "baseY": -1.15, "amplitude": 0.1, "wavelength": 15, "phase": 0.3},
                    ],
                },
            },
        ] + word_strip(ALIEN_CAMERA_X, 4.0, ALIEN_WORDS, 5, 1.95) + [
            player(),
            {"name": "Templates", "children": kinds},
            pools(kinds, 5),
            # Aliens enter here, just beyond the right edge of the view.
            {"name": "AlienSpawner", "pos": [7.5, GROUND_Y], "scripts": {"ZombiesGenerator": {
                "theObjectPools": "Pools/*",
                "startPanel": "StartPanel",
                "gameoverPanel": "GameOverPanel",
                "blast": "Blast",
                "killedText": "KillCount",
                **spawn_waits(1.5, 3.0),
                "leaveAtGameOver": WORD_STRIP,
            }}},
            {"name": "Blast", "particles": {"count": 50, "speedMin": 2, "speedMax": 6, "lifetime": 1.0, "size": 0.4, "gravity": -4, "shape": "shape:heart",
                                            "colors": [[1, 0.55, 0.78, 1], [1, 0.85, 0.25, 1], [0.5, 0.85, 1, 1], [0.6, 0.95, 0.45, 1]]}},
            sound("ShotSound", "effects/zap.wav"),
            # Under the word plate: the top row has no room for it at this size.
            {"name": "KillCount", "canvas": {}, "pos": [0, 2.1],
             "image": {"picture": "shape:rounded", "size": [7.9, 1.2], "fill": "#ffffff", "color": [1, 1, 1, 0.9], "raycastTarget": False},
             "label": {"text": "You Killed 0 Aliens", "size": 0.76, "bold": True, "color": "#6d28d9"}},
            {"prefab": "keyboard"},
            driver("GameManager7", "ShotSound"),
            start_panel("Alien Words", "👾", "Type the word to zap an alien!", "AlienSpawner", "ZombiesGenerator", said),
            help_obj,
            game_over_panel("Aliens came to play!", "👾🎈👾", binding("AlienSpawner", "ZombiesGenerator", "RestartGame"),
                            binding("GameManager", "GameManager7", "HomeButtonFun"), done),
            # Last, so that they stay on top of the panels and can always be pressed.
            {"prefab": "home_button"},
            speaker,
        ],
    }


def main():
    read_out_dir("Writes the two shooters' scenes.")
    write("scenes/06_ufo_words.json", ufo_scene())
    write("scenes/07_alien_words.json", alien_scene())
    SAY.write()


if __name__ == "__main__":
    main()

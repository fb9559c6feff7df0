#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scenes of the word games (3, 4, 5, 8, 9) and the list of their spoken
words, data/speech/words.txt, from the word lists in data/words/word_lists.json.

The same lists always give the same files. Run it from anywhere:
    python3 tools/make_word_scenes.py [--out DIR]
PLAYROOM_WORD_LISTS=FILE reads other word lists (tests).
The backdrop, the keyboard, the home button and the game-over panel come from
tools/make_scenes.py (camera() and the prefabs it writes).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_scenes as base  # noqa: E402

LISTS = os.path.join(base.ROOT, "data", "words", "word_lists.json")
INK = "#2b2d42"


def load_lists(path=LISTS):
    """The word lists; a word that is not UTF-8 stops the tool with its line and the word."""
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        start = raw.rfind(b'"', 0, e.start) + 1
        end = raw.find(b'"', e.end)
        word = raw[start:end if end >= 0 else len(raw)][:80].decode("utf-8", "backslashreplace")
        line = raw.count(b"\n", 0, e.start) + 1
        sys.exit("%s:%d: the word \"%s\" is not UTF-8 (byte 0x%02x)" % (path, line, word, raw[e.start]))
    try:
        lists = json.loads(text)
    except json.JSONDecodeError as e:
        sys.exit("%s:%d: malformed JSON: %s" % (path, e.lineno, e.msg))
    lists.pop("_about", None)
    return lists


def sound_name(word):
    return word.lower()


def speech_list(lists):
    """One line per word of every game, in first-use order: file|spoken text."""
    said = {}
    for name, entries in lists.items():
        for e in entries:
            text = e[2] if name != "scramble" and len(e) > 2 else e[0].lower()
            said.setdefault(sound_name(e[0]), text)
    lines = ["# The words of the word games, spoken: file|text (made by tools/make_word_scenes.py)"]
    lines += ["%s|%s" % kv for kv in said.items()]
    return "\n".join(lines) + "\n"


def check(name, entries, max_len, min_len=1, at_least=1):
    if len(entries) < at_least:
        sys.exit("%s: %d words, at least %d needed" % (name, len(entries), at_least))
    for e in entries:
        w = e[0]
        if not (w.isascii() and w.isalpha() and w.isupper() and min_len <= len(w) <= max_len):
            sys.exit("%s: %r must be %d to %d capital letters" % (name, w, min_len, max_len))


# ---- pieces -------------------------------------------------------------------------

def letter_tile(ch, i, x, size):
    """A letter tile: named by its letter, with its sound; the script colors it. `size`
    is a side, or (width, height) for a letter taller than its step."""
    w, h = size if isinstance(size, tuple) else (size, size)
    return {
        "name": ch,
        "pos": [x, 0],
        "sprite": {"picture": "glyph:" + ch, "size": [w, h], "fill": base.RAINBOW[i % len(base.RAINBOW)], "color": [1, 1, 1, 1]},
        "sound": {"clip": "letters/" + ch.lower() + ".wav"},
    }


def word_object(word, xs, y, size, tray=False, said=False):
    """A word: its letter tiles at world x = xs. With `tray`, the word stands on a soft
    bar (its own sprite), centered on a whole or half unit so the tiles' world x stay
    exact sums. A `said` word speaks itself each time the game shows it, for the child
    who cannot read the picture's name yet; it starts hidden, so that only the word the
    game shows is said."""
    center = (xs[0] + xs[-1]) / 2 if tray else 0
    height = size[1] if isinstance(size, tuple) else size
    o = {
        "name": word,
        "pos": [center, y],
        "sound": {"clip": "words/" + sound_name(word) + ".wav"},
        "children": [letter_tile(ch, i, x - center, size) for i, (ch, x) in enumerate(zip(word, xs))],
    }
    if said:
        o["active"] = False
        o["sound"]["playOnEnable"] = True
    if tray:
        step = xs[1] - xs[0] if len(xs) > 1 else size
        o["sprite"] = {"picture": "shape:rounded", "size": [round(step * len(xs) + 0.2, 3), round(height + 0.05, 3)], "fill": "#ffffff", "color": [1, 1, 1, 0.7], "order": -2}
    return o


def slots(xs, y, size, at):
    """Soft cards where the letters go, so the child sees how long the word is; as
    children of a picture standing at `at`."""
    return [{"name": "Slot%d" % (i + 1), "pos": [x - at[0], y - at[1]],
             "sprite": {"picture": "shape:rounded", "size": [size, size], "fill": "#ffffff", "color": [1, 1, 1, 0.75], "order": -2}}
            for i, x in enumerate(xs)]


def picture(word, emoji, at, size, children=()):
    """A picture object: the emoji on a soft card (the object's own sprite)."""
    return {
        "name": word,
        "pos": list(at),
        "sprite": {"picture": "shape:rounded", "size": [round(size * 1.25, 3), round(size * 1.15, 3)], "fill": "#fffdf5", "color": [1, 1, 1, 0.9], "order": -2},
        "children": [{"name": "Emoji", "sprite": {"picture": "emoji:" + emoji, "size": [size, size]}}] + list(children),
    }


def cursor_box(pos, size):
    return {"name": "CursorBox", "pos": pos, "sprite": {"picture": "shape:ring", "size": [size, size], "fill": "#ff9f1c", "order": -1}}


def title(text):
    t = base.title(text)
    t["pos"] = [0, 4.42]  # clear of the picture card below
    t["label"]["size"] = 0.76
    return t


# What the word games say beside their texts: each game's name and how to play as it
# opens, and praise with its end panel.
SAY = base.Speech("say_words", "What the word games say (made by tools/make_word_scenes.py)")
INTRO = {
    "Picture Words": "Picture Words! Look at the picture, and type its word, letter by letter.",
    "Hidden Words": "Hidden Words! Listen to the word, and type its letters, one by one.",
    "Missing Letter": "Missing Letter! One letter is missing. Type the letter that fills the gap.",
    "Scramble": "Scramble! Fix the words! Type the letters in the right order, before the clock runs out. Tap Start.",
    "Spelling": "Spelling! Look at the picture, and spell its word.",
}
# Games that say their first word as they open: the instruction comes once the word was heard.
INTRO_LEAD = {"Hidden Words": 1.0, "Scramble": 1.0, "Spelling": 1.0}
PRAISE = {
    "Picture Words": "Well done! You typed all the words!",
    "Hidden Words": "Well done! You found all the hidden words!",
    "Missing Letter": "Well done! You found every missing letter!",
    "Scramble": "Time's up! Well done, you fixed lots of words!",
    "Spelling": "Well done! You spelled all the words!",
}


def clip_name(name):
    return name.lower().replace(" ", "_")


def game_over(name, script, method, heading, stars):
    binding = {"button": {"onClick": [{"object": "GameManager", "script": script, "method": method}]}}
    overrides = {"RestartButton": binding, "Title": {"label": {"text": heading}}}
    if stars:
        overrides["Stars"] = {"label": {"text": stars}}
    overrides.update(base.panel_voice(SAY.say(clip_name(name) + "_done", PRAISE[name], base.PRAISE_LEAD)))
    return {"prefab": "game_over_panel", "sound": base.CHEER, "overrides": overrides}


def word_paths(objects):
    """The paths of the words, from the scene's "Words" object."""
    words = next(o for o in objects if o.get("name") == "Words")
    return ["Words/" + w["name"] for w in words["children"]]


def common(name, objects, script, fields, method="RestartButtonFun", heading="Well done!", stars=None, speaker=(7.1, 4.2)):
    fields = dict({"aLetter": base.key_paths(), "homeButton": "HomeButton"}, **fields)
    return {
        "title": name,
        "objects": [base.camera()] + objects + [
            base.voice("Intro", SAY.say(clip_name(name), INTRO[name], INTRO_LEAD.get(name, 0))),
            {"prefab": "keyboard"},
            game_over(name, script, method, heading, stars),
            {"prefab": "home_button"},
            # The speaker says the end panel's message, else the word shown, else how to play.
            base.say_again_button(["GameOverPanel/Voice"] + word_paths(objects) + ["Intro"], speaker),
            {"name": "GameManager", "scripts": {script: fields}},
        ],
    }


# ---- picture-word games (3, 4, 5) ----------------------------------------------------

CURSOR_X0, CURSOR_STEP = -6.0, 2.0  # the cursor box's start and step of scenes 3 and 4
WORD_Y, TILE = 0.0, 1.75
SLOT = TILE + 0.15  # the cards of scene 4's letters; the ring is as big, so it fits them
PICTURE_Y, PICTURE = 2.45, 2.3


def cursor_xs(word):
    return [CURSOR_X0 + CURSOR_STEP * i for i in range(len(word))]


def centered_xs(word, step):
    first = -step * (len(word) - 1) / 2
    return [first + step * i for i in range(len(word))]


def picture_words_scene(name, script, entries, extra_fields, with_cursor=True):
    place = cursor_xs if with_cursor else (lambda w: centered_xs(w, CURSOR_STEP))
    words = [word_object(e[0], place(e[0]), WORD_Y, TILE, tray=script == "GameManager3", said=script == "GameManager4") for e in entries]
    at = (0, PICTURE_Y)
    # The silhouettes of scene 3 show the letters' places; the invisible letters of
    # scenes 4 and 5 get cards.
    photos = [picture(e[0], e[1], at, PICTURE, [] if with_cursor and script == "GameManager3" else slots(place(e[0]), WORD_Y, SLOT, at))
              for e in entries]
    objects = [title(name), {"name": "Photos", "children": photos}, {"name": "Words", "children": words}]
    if with_cursor:
        objects.insert(1, cursor_box([CURSOR_X0, WORD_Y], SLOT))
    fields = dict({"allWords": "Words", "allPhotos": "Photos", "gameOverPanel": "GameOverPanel"}, **extra_fields)
    if with_cursor:
        fields["borderBox"] = "CursorBox"
    return common(name, objects, script, fields)


# ---- scramble (8) and spelling (9): tiles one step apart ----------------------------

# The letters stand STEP apart (the cursor's step, which the scripts read; exact in
# binary so that the tiles' x stay exact sums), each drawn taller than its step: the
# font's line fills the box's height and the capitals are 0.44 of it, over 60 px here.
STEP = 1.5
STEP1_Y, STEP1_TILE = 0.2, (STEP, 1.8)
STEP1_SLOT = 1.44  # spelling's letter cards, and the cursor ring of both games: under the step


def step1_word(word, tray=False):
    return word_object(word, centered_xs(word, STEP), STEP1_Y, STEP1_TILE, tray, said=True)


def scramble_picture(word, emoji, letters):
    """The word's picture with its letters on cards in the scrambled order; the cards
    tell how many letters the word has."""
    at = (-5.0, 2.35)
    cards = []
    for i, (ch, x) in enumerate(zip(letters, centered_xs(letters, 1.6))):
        cards.append({"name": "Card%d" % (i + 1), "pos": [6.8 + x, 0], "sprite": {"picture": "shape:rounded", "size": [1.5, 1.75], "fill": base.RAINBOW[(i * 3) % len(base.RAINBOW)], "order": -1},
                      "children": [{"name": "Letter", "sprite": {"picture": "glyph:" + ch, "size": [1.5, 1.8], "fill": "#ffffff"}}]})
    return picture(word, emoji, at, 2.1, cards)


def start_panel():
    start = [{"object": "GameManager", "script": "GameManager8", "method": "StartGame"}]
    return base.card_panel("StartPanel", "Icons", "🔤⏰", "Fix the words!", (0.75, 0.8, "#b5179e"), "StartButton",
                           ("#087f3e", "Start", 0.8, start), above_keyboard=True)


def clock(seconds):
    return {
        "name": "Clock",
        "canvas": {},
        "pos": [6.0, 4.3],
        "image": {"picture": "shape:rounded", "size": [3.5, 1.2], "fill": "#ffffff", "color": [1, 1, 1, 0.95], "raycastTarget": False},
        "scripts": {"Timer": {"totalTime": seconds, "timer": "Clock/Time"}},
        "children": [
            {"name": "Icon", "pos": [-1.1, 0], "label": {"text": "⏰", "size": 0.6, "emoji": True}},
            {"name": "Time", "pos": [0.45, 0], "label": {"text": "%02d:%02d" % divmod(seconds, 60), "size": 0.76, "bold": True, "color": "#b5179e"}},
        ],
    }


def scramble_scene(entries, seconds=30):
    objects = [
        title("Scramble"),
        cursor_box([0, STEP1_Y], STEP1_SLOT),
        {"name": "Scrambles", "children": [scramble_picture(w, e, s) for w, e, s in entries]},
        {"name": "Words", "children": [step1_word(w, tray=True) for w, _, _ in entries]},
        clock(seconds),
    ]
    fields = {"borderBox": "CursorBox", "allWords": "Words", "allScrambles": "Scrambles",
              "startPanel": "StartPanel", "gameoverPanel": "GameOverPanel", "letterStep": STEP}
    scene = common("Scramble", objects, "GameManager8", fields, method="RestartGame", heading="Time's up!", stars="⏰🌟",
                   speaker=(-5.6, 4.2))  # the clock is on the right
    scene["objects"].insert(-3, start_panel())  # above the game, under the home button
    return scene


def spelling_scene(entries):
    at = (0, PICTURE_Y)
    pictures = [picture(e[0], e[1], at, PICTURE, slots(centered_xs(e[0], STEP), STEP1_Y, STEP1_SLOT, at)) for e in entries]
    objects = [
        title("Spelling"),
        cursor_box([0, STEP1_Y], STEP1_SLOT),
        {"name": "Spellings", "children": pictures},
        {"name": "Words", "children": [step1_word(e[0]) for e in entries]},
    ]
    fields = {"borderBox": "CursorBox", "allWords": "Words", "allSpellings": "Spellings", "gameOverPanel": "GameOverPanel", "letterStep": STEP}
    return common("Spelling", objects, "GameManager9", fields)


def main():
    base.read_out_dir("Writes the word games' scenes and their spoken words.")
    lists = load_lists(os.environ.get("PLAYROOM_WORD_LISTS", LISTS))
    check("picture_words", lists["picture_words"], 7, at_least=26)
    if [e[0][0] for e in lists["picture_words"]] != list(base.LETTERS):
        sys.exit("picture_words: one word per letter, A to Z in order")
    with open(base.out_path("speech/words.txt"), "w", encoding="utf-8") as f:
        f.write(speech_list(lists))
    base.write("scenes/03_picture_words.json", picture_words_scene("Picture Words", "GameManager3", lists["picture_words"], {}))
    check("hidden_words", lists["hidden_words"], 7, at_least=24)
    base.write("scenes/04_hidden_words.json", picture_words_scene("Hidden Words", "GameManager4", lists["hidden_words"], {}))
    check("missing_letter", lists["missing_letter"], 7, at_least=24)
    base.write("scenes/05_missing_letter.json", picture_words_scene(
        "Missing Letter", "GameManager5", lists["missing_letter"], {"WordIndex": 0, "lettersToGuess": 0}, with_cursor=False))
    check("scramble", lists["scramble"], 6, min_len=3, at_least=12)
    for w, _, shown in lists["scramble"]:
        if sorted(shown) != sorted(w) or shown == w:
            sys.exit("scramble: %r is no scrambled order of %r" % (shown, w))
    base.write("scenes/08_scramble.json", scramble_scene(lists["scramble"]))
    check("spelling", lists["spelling"], 7, at_least=12)
    base.write("scenes/09_spelling.json", spelling_scene(lists["spelling"]))
    SAY.write()


if __name__ == "__main__":
    main()

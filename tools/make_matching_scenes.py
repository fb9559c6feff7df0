#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scene files of the drag-and-drop matching games, and the shape pictures
they use:
  11 Match Up       find the shadow: a picture and three silhouettes (DragDropMatchingItem)
  12 Match Animals  drag the baby to its mother, one of three (DragDropMatchingItem)
  13 Match All      every animal to its home (GameManager13)
  15 Shapes         every shape into its hole in a board (GameManager13)

The JSON files in data/scenes are the source of truth and may be edited by hand; this
script is how their regular parts (the pieces of every puzzle, their places and movers)
were laid out. Run it from the repository root:
    python3 tools/make_matching_scenes.py [--out DIR]
With --out the same files are written under DIR instead of data/ (DIR/scenes/...,
DIR/art/...), so a test can compare them with the committed ones.

What the games rely on:
  - every piece is tagged "MatchingItem" and has a MatchingItem and a collider; a SOURCE
    piece also has a FollowTarget whose target, an empty object, stands at its place;
  - a SOURCE piece fits the DESTINATION piece with its id; ids are unique in a scene;
  - pieces are at least 2 world units (160 px at 1280x800) and the places sit apart from
    each other and from the pieces, so a finger lands on one thing only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_scenes import (PRAISE_LEAD, Speech, camera, card_panel, celebration, out_path, read_out_dir,  # noqa: E402
                         say_again_button, title, voice, write)

# What the matching games say: each game's name and how to play as it opens, what a
# piece is when it is matched (after the match's cheer), praise with the end panel.
SAY = Speech("say_matching", "What the matching games say (made by tools/make_matching_scenes.py)")


def said_name(file, text):
    return SAY.say(file, text, PRAISE_LEAD)

PIECE_TAG = "MatchingItem"
SOURCE, DESTINATION = 0, 1
LERP, SMOOTH_STEP = 0, 2

# The glide back: LERP closes speed x frame time of the gap each frame, so at speed 10
# and 60 frames a second 99 % of the way is covered in about 0.45 s; SMOOTH_STEP at 16
# eases in a little softer and takes about as long.
GLIDE = {
    "lerp": {"followMethod": LERP, "speed": 10},
    "smoothstep": {"followMethod": SMOOTH_STEP, "speed": 16},
}

BLACK = [0, 0, 0, 1]


def sprite(picture, size, order, fill="#ffffff", color=None):
    s = {"picture": picture, "size": [size, size] if isinstance(size, (int, float)) else size, "fill": fill, "order": order}
    if color is not None:
        s["color"] = color
    return s


def circle(radius):
    return {"shape": "circle", "radius": radius}


def piece(name, pos, pic, kind, ident, collider):
    """One matching piece: tag, picture, collider and its MatchingItem."""
    obj = {"name": name, "tag": PIECE_TAG, "pos": pos}
    if pic is not None:
        obj["sprite"] = pic
    obj.update({"collider": collider, "scripts": {"MatchingItem": {"id": ident, "itemType": kind}}})
    return obj


def source(puzzle_path, name, pos, pic, ident, collider, glide, said=None):
    """A piece the child drags, with the empty object that marks where it glides back to;
    said: the clip it says when it is matched."""
    home = name + "Start"
    obj = piece(name, pos, pic, SOURCE, ident, collider)
    if said:
        obj["sound"] = {"clip": said}
    mover = {"target": puzzle_path + "/" + home, "followX": True, "followY": True}
    mover.update(GLIDE[glide])
    obj["scripts"]["FollowTarget"] = mover
    return [{"name": home, "pos": pos}, obj]


def destination(name, pos, pic, ident, collider, snap=None):
    """A place. With snap, its picture stays when it is matched: the picture is drawn by an
    object of its own, and the place itself, unseen, stands snap away from it, where the
    piece comes to rest (beside a mother, at a home's door); its collider still covers
    the picture."""
    if snap is None:
        return [piece(name, pos, pic, DESTINATION, ident, collider)]
    dx, dy = snap
    at = [round(pos[0] + dx, 3), round(pos[1] + dy, 3)]
    collider = dict(collider, offset=[-dx, -dy])
    return [{"name": name + "Picture", "pos": pos, "sprite": pic}, piece(name, at, None, DESTINATION, ident, collider)]


def row(n, spacing, y):
    """n places centered on x = 0, spacing apart."""
    return [[round((i - (n - 1) / 2) * spacing, 3), y] for i in range(n)]


def completed_panel(script, stars, text, said):
    """The completion panel: play again, and a big home control beside it; it says
    `said` and bursts with stars as it shows."""
    panel = card_panel("Card", "Stars", stars, text, (0.7, 0.95, "#c1121f"), "PlayAgainButton",
                       ("#00707a", "Play again", 0.76, [{"object": "GameManager", "script": script, "method": "PlayAgainLevel"}]))
    # A wider card, so that both buttons hold their words at full size.
    panel["children"][0]["image"]["size"] = [9.4, 5.6]
    button = panel["children"][-1]
    button["pos"] = [-2.25, -1.1]
    button["image"]["size"] = button["button"]["size"] = [4.3, 1.5]
    home = {
        "name": "HomeButton",
        "pos": [2.25, -1.1],
        "image": {"picture": "shape:rounded", "size": [4.3, 1.5], "fill": "#1d4ed8"},
        "button": {"size": [4.3, 1.5], "onClick": [{"object": "GameManager", "script": script, "method": "CloseButton"}]},
        "children": [{"name": "Text", "label": {"text": "Home", "size": 0.76, "bold": True, "color": "#ffffff"}}],
    }
    panel["children"] += [home, celebration([0, 2.1])]
    return {"name": "CompletedPanel", "active": False, "children": [panel, voice("Voice", said)]}


def scene(title_text, hint, script, puzzles, stars, done_text, intro, praise, backdrop_hills=None):
    name = title_text.lower().replace(" ", "_")
    return {
        "title": title_text,
        "objects": [
            camera(hills=backdrop_hills),
            title(hint),
            {"name": "Puzzles", "children": puzzles},
            # Above the places: the burst rains down over the board and frames the panel.
            {"name": "WinParticles", "pos": [0, 3.0], "particles": {
                "count": 90, "speedMin": 4, "speedMax": 10, "lifetime": 1.8, "size": 0.5, "gravity": -7,
                "colors": [[1, 0.35, 0.4, 1], [1, 0.82, 0.25, 1], [0.3, 0.8, 1, 1], [0.55, 0.9, 0.4, 1], [0.8, 0.5, 1, 1]]}},
            {"name": "Cheer", "sound": {"clip": "effects/cheer.wav"}},
            {"name": "GameManager", "scripts": {script: {
                "winParticles": "WinParticles",
                "kidsChill": "Cheer",
                "puzzleGO": "Puzzles",
                "completedPanel": "CompletedPanel",
            }},
                # A piece let go on a place it does not fit: a soft "not there".
                "children": [{"name": "WrongTry", "sound": {"clip": "effects/wrong_try.wav"}}]},
            voice("Intro", SAY.say(name, intro)),
            completed_panel(script, stars, done_text, SAY.say(name + "_done", praise, PRAISE_LEAD)),
            # Last, so that they stay on top of the panel and can always be pressed.
            {"prefab": "home_button", "button": {"size": [1.4, 1.4], "onClick": [
                {"object": "GameManager", "script": script, "method": "CloseButton"}]}},
            say_again_button(["CompletedPanel/Voice", "Intro"]),
        ],
    }


def card(name, pos, size):
    """A soft card behind a place: not a piece, it stays when the place is covered."""
    return {"name": name, "pos": pos, "sprite": sprite("shape:rounded", size, 1, "#ffffff", [1, 1, 1, 0.75])}


# ---- One match per puzzle: Match Up and Match Animals -------------------------------

PLACES_Y, PIECE_Y = 1.2, -2.85
# Which of the three places is the right one, puzzle by puzzle.
RIGHT_SLOT = [1, 0, 2, 2, 1, 0, 0, 2, 1, 2, 0, 1]


def one_match_puzzles(rounds, picture_size, place_size, place_color, glide, snap=None):
    """rounds: (name, piece picture, right place picture, two wrong place pictures)."""
    puzzles = []
    for p, (name, pic, right, wrongs) in enumerate(rounds):
        path = "Puzzles/%02d_%s" % (p + 1, name)
        slot = RIGHT_SLOT[p % len(RIGHT_SLOT)]
        places = list(wrongs)
        places.insert(slot, right)
        base = (p + 1) * 10  # ids: base + 1 is the right pair, the wrong places follow
        children = []
        for i, (x, y) in enumerate(row(3, 5.0, PLACES_Y)):
            children.append(card("Card%d" % i, [x, y], place_size + 0.5))
        wrong_ids = iter([base + 2, base + 3])
        for i, (pos, emoji) in enumerate(zip(row(3, 5.0, PLACES_Y), places)):
            ident = base + 1 if i == slot else next(wrong_ids)
            children += destination("Place%d" % i, pos, sprite("emoji:" + emoji, place_size, 2, color=place_color),
                                    ident, circle(round(place_size * 0.45, 3)), snap)
        children += source(path, "Piece", [0, PIECE_Y], sprite("emoji:" + pic, picture_size, 5), base + 1,
                           circle(round(picture_size * 0.48, 3)), glide, said_name(name.lower(), name + "!"))
        puzzles.append({"name": "%02d_%s" % (p + 1, name), "children": children})
    return puzzles


SHADOWS = [
    ("Elephant", "🐘", ["🐇", "🦒"]), ("Butterfly", "🦋", ["🐌", "🐟"]), ("Apple", "🍎", ["🍌", "🥕"]),
    ("Car", "🚗", ["🚀", "🚲"]), ("Turtle", "🐢", ["🐈", "🦜"]), ("Cactus", "🌵", ["🍄", "🌻"]),
    ("Guitar", "🎸", ["🎺", "🥁"]), ("Rooster", "🐓", ["🐖", "🦈"]), ("Banana", "🍌", ["🍇", "🍓"]),
    ("House", "🏠", ["🌳", "🚂"]), ("Dinosaur", "🦖", ["🐳", "🦔"]), ("Teddy", "🧸", ["⚽", "🪁"]),
]


def match_up_scene():
    rounds = [(name, e, e, wrongs) for name, e, wrongs in SHADOWS]
    return scene("Match Up", "Find the shadow!", "DragDropMatchingItem",
                 one_match_puzzles(rounds, 2.6, 3.0, BLACK, "lerp"), "🌟🧸🌟", "Shadows found!",
                 "Match Up! Find the shadow! Drag the picture onto its shadow.", "Shadows found! Well done!")


# A baby and its mother; most babies are the little one of their kind.
MOTHERS = [
    ("Chick", "🐣", "🐔", ["🐄", "🐖"]), ("Calf", "🐄", "🐄", ["🐎", "🐑"]), ("Piglet", "🐖", "🐖", ["🐕", "🐈"]),
    ("Elephant", "🐘", "🐘", ["🦒", "🦛"]), ("Foal", "🐎", "🐎", ["🐄", "🐐"]), ("Lamb", "🐑", "🐑", ["🐐", "🐖"]),
    ("Puppy", "🐕", "🐕", ["🐈", "🐇"]), ("Kitten", "🐈", "🐈", ["🐕", "🐁"]), ("Duckling", "🦆", "🦆", ["🐔", "🦢"]),
    ("Turtle", "🐢", "🐢", ["🐊", "🐸"]), ("Giraffe", "🦒", "🦒", ["🐘", "🦓"]), ("Monkey", "🐒", "🐒", ["🐻", "🐧"]),
]


def match_animals_scene():
    rounds = [(name, baby, mother, wrongs) for name, baby, mother, wrongs in MOTHERS]
    return scene("Match Animals", "Find the baby's mummy!", "DragDropMatchingItem",
                 one_match_puzzles(rounds, 2.1, 3.2, None, "lerp", snap=(1.05, -0.9)), "💞🐣💞", "Found them all!",
                 "Match Animals! Find the baby's mummy! Drag the baby to its mummy.", "You found them all! Well done!",
                 backdrop_hills=[{"color": "#a5e38a", "baseY": -1.6, "amplitude": 0.5, "wavelength": 12, "phase": 0.8},
                                 {"color": "#74c95a", "baseY": -2.8, "amplitude": 0.4, "wavelength": 8, "phase": 2.4}])


# ---- Every piece matched: Match All and Shapes --------------------------------------

def spacing_for(n):
    return {3: 4.6, 4: 3.9, 5: 3.05}[n]


def match_all_puzzles(rounds, make_piece, make_place, glide, said, extra=None):
    """rounds: lists of kinds; make_piece(kind) gives sprite and collider, make_place(kind)
    sprite, collider and snap (see destination), said(kind) the clip a matched piece says.

    The places stand in the same row order shifted round by one or more, so no place is
    straight above its own piece."""
    puzzles = []
    for p, kinds in enumerate(rounds):
        name = "%02d" % (p + 1)
        path = "Puzzles/" + name
        n = len(kinds)
        shift = p % (n - 1) + 1
        places = kinds[shift:] + kinds[:shift]
        sp = spacing_for(n)
        children = list(extra(n, sp) if extra else [])
        for pos, k in zip(row(n, sp, PLACES_Y), places):
            pic, collider, snap = make_place(k)
            children += destination(k + "Place", pos, pic, (p + 1) * 10 + kinds.index(k), collider, snap)
        for i, (pos, k) in enumerate(zip(row(n, sp, PIECE_Y), kinds)):
            pic, collider = make_piece(k)
            children += source(path, k, pos, pic, (p + 1) * 10 + i, collider, glide, said(k))
        puzzles.append({"name": name, "children": children})
    return puzzles


# Animal, and its home: an emoji where one shows it, else our drawing.
HOMES = {
    "Bee": ("🐝", "file:art/matching/hive.svg"), "Dog": ("🐕", "file:art/matching/kennel.svg"),
    "Bird": ("🐦", "emoji:🪺"), "Fish": ("🐟", "file:art/matching/fishbowl.svg"),
    "Rabbit": ("🐇", "file:art/matching/burrow.svg"), "Spider": ("🕷", "emoji:🕸"),
    "Cow": ("🐄", "file:art/matching/barn.svg"), "Frog": ("🐸", "file:art/matching/pond.svg"),
    "Squirrel": ("🐿", "emoji:🌳"), "Bat": ("🦇", "file:art/matching/cave.svg"),
    "Mouse": ("🐁", "file:art/matching/mousehole.svg"), "Monkey": ("🐒", "emoji:🌴"),
    "Hen": ("🐔", "file:art/matching/henhouse.svg"), "Camel": ("🐫", "emoji:🏜"),
}
HOME_ROUNDS = [
    ["Bee", "Dog", "Bird"],
    ["Fish", "Rabbit", "Spider"],
    ["Cow", "Frog", "Squirrel", "Bat"],
    ["Mouse", "Monkey", "Hen", "Camel"],
    ["Bee", "Fish", "Dog", "Bird", "Rabbit"],
    ["Cow", "Frog", "Bat", "Mouse", "Monkey"],
    ["Hen", "Spider", "Squirrel", "Camel", "Dog"],
]


# An animal at home stands in front of its door, low on the home's picture; in a home
# that is a picture card (the desert), in the middle of the card, so it stays inside it.
HOME_DOOR = (0, -0.55)
HOME_SNAP = {"Camel": (0, 0)}


def match_all_scene():
    puzzles = match_all_puzzles(
        HOME_ROUNDS,
        lambda k: (sprite("emoji:" + HOMES[k][0], 2.2, 5), circle(1.05)),
        lambda k: (sprite(HOMES[k][1], 2.9, 2), circle(1.35), HOME_SNAP.get(k, HOME_DOOR)),
        "smoothstep", lambda k: said_name(k.lower() + "_home", "The %s is home!" % k.lower()))
    return scene("Match All", "Take every animal home!", "GameManager13", puzzles, "🏡🐾🏡", "Everyone is home!",
                 "Match All! Take every animal home! Drag each animal to its house.", "Everyone is home! Well done!")


# Shapes: one outline per shape, in a 100 x 100 box (y down, as in SVG). The piece, its
# hole and both colliders come from the same outline, so the piece fits its hole exactly
# and a finger finds a piece where it is drawn.
def star_outline(n, outer, inner, cx=50, cy=52):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / n - math.pi / 2),
             cy + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / n - math.pi / 2)) for i in range(2 * n)]


def regular_outline(n, r, cx=50, cy=50, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / n)), cy + r * math.sin(math.radians(turn + 360 * i / n)))
            for i in range(n)]


def ellipse_outline(rx, ry, n=24, cx=50, cy=50):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def cubic_outline(start, segments, steps=4):
    """Corners along cubic curves: segments of (control 1, control 2, end) from start."""
    pts, p0 = [], start
    for c1, c2, p3 in segments:
        for k in range(steps):
            t = k / steps
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            pts.append((a * p0[0] + b * c1[0] + c * c2[0] + d * p3[0], a * p0[1] + b * c1[1] + c * c2[1] + d * p3[1]))
        p0 = p3
    return pts


HEART = [((22, 70), (4, 52), (4, 31)), ((4, 15), (16, 6), (29, 6)), ((39, 6), (46, 12), (50, 21)),
         ((54, 12), (61, 6), (71, 6)), ((84, 6), (96, 15), (96, 31)), ((96, 52), (78, 70), (50, 90))]


def svg_polygon(points):
    return '<polygon points="' + " ".join("%.1f,%.1f" % p for p in points) + '" %s/>'


# kind: (SVG element with a %s for its style, collider outline or None for a circle)
SHAPES = {
    "Circle": ('<circle cx="50" cy="50" r="45" %s/>', None),
    "Square": (svg_polygon([(7, 7), (93, 7), (93, 93), (7, 93)]), [(7, 7), (93, 7), (93, 93), (7, 93)]),
    "Triangle": (svg_polygon([(50, 6), (95, 88), (5, 88)]), [(50, 6), (95, 88), (5, 88)]),
    "Star": (svg_polygon(star_outline(5, 47, 20)), star_outline(5, 47, 20)),
    "Heart": ('<path d="M50,90 ' + " ".join("C%d,%d %d,%d %d,%d" % (a + b + c) for a, b, c in HEART) + ' Z" %s/>',
              cubic_outline((50, 90), HEART)),
    "Diamond": (svg_polygon([(50, 4), (90, 50), (50, 96), (10, 50)]), [(50, 4), (90, 50), (50, 96), (10, 50)]),
    "Hexagon": (svg_polygon(regular_outline(6, 46, turn=0)), regular_outline(6, 46, turn=0)),
    # Corners rather than an ellipse: the rasterizer dashes a closed curve with stray lines.
    "Oval": (svg_polygon(ellipse_outline(46, 32, 40)), ellipse_outline(46, 32, 40)),
}


def shape_collider(kind, size):
    """The shape's outline in world units around the object (y up), or a circle."""
    outline = SHAPES[kind][1]
    if outline is None:
        return {"shape": "circle", "radius": round(0.45 * size, 3)}
    return {"shape": "polygon", "points": [[round((x - 50) / 100 * size, 3), round((50 - y) / 100 * size, 3)] for x, y in outline]}


SHAPE_COLORS = {
    "Circle": "#ff5a5f", "Square": "#3a86ff", "Triangle": "#ffd23f", "Star": "#ff9f1c",
    "Heart": "#ff006e", "Diamond": "#8338ec", "Hexagon": "#0ead69", "Oval": "#3bceac",
}
# The piece: white, so the sprite's fill colors it, with a soft darker rim. The hole: a
# shaded hollow with a dashed white outline, in its own colors.
PIECE_STYLE = 'fill="#ffffff" stroke="#d8d8d8" stroke-width="3" stroke-linejoin="round"'
HOLE_STYLE = ('fill="#3b2414" fill-opacity="0.45" stroke="#ffffff" stroke-width="4" '
              'stroke-dasharray="9 6" stroke-linejoin="round"')
SHAPE_ROUNDS = [
    ["Circle", "Square", "Triangle"],
    ["Star", "Heart", "Circle"],
    ["Square", "Diamond", "Triangle", "Oval"],
    ["Hexagon", "Star", "Heart", "Square"],
    ["Circle", "Triangle", "Star", "Diamond", "Heart"],
    ["Oval", "Hexagon", "Square", "Heart", "Triangle"],
    ["Star", "Diamond", "Circle", "Hexagon", "Oval"],
]


def shape_svg(kind, style):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 100 100">\n  '
            + SHAPES[kind][0] % style + "\n</svg>\n")


SHAPE_PIECE, SHAPE_HOLE = 2.3, 2.6


def board(n, sp):
    return [{"name": "Board", "pos": [0, PLACES_Y],
             "sprite": sprite("shape:rounded", [round((n - 1) * sp + SHAPE_HOLE + 0.8, 3), 3.8], 0, "#c98b4f")}]


def shapes_scene():
    puzzles = match_all_puzzles(
        SHAPE_ROUNDS,
        lambda k: (sprite("file:art/matching/shape_%s.svg" % k.lower(), SHAPE_PIECE, 5, SHAPE_COLORS[k]),
                   shape_collider(k, SHAPE_PIECE)),
        lambda k: (sprite("file:art/matching/hole_%s.svg" % k.lower(), SHAPE_HOLE, 2), shape_collider(k, SHAPE_HOLE), None),
        "smoothstep", lambda k: said_name(k.lower(), k + "!"), extra=board)
    return scene("Shapes", "Put every shape in its hole!", "GameManager13", puzzles, "⭐❤️🔷", "Every shape fits!",
                 "Shapes! Put every shape in its hole! Drag each shape to the hole it fits.", "Every shape fits! Well done!")


def write_text(rel, text):
    with open(out_path(rel), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    read_out_dir("Writes the drag-and-drop matching scenes and their shape pictures.")
    for kind in SHAPES:
        write_text("art/matching/shape_%s.svg" % kind.lower(), shape_svg(kind, PIECE_STYLE))
        write_text("art/matching/hole_%s.svg" % kind.lower(), shape_svg(kind, HOLE_STYLE))
    write("scenes/11_match_up.json", match_up_scene())
    write("scenes/12_match_animals.json", match_animals_scene())
    write("scenes/13_match_all.json", match_all_scene())
    write("scenes/15_shapes.json", shapes_scene())
    SAY.write()


if __name__ == "__main__":
    main()

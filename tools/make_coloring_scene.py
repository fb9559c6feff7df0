#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scene file of the coloring book (scene 14) from the pictures in
data/art/coloring/ (drawn by tools/make_coloring_art.py).

The JSON file in data/scenes is the source of truth for the layout and may be edited by
hand; this script is how its regular parts (a region object per picture region, the
palette, the picture menu) were laid out. Run it from the repository root:
    python3 tools/make_coloring_scene.py [--out DIR]
With --out the file is written under DIR instead of data/ (DIR/scenes/...), so a test can
compare it with the committed one.

Numbers the game relies on:
  - the main camera is orthographic with size 5 (the full view); the zoom steps it to 4
    and 3 and back, and the borders keep a zoomed view over the picture;
  - every picture is drawn on one canvas of 880 x 760 px, 80 px to the world unit, whose
    center stands at PICTURE_CENTER, left of the tool strip, so no tool sits over it at
    the full view;
  - the regions of a picture overlap where one shape lies on another; they are listed
    top first, since the point ray cast reports the collider made first.
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import text_button  # noqa: E402
from make_scenes import Speech, read_out_dir, say_again_button, voice, write  # noqa: E402

# What the coloring book says: how to choose as its picture menu shows, how to paint as a
# picture opens, and each shape's name as the shape shows.
SAY = Speech("say_coloring", "What the coloring book says (made by tools/make_coloring_scene.py)")

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SVG_NS = "{http://www.w3.org/2000/svg}"
PX_PER_UNIT = 80
CANVAS = (880, 760)
PICTURE_CENTER = (-1.9, -0.15)
PICTURE_SIZE = [CANVAS[0] / PX_PER_UNIT, CANVAS[1] / PX_PER_UNIT]

# The picture menu's order: button i opens painting level i; 0 is the shapes level.
PICTURES = [("house", "House"), ("cat", "Cat"), ("fish", "Fish"), ("car", "Car"), ("flower", "Flower"),
            ("butterfly", "Butterfly"), ("rocket", "Rocket"), ("dinosaur", "Dinosaur"), ("teddy", "Teddy"),
            ("sailboat", "Boat")]
SHAPES = ["Circle", "Square", "Triangle", "Rectangle", "Star", "Heart", "Oval", "Diamond", "Pentagon", "Hexagon"]

# Child-friendly paint, with white and black.
PALETTE = [
    ("Red", "#e53935"), ("Orange", "#fb8c00"), ("Yellow", "#fdd835"),
    ("Lime", "#9ccc65"), ("Green", "#2e9e48"), ("Sky", "#4fc3f7"),
    ("Blue", "#1e63d6"), ("Purple", "#8e44ad"), ("Pink", "#f48fb1"),
    ("Peach", "#ffcc99"), ("Brown", "#8d5a3b"), ("Gray", "#9e9e9e"),
    ("Black", "#222222"), ("White", "#ffffff"), ("Teal", "#00a6a6"),
]

# Zoom borders: at the closest view (size 3) the camera reaches each edge of the picture.
# Closer in, the view keeps to the picture, seen left of the tool strip; the zoom derives
# the borders of each zoom from the two.
STRIP_LEFT = 4.65  # UI x of the tool strip's left edge; it runs to the frame's right edge
BORDERS = {"xMin": -2.6, "xMax": 1.0, "yMin": -1.9, "yMax": 1.6,
           "pictureMin": [PICTURE_CENTER[0] - PICTURE_SIZE[0] / 2, PICTURE_CENTER[1] - PICTURE_SIZE[1] / 2],
           "pictureMax": [PICTURE_CENTER[0] + PICTURE_SIZE[0] / 2, PICTURE_CENTER[1] + PICTURE_SIZE[1] / 2],
           "screenMin": [-8, -5], "screenMax": [STRIP_LEFT, 5]}
INK = "#2b2d42"


def rgb(hex_color):
    return [round(int(hex_color[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)] + [1]


def read_picture(rel):
    """The ids of one SVG picture's regions (bottom first) and of its ink details."""
    regions, ink = [], []
    for path in ET.parse(os.path.join(ROOT, "data", rel)).getroot().iter(SVG_NS + "path"):
        rid = path.get("id")
        (ink if rid.startswith("ink-") else regions).append(rid)
    return regions, ink


def region(rel, rid, order, color=None):
    """One region of a picture, drawn from its outline in the SVG file and filled with its
    sprite color. A paintable one (no color given: white until painted) also carries the
    collider made from the same outline."""
    sprite = {"picture": "region:%s#%s" % (rel, rid), "size": PICTURE_SIZE, "order": order}
    obj = {"name": rid, "pos": list(PICTURE_CENTER), "sprite": sprite}
    if color:
        sprite["color"] = color
    else:
        obj["collider"] = {"shape": "region"}
    return obj


def picture_objects(rel):
    """The regions top first (the ray cast's order), each drawn above the ones listed
    after it; the ink details last, on top of everything."""
    regions, ink = read_picture(rel)
    objs = [region(rel, rid, 10 + i) for i, rid in enumerate(regions)]
    objs.reverse()
    return objs + [region(rel, rid, 200 + i, rgb(INK)) for i, rid in enumerate(ink)]


def level(name, children):
    return {"name": name, "active": False, "children": children + [
        voice("Help", SAY.say("paint", "Pick a color, then tap the picture to paint it!"))]}


def shapes_level():
    shapes = [{"name": s, "sound": {"clip": SAY.say(s.lower(), "%s! Paint the %s." % (s, s.lower())), "playOnEnable": True},
               "children": picture_objects("art/coloring/shapes/%s.svg" % s.lower())} for s in SHAPES]
    # Each shape says its name as it shows: the level itself says nothing over it.
    return {"name": "Shapes", "active": False, "children": [{"name": "GeometryShapes", "children": shapes}]}


def round_button(name, pos, size, icon, fill="#ffffff"):
    return {
        "name": name,
        "pos": pos,
        "image": {"picture": "shape:circle", "size": [size, size], "fill": fill},
        "button": {"size": [size, size]},
        "children": [{"name": "Icon", "label": {"text": icon, "size": size * 0.6, "emoji": True}}],
    }


def tools():
    """The strip right of the picture: back to the pictures, zoom, the color sample and
    the palette of big round paint buttons."""
    swatches = []
    for i, (name, color) in enumerate(PALETTE):
        row, col = divmod(i, 3)
        swatches.append({
            "name": name,
            "pos": [5.2 + col * 1.1, 1.6 - row * 1.2],
            # The paint is the image's color; the picture itself is white.
            "image": {"picture": "shape:circle", "size": [1.0, 1.0], "fill": "#ffffff", "color": rgb(color)},
            "button": {"size": [1.05, 1.05]},
            "children": [{"name": "Ring", "image": {"picture": "shape:ring", "size": [1.04, 1.04], "fill": "#4a4e69", "raycastTarget": False}}],
        })
    return {
        "name": "Tools",
        "canvas": {},
        "children": [
            # To the frame's right edge and past its top and bottom: no sliver of the
            # zoomed picture shows beside it.
            {"name": "Strip", "pos": [round((STRIP_LEFT + 8.1) / 2, 3), 0], "image": {"picture": "shape:rounded", "size": [round(8.1 - STRIP_LEFT, 3), 10.4], "fill": "#ffe9b0"}},
            round_button("BackButton", [5.3, 4.2], 1.2, "⬅️"),
            round_button("ZoomButton", [7.3, 4.2], 1.2, "🔍"),
            {"name": "SampleFrame", "pos": [6.3, 2.95], "image": {"picture": "shape:rounded", "size": [3.1, 1.05], "fill": "#4a4e69", "raycastTarget": False}},
            {"name": "ColorSample", "pos": [6.3, 2.95], "image": {"picture": "shape:rounded", "size": [2.95, 0.9], "fill": "#ffffff"},
             "children": [{"name": "Brush", "label": {"text": "🖌️", "size": 0.6, "emoji": True}}]},
            {"name": "Palette", "children": swatches},
            # Under the palette: says the shape shown, else how to paint.
            say_again_button(["Levels/Shapes/GeometryShapes/" + s for s in SHAPES] + ["Levels/%s/Help" % t for _, t in PICTURES], (6.3, -4.3), 1.1, nested=True),
        ],
    }


def picture_menu():
    """Twelve places in four columns; the shapes come first, under their own emblem."""
    buttons = []
    thumbs = [("Shapes", None)] + [(title, "art/coloring/%s.svg" % f) for f, title in PICTURES]
    for i, (title, rel) in enumerate(thumbs):
        row, col = divmod(i, 4)
        if rel:
            look = {"name": "Picture", "pos": [0, 0.2], "image": {"picture": "file:" + rel, "size": [2.6, 2.0], "raycastTarget": False}}
        else:
            look = {"name": "Picture", "pos": [0, 0.25], "label": {"text": "🔺⭐🟦", "size": 0.62, "emoji": True}}
        buttons.append({
            "name": title,
            "pos": [-5.1 + col * 3.4, 2.35 - row * 2.85],
            "image": {"picture": "shape:rounded", "size": [3.1, 2.75], "fill": "#ffffff"},
            "button": {"size": [3.1, 2.75]},
            # For the grown-up: the child picks the picture ("Butterfly" cannot be 60 px
            # on a card of a four-column grid).
            "children": [look, {"name": "Name", "pos": [0, -1.05], "label": {"text": title, "size": 0.4, "bold": True, "color": "#3a3d5c"}}],
        })
    return {
        "name": "MenuPanel",
        "canvas": {},
        "image": {"picture": "shape:rect", "size": [16, 10], "fill": "#fff8e7"},
        "children": [
            {"name": "Title", "pos": [0, 4.35], "label": {"text": "Coloring", "size": 0.8, "bold": True, "color": "#1d4ed8"}},
            {"name": "Pictures", "children": buttons},
            {"prefab": "home_button"},
            voice("Intro", SAY.say("coloring", "Coloring! Pick a picture to color.")),
            say_again_button(["MenuPanel/Intro"], nested=True),
        ],
    }


def start_again():
    """Below the palette: "start again" for the picture shown, which asks once more on a
    card over the picture (the kept colors would be gone)."""
    def bind(method):
        return [{"object": "KeptColors", "script": "KeptColors", "method": method}]

    def pill(name, pos, size, fill, text, method):
        return text_button(name, pos, size, fill, text, bind(method), 0.42)
    button = pill("StartAgainButton", [6.3, -4.3], [3.0, 1.0], "#b34700", "Start again", "StartAgainFun")
    button["children"][0]["pos"] = [0.3, 0]
    button["children"][0]["label"]["size"] = 0.4
    button["children"].append({"name": "Icon", "pos": [-1.1, 0], "label": {"text": "🔄", "size": 0.48, "emoji": True}})
    button["canvas"] = {}
    button["active"] = False
    ask = {
        "name": "StartAgainAsk", "canvas": {}, "active": False,
        "image": {"picture": "shape:rect", "size": [16, 10], "fill": "#000000", "color": [1, 1, 1, 0.35]},
        "children": [
            {"name": "Card", "image": {"picture": "shape:rounded", "size": [8.6, 4.2], "fill": "#fffdf5", "raycastTarget": False}},
            {"name": "Question", "pos": [0, 1.0], "label": {"text": "Start this picture again?", "size": 0.6, "bold": True, "color": "#2b2d42"}},
            {"name": "Picture", "pos": [0, 0.15], "label": {"text": "🎨➡️⬜", "size": 0.7, "emoji": True}},
            pill("Yes", [-1.7, -1.1], [2.8, 1.2], "#c1121f", "Yes, clear it", "StartAgainYesFun"),
            pill("No", [1.7, -1.1], [2.8, 1.2], "#066a34", "No, keep it", "StartAgainNoFun"),
        ],
    }
    return [button, ask]


def coloring_scene():
    levels = [shapes_level()] + [level(title, picture_objects("art/coloring/%s.svg" % f)) for f, title in PICTURES]
    return {
        "title": "Coloring",
        "objects": [
            {
                "name": "Main Camera",
                "pos": [0, 0, -10],
                "camera": {"orthographicSize": 5, "background": "#fff8e7"},
                "scripts": {"ZoomPan": dict({"resetButton": "Tools/ZoomButton"}, **BORDERS)},
            },
            {"name": "Levels", "children": levels},
            tools(),
            {"name": "NamePanel", "canvas": {}, "active": False, "pos": [-2.6, 4.3],
             "image": {"picture": "shape:rounded", "size": [4.2, 1.15], "fill": "#ffffff", "raycastTarget": False},
             "children": [{"name": "ShapeName", "label": {"text": SHAPES[0], "size": 0.76, "bold": True, "color": "#6d28d9"}}]},
            {"name": "NextButton", "canvas": {}, "active": False, "pos": [0.9, 4.3],
             "image": {"picture": "shape:rounded", "size": [2.4, 1.15], "fill": "#066a34"},
             "button": {"size": [2.4, 1.15]},
             "children": [{"name": "Text", "label": {"text": "Next", "size": 0.76, "bold": True, "color": "#ffffff"}}]},
            picture_menu(),
        ] + start_again() + [
            {"name": "KeptColors", "scripts": {"KeptColors": {
                "levels": ["Levels/Shapes"] + ["Levels/" + title for _, title in PICTURES],
                "startAgainBtn": "StartAgainButton",
                "askPanel": "StartAgainAsk",
            }}},
            {
                "name": "ColoringBook",
                "scripts": {"ColoringImages": {
                    "buttonsContainer": "Tools/Palette",
                    "PaintImagesContainer": "MenuPanel/Pictures",
                    "menuHomeBtn": "MenuPanel/HomeButton",
                    "gameHomeBtn": "Tools/BackButton",
                    "mainMenuPanle": "MenuPanel",
                    "nextButton": "NextButton",
                    "colorSample": "Tools/ColorSample",
                    "geometryShapes": "Levels/Shapes/GeometryShapes",
                    "shapeUITextNames": "NamePanel/ShapeName",
                    "shapesNamePanel": "NamePanel",
                    "paintingLevels": ["Levels/Shapes"] + ["Levels/" + title for _, title in PICTURES],
                }},
            },
        ],
    }


def main():
    read_out_dir("Writes the coloring book's scene file.")
    write("scenes/14_coloring.json", coloring_scene())
    SAY.write()


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu's pieces for the grown-ups: the gear, the gate, the corner and the stars on
the game buttons (played by the GrownUpsCorner script). Used by make_scenes.py."""

from scene_parts import text_button

INK = "#2b2d42"
CARD = "#fffdf5"


def bind(method):
    return [{"object": "Menu", "script": "GrownUpsCorner", "method": method}]


def label(name, pos, text, size, color=INK, bold=True, emoji=False):
    part = {"text": text, "size": size, "bold": bold, "color": color}
    if emoji:
        part = {"text": text, "size": size, "emoji": True}
    return {"name": name, "pos": pos, "label": part}


def pill(name, pos, size, fill, text, method, text_size=0.44):
    return text_button(name, pos, size, fill, text, bind(method), text_size)


def round_button(name, pos, size, icon, method, fill="#ffffff"):
    return {
        "name": name,
        "pos": pos,
        "image": {"picture": "shape:circle", "size": [size, size], "fill": fill},
        "button": {"size": [size, size], "onClick": bind(method)},
        "children": [{"name": "Icon", "label": {"text": icon, "size": round(size * 0.6, 3), "emoji": True}}],
    }


def dimmed(name, children):
    """A hidden screen over the menu: a dimmed backdrop that takes every tap, a card."""
    return {
        "name": name,
        "canvas": {},
        "active": False,
        "image": {"picture": "shape:rect", "size": [16, 10], "fill": "#000000", "color": [1, 1, 1, 0.45]},
        "children": children,
    }


def star_label():
    """The stars of a game button, top right on it; the script writes them."""
    return {"name": "Stars", "pos": [0.74, 0.8], "label": {"text": "", "size": 0.44, "emoji": True}}


def gear():
    # 92 px, and 44 CSS px on a landscape phone: a grown-up's finger finds it; a child's
    # eye passes over it in the corner.
    return dict(round_button("Gear", [-7.3, 4.3], 1.15, "⚙️", "OpenGateFun"), canvas={})


def gate():
    return dimmed("Gate", [
        {"name": "Card", "image": {"picture": "shape:rounded", "size": [9.0, 6.6], "fill": CARD, "raycastTarget": False},
         "sound": {"clip": "corner/gate.wav", "playOnEnable": True}},
        label("Title", [0, 2.5], "For grown-ups", 0.7, "#1d4ed8"),
        label("Say", [0, 1.65], "Press and hold the hand for 3 seconds", 0.4),
        {"name": "Hand", "pos": [0, -0.3], "image": {"picture": "shape:circle", "size": [2.4, 2.4], "fill": "#ffe9b0"},
         "children": [label("Icon", [0, 0], "✋", 1.3, emoji=True)]},
        label("HoldText", [0, -2.2], "Press and hold the hand", 0.44, "#6d28d9"),
        round_button("Back", [3.9, 2.7], 1.0, "✖️", "GateBackFun"),
    ])


def corner():
    rows = [
        ("Mute", 1.15, "#1d4ed8", "Sound: on", "MuteFun"),
        ("Ads", -0.1, "#00707a", "Ads: shown", "AdsFun"),
        ("Lock", -1.35, "#6d28d9", "Child lock: off", "ChildLockFun"),
    ]
    children = [
        {"name": "Card", "image": {"picture": "shape:rounded", "size": [11.0, 8.8], "fill": CARD, "raycastTarget": False},
         "sound": {"clip": "corner/corner.wav", "playOnEnable": True}},
        label("Title", [0, 3.7], "Grown-ups' corner", 0.66, "#1d4ed8"),
        label("Kept", [0, 3.05], "Changes work at once and are kept.", 0.4, "#4a4e69", bold=False),
        pill("VolumeDown", [-3.6, 2.3], [1.4, 1.0], "#4a4e69", "-", "VolumeDownFun", 0.6),
        label("Volume", [0, 2.3], "Volume 100%", 0.48),
        pill("VolumeUp", [3.6, 2.3], [1.4, 1.0], "#4a4e69", "+", "VolumeUpFun", 0.6),
    ]
    for name, y, fill, text, method in rows:
        children.append(pill(name, [0, y], [7.4, 1.0], fill, text, method))
    children += [
        label("LockSays", [0, -2.05], "On: escape and closing ask for the gate.", 0.4, "#4a4e69", bold=False),
        pill("Clear", [-2.0, -3.05], [3.8, 1.0], "#c1121f", "Clear progress", "ClearProgressFun", 0.4),
        pill("Quit", [2.0, -3.05], [3.8, 1.0], "#4a4e69", "Quit Playroom", "QuitFun", 0.4),
        round_button("Close", [4.85, 3.75], 1.0, "✖️", "CornerCloseFun"),
        dimmed("AskClear", [
            {"name": "Card", "image": {"picture": "shape:rounded", "size": [8.0, 4.4], "fill": CARD, "raycastTarget": False}},
            label("Question", [0, 1.1], "Forget every game's stars", 0.52),
            label("Question2", [0, 0.4], "and the coloring book's colors?", 0.52),
            pill("Yes", [-1.8, -1.0], [3.2, 1.2], "#c1121f", "Yes, forget", "ClearYesFun"),
            pill("No", [1.8, -1.0], [3.2, 1.2], "#066a34", "No, keep", "ClearNoFun"),
        ]),
    ]
    return dimmed("Corner", children)


def corner_objects():
    """The gear, the gate and the corner, in this order over the menu's buttons."""
    return [gear(), gate(), corner()]


def corner_fields():
    fields = {
        "gatePanel": "Gate",
        "holdArea": "Gate/Hand",
        "holdText": "Gate/HoldText",
        "cornerPanel": "Corner",
        "volumeText": "Corner/Volume",
        "muteText": "Corner/Mute/Text",
        "adsText": "Corner/Ads/Text",
        "lockText": "Corner/Lock/Text",
        "askClearPanel": "Corner/AskClear",
        "starLabels": ["Games/Game%d/Stars" % n for n in range(1, 16)],
    }
    return fields

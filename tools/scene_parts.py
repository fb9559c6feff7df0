# SPDX-License-Identifier: GPL-3.0-or-later
"""Pieces that several scene generators lay out alike."""


def text_button(name, pos, size, fill, text, on_click, text_size):
    """A rounded button of one color with its word in white on it (the child "Text")."""
    return {
        "name": name,
        "pos": pos,
        "image": {"picture": "shape:rounded", "size": size, "fill": fill},
        "button": {"size": size, "onClick": on_click},
        "children": [{"name": "Text", "label": {"text": text, "size": text_size, "bold": True, "color": "#ffffff"}}],
    }

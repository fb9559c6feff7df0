#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the typing race (scene 10) and its drawings: the scene file, the cars, the
wheel, the finish flag, the far background and the track pieces, as SVG in art/race.

The same inputs always give the same files. Run it from anywhere:
    python3 tools/make_race_scene.py              # into data/
    python3 tools/make_race_scene.py --out DIR    # the same files under DIR (DIR/scenes, DIR/art)
The words come from data/words/race_words.json; the keyboard, the home button and the
game-over panel are the shared prefabs (tools/make_scenes.py).

How the race is tuned. A correct letter buys 0.2 s of motor, and without drive the
player's car brakes hard: its chassis keeps nine tenths of its velocity each physics
step. So the chassis carries the car's mass and the wheels are light, and the car
stops within a fraction of a second after each letter: every letter is a dash of some
2.7 units, and a child who stops typing stops. The drive time that waits for the first
letter is 0.4 s (not the 2 s a race manager has by itself), so the first letter is a
dash like the others and the pace of the typing decides the race. The motor's full
torque would tip a light car over backwards and spin its wheels, so the cars are
pressed to the track (eight times the world's gravity, on every body of a car), the
tyres grip hard, and the cars' damping keeps a dash short. The opponent's motor turns
its wheels at 257 degrees per second (its speed; over 250, every push falls back at
once), about 1.35 units a second, and the track's length decides: a child typing a
letter every two seconds wins by about five seconds, one every 1.5 s by twelve, one
every 2.5 s loses, and without typing the opponent wins after about 33 s. The track
is flat (HILL_HEIGHT 0): on a slope a braking car would creep, and the view with it.
tests/scenes/RaceTest.cpp races the paces headless.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_scenes as base  # noqa: E402

WORDS = os.path.join(base.ROOT, "data", "words", "race_words.json")
ART = "art/race/"

# ---- physics -------------------------------------------------------------------------

GROUND_Y = -1.0         # world y of the flat track surface
HILL_HEIGHT = 0.0       # each hill rises this much above the flat track
HILL_LENGTH = 14.0      # one hill, from foot to foot (also the width of a track piece)
HILLS = 2               # hills between the start straight and the finish straight
START_X = 0.0           # the player's car; the opponent starts a car length ahead
OPPONENT_X = 2.8
START_STRAIGHT = 6.0    # flat from the start to the first hill
FINISH_STRAIGHT = 14.0  # flat from the last hill to the flag
SEGMENT = 1.0           # length of one straight piece of collider along a hill

WHEEL_RADIUS = 0.3
WHEEL_DENSITY = 20.0   # light: about 5.7 per wheel
WHEEL_FRICTION = 4.0
CHASSIS_SIZE = (2.0, 0.36)
CHASSIS_DENSITY = 60.0  # about 43: most of the car, so the brake holds it
BACK_AXLE, FRONT_AXLE = (-0.6, -0.2), (0.55, -0.2)  # the front wheel stays behind the nose
SUSPENSION = {"frequency": 6, "dampingRatio": 0.8, "useLimits": True, "lowerTranslation": -0.02, "upperTranslation": 0.02}
TRACK_FRICTION = 4.0
CAR_DAMPING = 2.0       # linear damping of every body of a car
CAR_GRAVITY = 8.0       # gravity scale of every body of a car
FIRST_DRIVE = 0.4       # drive time that waits for the first letter: 0.6 s with it
OPPONENT_SPEED = 257.0  # the opponent's motor, degrees per second

CAMERA_AHEAD = 3.0  # the camera looks this far ahead of the player's car

# ---- layout (UI and world units: 16 x 10, origin at the center) ----------------------

WORD_Y = 3.9
PICTURE_X = -5.0
FIRST_TILE_X = -3.5  # half units: tile x = picture x + whole steps, sums stay exact
STEP = 1.5           # between the word's tiles: the cursor's step, which the script reads
BOTTOM_Y = -5.5      # the ground art reaches below the keyboard

RED, GREEN = "#e63946", "#2bb673"


def finish_x():
    return START_X + START_STRAIGHT + HILLS * HILL_LENGTH + FINISH_STRAIGHT


def hills_start():
    return START_X + START_STRAIGHT


def surface_y(x):
    """The track height at x: flat, then HILLS smooth bumps, then flat."""
    u = x - hills_start()
    if u <= 0 or u >= HILLS * HILL_LENGTH:
        return GROUND_Y
    return GROUND_Y + HILL_HEIGHT * math.sin(math.pi * u / HILL_LENGTH) ** 2


def r3(v):
    return round(v, 4)


# ---- SVG drawings --------------------------------------------------------------------

PX = 80  # pixels per unit at the reference size


def svg(w_units, h_units, body):
    w, h = round(w_units * PX), round(h_units * PX)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + body + "</svg>\n")


def car_svg(paint, dark, stripe):
    """A cartoon racing car facing right, 2.4 x 1.3 units; the wheels are separate
    drawings, so the arches stay open. Its center is the chassis center plus (0, 0.25)."""
    return svg(2.4, 1.3, f"""  <path d="M 14 74 Q 10 50 40 48 L 70 46 Q 84 14 112 12 L 144 12 Q 166 14 178 44 L 182 46 Q 200 48 210 56 Q 226 66 228 80 Q 230 92 218 94 L 14 94 Z" fill="{paint}" stroke="{dark}" stroke-width="3"/>
  <path d="M 80 46 Q 92 22 112 21 L 124 21 L 124 46 Z" fill="#bfe8ff" stroke="{dark}" stroke-width="2"/>
  <path d="M 132 21 L 144 21 Q 160 22 168 46 L 132 46 Z" fill="#bfe8ff" stroke="{dark}" stroke-width="2"/>
  <circle cx="104" cy="36" r="9" fill="#ffd6a5"/>
  <path d="M 94 33 Q 104 20 114 33 Z" fill="{stripe}"/>
  <circle cx="101" cy="37" r="1.6" fill="#2b2d42"/><circle cx="108" cy="37" r="1.6" fill="#2b2d42"/>
  <path d="M 100 41 Q 104.5 44 109 41" stroke="#2b2d42" stroke-width="1.4" fill="none"/>
  <rect x="16" y="62" width="210" height="8" fill="{stripe}"/>
  <circle cx="128" cy="74" r="11" fill="#ffffff" stroke="{dark}" stroke-width="2"/>
  <path d="M 128 66 L 130.4 71.2 L 136 71.6 L 131.7 75.1 L 133 80.6 L 128 77.6 L 123 80.6 L 124.3 75.1 L 120 71.6 L 125.6 71.2 Z" fill="{paint}"/>
  <path d="M 212 64 Q 224 68 224 76 L 214 74 Z" fill="#fff3a0" stroke="{dark}" stroke-width="1.5"/>
  <rect x="12" y="60" width="8" height="10" rx="2" fill="#ffb703"/>
  <path d="M 28 94 A 26 26 0 0 1 80 94 Z" fill="#2b2d42"/>
  <path d="M 120 94 A 26 26 0 0 1 172 94 Z" fill="#2b2d42"/>
""")


def wheel_svg():
    """A tire with a bright hub and five bolts, so a turning wheel shows it turns."""
    bolts = "".join('  <circle cx="%s" cy="%s" r="4" fill="#ffd23f"/>\n' % (r3(40 + 15 * math.cos(2 * math.pi * k / 5)), r3(40 + 15 * math.sin(2 * math.pi * k / 5)))
                    for k in range(5))
    return svg(1.0, 1.0, f"""  <circle cx="40" cy="40" r="39" fill="#2b2d42"/>
  <circle cx="40" cy="40" r="33" fill="none" stroke="#474b66" stroke-width="3" stroke-dasharray="6 5"/>
  <circle cx="40" cy="40" r="25" fill="#e9ecef"/>
  <path d="M 40 17 L 46 40 L 40 63 L 34 40 Z" fill="#adb5bd"/>
  <circle cx="40" cy="40" r="9" fill="#ff5a5f"/>
{bolts}""")


def flag_svg():
    """The finish: a pole with a checkered flag, 1.6 x 3.2 units; the pole stands at the
    drawing's x 0.3."""
    squares = []
    for row in range(4):
        for col in range(5):
            if (row + col) % 2 == 0:
                x, y = 30 + col * 18, 12 + row * 14 + round(4 * math.sin(col * 1.2), 2)
                squares.append('  <rect x="%s" y="%s" width="18" height="14" fill="#2b2d42"/>\n' % (x, y))
    return svg(1.6, 3.2, """  <rect x="21" y="6" width="6" height="250" rx="3" fill="#8d99ae"/>
  <circle cx="24" cy="6" r="6" fill="#ffd23f"/>
  <path d="M 27 12 Q 75 4 120 14 L 120 72 Q 75 62 27 70 Z" fill="#ffffff" stroke="#2b2d42" stroke-width="2"/>
""" + "".join(squares))


def track_svg(x0, length, top, with_hill):
    """One piece of track from world x0, `length` long: grass on the surface, earth
    down to BOTTOM_Y. Its picture is the same curve as the colliders."""
    steps = 56
    pts = []
    for i in range(steps + 1):
        x = x0 + length * i / steps
        pts.append((r3((x - x0) * PX), r3((top - surface_y(x)) * PX)))
    h = top - BOTTOM_Y
    line = " ".join("%s %s" % p for p in pts)
    ground = "M 0 %s L %s L %s %s L 0 %s Z" % (pts[0][1], line, r3(length * PX), r3(h * PX), r3(h * PX))
    grass = "M " + line
    layers = "".join('  <path d="M %s" fill="none" stroke="%s" stroke-width="%d" transform="translate(0 %d)"/>\n' % (line, c, w, dy)
                     for c, w, dy in (("#c98d55", 10, 70), ("#a8703f", 8, 150), ("#c98d55", 6, 250)))
    stones = "".join('  <ellipse cx="%s" cy="%s" rx="%d" ry="%d" fill="#8a5a33"/>\n' % (r3(length * PX * f), r3(pts[int(f * steps)][1] + dy), rx, ry)
                     for f, dy, rx, ry in ((0.12, 40, 9, 5), (0.33, 110, 6, 4), (0.55, 60, 11, 6), (0.71, 190, 7, 4), (0.9, 95, 8, 5)))
    flowers = ""
    if with_hill:
        for f, c in ((0.2, "#ff5a5f"), (0.5, "#ffd23f"), (0.8, "#ffffff")):
            px, py = pts[int(f * steps)]
            flowers += '  <circle cx="%s" cy="%s" r="5" fill="%s"/>\n' % (px, r3(py - 10), c)
    return svg(length, h, f"""  <path d="{ground}" fill="#b5794a"/>
{layers}{stones}  <path d="{grass}" fill="none" stroke="#4caf50" stroke-width="16" stroke-linejoin="round"/>
  <path d="{grass}" fill="none" stroke="#7ed957" stroke-width="6" stroke-linejoin="round" transform="translate(0 -5)"/>
{flowers}""")


def far_svg():
    """Far hills and trees behind the track, 16 x 3.5 units; its right edge continues
    its left edge, so it repeats as the camera moves."""
    w, h = 16 * PX, round(3.5 * PX)

    def hills(base_y, amp, waves, phase):
        pts = []
        for i in range(65):
            x = w * i / 64
            pts.append("%s %s" % (r3(x), r3(base_y - amp * math.sin(2 * math.pi * waves * i / 64 + phase))))
        return "M 0 %d L %s L %d %d Z" % (h, " L ".join(pts), w, h)

    trees = ""
    for k, x in enumerate((90, 300, 520, 700, 930, 1150)):
        y = 150 + (k % 3) * 12
        trees += '  <rect x="%d" y="%d" width="8" height="34" fill="#7a5a3a"/>\n' % (x - 4, y)
        trees += '  <circle cx="%d" cy="%d" r="%d" fill="#3f9e4d"/>\n' % (x, y - 6, 22 + (k % 2) * 6)
    return svg(16, 3.5, f"""  <path d="{hills(150, 34, 2, 0.6)}" fill="#b9e4a6"/>
  <path d="{hills(205, 26, 3, 2.1)}" fill="#95d47f"/>
{trees}""")


# ---- scene objects -------------------------------------------------------------------

def sprite(picture, size, order=0, color=None):
    s = {"picture": picture, "size": [r3(size[0]), r3(size[1])], "order": order}
    if color is not None:
        s["color"] = color
    return s


def camera():
    return {
        "name": "Main Camera",
        "pos": [START_X + CAMERA_AHEAD, 0, -10],
        "camera": {"orthographicSize": 5},
        "backdrop": {"skyTop": "#6ec6ff", "skyBottom": "#e3f6ff", "sun": True, "sunPos": [5.6, 2.2], "sunRadius": 0.7,
                     "clouds": [{"pos": [-4.8, 2.6], "scale": 0.8}, {"pos": [1.2, 2.9], "scale": 0.6}]},
        # The view's x stays between the start and the flag standing near its right edge.
        "scripts": {"CameraController": {"target": "CarRed", "xMin": START_X + CAMERA_AHEAD, "xMax": finish_x() - 4.0}},
        "children": [{
            "name": "Background",
            "pos": [0, -0.35],
            "sprite": sprite("file:" + ART + "far_hills.svg", (16, 3.5), order=-20),
            "material": {"offsets": {"_MainTex": [0, 0]}},
            # Drifts a quarter as fast as the track: the texture is 16 wide.
            "scripts": {"BG_Looper": {"speed": 64}},
        }],
    }


def track():
    """Colliders: one polygon collider whose pieces follow the surface (a long box on
    each straight, and under every piece of hill a quad whose top is that piece), and
    walls at both ends; pictures: one drawing per straight and one for every hill."""
    left, right = START_X - 14.0, finish_x() + 10.0

    def quad(x0, y0, x1, y1):
        # Hanging 1.0 below the top edge (x0, y0)-(x1, y1), counterclockwise.
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        return [[r3(x0 - nx), r3(y0 - ny)], [r3(x1 - nx), r3(y1 - ny)], [r3(x1), r3(y1)], [r3(x0), r3(y0)]]

    pieces = [quad(left, GROUND_Y, hills_start(), GROUND_Y)]
    n = int(round(HILL_LENGTH / SEGMENT))
    for k in range(HILLS * n):
        x0 = hills_start() + k * SEGMENT
        x1 = x0 + SEGMENT
        pieces.append(quad(x0, surface_y(x0), x1, surface_y(x1)))
    pieces.append(quad(hills_start() + HILLS * HILL_LENGTH, GROUND_Y, right, GROUND_Y))
    colliders = [{"name": "Surface", "collider": {"shape": "polygon", "pieces": pieces, "friction": TRACK_FRICTION}}]
    for name, x in (("StartWall", left), ("EndWall", right)):
        colliders.append({"name": name, "pos": [x, GROUND_Y + 4], "collider": {"size": [1.0, 10.0]}})

    top = GROUND_Y + HILL_HEIGHT + 0.2
    art = []

    def piece(name, x0, length, picture):
        art.append({"name": name, "pos": [r3(x0 + length / 2), r3((top + BOTTOM_Y) / 2)],
                    # A hair wider than the piece, so no seam shows between pieces.
                    "sprite": sprite("file:" + ART + picture, (length + 0.04, top - BOTTOM_Y), order=0)})

    piece("Start", hills_start() - HILL_LENGTH, HILL_LENGTH, "track_flat.svg")
    piece("BeforeStart", hills_start() - 2 * HILL_LENGTH, HILL_LENGTH, "track_flat.svg")
    for k in range(HILLS):
        piece("Hill%d" % k, hills_start() + k * HILL_LENGTH, HILL_LENGTH, "track_hill.svg")
    for k in range(2):
        piece("Finish%d" % k, hills_start() + (HILLS + k) * HILL_LENGTH, HILL_LENGTH, "track_flat.svg")
    return {"name": "Track", "children": [{"name": "Ground", "children": art}, {"name": "Colliders", "children": colliders}]}


def finish_flag():
    return {
        "name": "FinishFlag",
        "tag": "Flag",
        "pos": [finish_x(), GROUND_Y + 1.5],
        # Solid, from the track up: the car's nose, ahead of its front wheel, touches it.
        "collider": {"size": [0.3, 3.0]},
        "children": [{"name": "Picture", "pos": [0.5, 0.1], "sprite": sprite("file:" + ART + "flag.svg", (1.6, 3.2), order=6)}],
    }


def start_line():
    """A checkered strip across the track, just ahead of the player's car."""
    return {"name": "StartLine", "pos": [START_X + 1.3, GROUND_Y - 0.2],
            "sprite": sprite("file:" + ART + "start_line.svg", (0.3, 0.45), order=1)}


def start_line_svg():
    squares = "".join('  <rect x="%d" y="%d" width="12" height="12" fill="%s"/>\n' % (col * 12, row * 12, "#2b2d42" if (row + col) % 2 else "#ffffff")
                      for row in range(3) for col in range(2))
    return svg(0.3, 0.45, squares)


def car_body():
    return {"linearDamping": CAR_DAMPING, "gravityScale": CAR_GRAVITY}


def car(name, x, layer, paint, script, order, tag_text=None, extra={}):
    """A chassis (the body and the script) carrying its two wheels on wheel joints, the
    back one first (the one that drives). The wheels turn with their bodies; the body
    drawing rides on the chassis."""
    wheel_y = GROUND_Y + WHEEL_RADIUS
    chassis_y = wheel_y - BACK_AXLE[1]

    def joint(wheel, at):
        return dict({"connectedBody": "%s/%s" % (name, wheel), "anchor": list(at)}, **SUSPENSION)

    def wheel(wheel_name, at):
        return {
            "name": wheel_name,
            "pos": list(at),
            "layer": layer,
            "body": car_body(),
            "collider": {"shape": "circle", "radius": WHEEL_RADIUS, "density": WHEEL_DENSITY, "friction": WHEEL_FRICTION},
            "sprite": sprite("file:" + ART + "wheel.svg", (2 * WHEEL_RADIUS + 0.04, 2 * WHEEL_RADIUS + 0.04), order=order + 1),
        }

    return {
        "name": name,
        "pos": [x, r3(chassis_y)],
        "layer": layer,
        "body": car_body(),
        "collider": {"size": list(CHASSIS_SIZE), "density": CHASSIS_DENSITY, "friction": 0.4},
        "wheelJoint": [joint("BackWheel", BACK_AXLE), joint("FrontWheel", FRONT_AXLE)],
        "scripts": {script: dict({"backWheel": name + "#wheelJoint[0]"}, **extra)},
        "children": [
            {"name": "Body", "pos": [0, 0.25], "sprite": sprite("file:" + ART + "car_%s.svg" % paint, (2.4, 1.3), order=order)},
            wheel("BackWheel", BACK_AXLE),
            wheel("FrontWheel", FRONT_AXLE),
        ] + ([{"name": "Tag", "pos": [0, 1.4], "label": {"text": tag_text, "size": 0.76, "bold": True, "color": "#8d1b24"}}] if tag_text else []),
    }


def word_strip(entries):
    """At the top of the screen, over the race: the word's picture and its letter cards.
    On the canvas, so they stay put while the camera follows the car, and the tiles' x
    stay exact."""
    longest = max(len(w) for w, _ in entries)
    plate_w = (FIRST_TILE_X - PICTURE_X) + longest * STEP + 1.4
    words = []
    for w, emoji in entries:
        tiles = [{
            "name": ch,
            "pos": [FIRST_TILE_X - PICTURE_X + i * STEP, 0],
            "image": {"picture": "shape:rounded", "size": [1.4, 1.7], "fill": "#ffffff", "raycastTarget": False},
            # Taller than its card: the font's line fills the height and the capitals are
            # 0.44 of it, over 60 px.
            "sprite": sprite("glyph:" + ch, (STEP, 1.8), color=[0, 0, 0, 1]),
        } for i, ch in enumerate(w)]
        for i, t in enumerate(tiles):
            t["sprite"]["fill"] = base.RAINBOW[i % len(base.RAINBOW)]
        # Said only by the speaker: the word a child cannot read yet.
        words.append({"name": w, "pos": [PICTURE_X, WORD_Y],
                      "image": {"picture": "emoji:" + emoji, "size": [1.3, 1.3], "raycastTarget": False},
                      "sound": {"clip": SAY.say("word_" + w.lower(), w.lower())}, "children": tiles})
    return [
        {"name": "WordPlate", "canvas": {}, "pos": [r3(PICTURE_X - 0.9 + plate_w / 2), WORD_Y],
         "image": {"picture": "shape:rounded", "size": [r3(plate_w), 1.95], "fill": "#ffffff", "color": [1, 1, 1, 0.75], "raycastTarget": False}},
        {"name": "CursorBox", "canvas": {}, "pos": [FIRST_TILE_X, WORD_Y],
         "image": {"picture": "shape:rounded", "size": [STEP, 1.78], "fill": "#ffb703", "raycastTarget": False}},
        {"name": "Words", "canvas": {}, "children": words},
    ]


def binding(method):
    return {"object": "GameManager", "script": "GameManager10", "method": method}


# What the race says: how to play as it opens (and from the speaker while racing), and
# the outcome, kindly when the green car won.
SAY = base.Speech("say_race", "What the race says (made by tools/make_race_scene.py)")


def start_panel():
    """Over the race band only: the word and the keyboard stay free, and letters typed
    before the start count."""
    return {
        "name": "StartPanel",
        "canvas": {},
        "pos": [0, 0.85],
        "image": {"picture": "shape:rounded", "size": [9.4, 3.9], "fill": "#fffdf5", "color": [1, 1, 1, 0.95]},
        "children": [
            {"name": "Cars", "pos": [-3.0, 0.95], "label": {"text": "🏎️🏁", "size": 0.9, "emoji": True}},
            {"name": "Title", "pos": [1.1, 0.95], "label": {"text": "Word Race", "size": 0.8, "bold": True, "color": "#c1121f"}},
            {"name": "Hint", "pos": [0, -0.05], "label": {"text": "Type the letters to drive the red car!", "size": 0.4, "color": "#4a4e69"}},
            {"name": "StartButton", "pos": [0, -1.15],
             "image": {"picture": "shape:rounded", "size": [4.2, 1.3], "fill": "#087f3e"},
             "button": {"size": [4.2, 1.3], "onClick": [binding("StartGame")]},
             "children": [{"name": "Text", "label": {"text": "Start", "size": 0.8, "bold": True, "color": "#ffffff"}}]},
            base.voice("Intro", SAY.say("race", "Word Race! Type the letters to drive the red car! Beat the green car to the flag. Tap Start.")),
        ],
    }


def outcome(name, picture, said, cheer):
    """What the game-over panel shows and says for one outcome, where the shared panel
    has its stars: GameManager10 shows the one of the race's end."""
    top = 2.1 + base.PANEL_LIFT
    children = [{"name": "Picture", "pos": [0, top], "label": {"text": picture, "size": 1.1, "emoji": True}},
                base.voice("Voice", said)]
    shown = {"name": name, "active": False, "children": children}
    if cheer:
        children.append(base.celebration([0, top]))
        shown["sound"] = base.CHEER
    return shown


def race_scene(entries):
    import make_shooter_scenes as shooters  # noqa: E402 (the shared game-over panel)
    over = shooters.game_over_panel("", "🏁🚗🏁", binding("RestartGame"), binding("HomeButtonFun"))
    over["children"][0]["overrides"]["Title"]["label"]["size"] = 0.76
    # The outcome's own picture and words stand in for the shared stars and praise.
    over["children"][0]["overrides"].update({"Stars": {"active": False}, "Voice": {"active": False}, "Celebration": {"active": False}})
    over["children"][0].pop("sound", None)
    over["children"] += [
        outcome("Won", "🏆🚗🎉", SAY.say("won", "You win the race! Hooray! Well done!", base.PRAISE_LEAD), cheer=True),
        # A loss: no trophy, the car and "again" arrows, and a kind word.
        outcome("Lost", "🚗🔁", SAY.say("lost", "Oh, the green car was first this time. Good try! Tap Play again, and try again!"), cheer=False),
    ]
    return {
        "title": "Word Race",
        "objects": [
            camera(),
            track(),
            start_line(),
            finish_flag(),
            car("CarGreen", OPPONENT_X, 9, "green", "AICarController", 10, extra={"speed": OPPONENT_SPEED}),
            car("CarRed", START_X, 8, "red", "PlayerCarController", 14, tag_text="YOU"),
        ] + word_strip(entries) + [
            {"prefab": "keyboard"},
            start_panel(),
            over,
            {"name": "Help", "sound": {"clip": SAY.say("race_help", "Type the letters of the word to drive the red car!")}},
            {"prefab": "home_button"},
            base.say_again_button(["GameOverPanel/Won/Voice", "GameOverPanel/Lost/Voice", "StartPanel/Intro"]
                                  + ["Words/" + w for w, _ in entries] + ["Help"]),
            {"name": "GameManager", "scripts": {"GameManager10": {
                "aLetter": base.key_paths(),
                "borderBox": "CursorBox",
                "letterStep": STEP,
                "allWords": "Words",
                "homeButton": "HomeButton",
                "startPanel": "StartPanel",
                "carRed": "CarRed",
                "carGreen": "CarGreen",
                "winloseText": "GameOverPanel/Panel/Title",
                "timeToType": FIRST_DRIVE,
                "gameOverPanel": "GameOverPanel",
                "winShown": "GameOverPanel/Won",
                "loseShown": "GameOverPanel/Lost",
            }}},
        ],
    }


def load_words():
    with open(WORDS, encoding="utf-8") as f:
        entries = json.load(f)["race"]
    for w, _ in entries:
        if not (w.isascii() and w.isalpha() and w.isupper() and 1 <= len(w) <= 6):
            sys.exit("race: %r must be 1 to 6 capital letters" % w)
    return entries


def main():
    base.read_out_dir(__doc__.split("\n")[0])
    top = GROUND_Y + HILL_HEIGHT + 0.2
    drawings = {
        "car_red.svg": car_svg(RED, "#8d1b24", "#ffffff"),
        "car_green.svg": car_svg(GREEN, "#176b43", "#ffd23f"),
        "wheel.svg": wheel_svg(),
        "flag.svg": flag_svg(),
        "start_line.svg": start_line_svg(),
        "far_hills.svg": far_svg(),
        "track_flat.svg": track_svg(finish_x() + 100, HILL_LENGTH, top, False),
        "track_hill.svg": track_svg(hills_start(), HILL_LENGTH, top, True),
    }
    for name, text in drawings.items():
        with open(base.out_path(ART + name), "w", encoding="utf-8") as f:
            f.write(text)
    base.write("scenes/10_word_race.json", race_scene(load_words()))
    SAY.write()


if __name__ == "__main__":
    main()

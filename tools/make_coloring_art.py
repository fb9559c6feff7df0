#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the coloring book's pictures as SVG files in data/art/coloring/.

Each picture is drawn here as a stack of simple shapes, bottom first, the way one would
draw it on paper: a sky, then a house on it, then a door on the house. Every shape is a
region: one closed outline without holes, with its own id, written in stack order, so
a shape higher up covers the parts of those below it, fill and outline alike. The same
path gives the drawn region, its outline and its collider; the scene lists the regions
top first, so that where colliders overlap the point ray cast (which reports the
collider made first) finds the region that is seen there. Small dark details that are
not painted (eyes, smiles, whiskers) are paths whose id starts with "ink-", drawn last.

Every region must be big enough for a finger: a disk 40 px across (at the full view,
80 px to the world unit) must fit inside the part of it that stays visible, and each
region carries the center of the biggest such disk as its tap point (data-tap), which
the tests tap.

Needs Debian's python3-shapely (tools/setup.sh installs it). Run from anywhere:
    /usr/bin/python3 tools/make_coloring_art.py [--out DIR]
Running it again gives the same files.
"""
import argparse
import math
import os

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import polylabel, unary_union

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
W, H = 880, 760          # canvas in pixels at the full view (11 x 9.5 world units)
MIN_WIDTH = 40           # the narrowest a region may be, in pixels
INK = "#2b2d42"
STROKE = 6
FAULTS = []  # what a run found wrong with the drawings; any fault fails the run

# ---- shapes ------------------------------------------------------------------------


def circle(cx, cy, r):
    return Point(cx, cy).buffer(r, resolution=24)


def ellipse(cx, cy, rx, ry, rot=0):
    e = affinity.scale(Point(0, 0).buffer(1, resolution=24), rx, ry)
    return affinity.translate(affinity.rotate(e, rot, origin=(0, 0)), cx, cy)


def poly(*pts):
    return Polygon(pts)


def rect(x0, y0, x1, y1, r=0):
    b = box(x0, y0, x1, y1)
    return b.buffer(-r).buffer(r, resolution=16) if r else b


def regular(cx, cy, R, n, rot=-90):
    return Polygon([(cx + R * math.cos(math.radians(rot + 360 * i / n)), cy + R * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)])


def star(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180 * i / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return Polygon(pts)


def heart(cx, cy, size):
    pts = []
    for i in range(160):
        t = 2 * math.pi * i / 160
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32, cy - y * size / 32))
    return Polygon(pts)


def bezier(p0, p1, p2, p3, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t ** 2, t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def stroke(points, width, round_ends=True):
    """A band of the given width along a line: stems, tails, smiles."""
    return LineString(points).buffer(width / 2, resolution=16, cap_style=1 if round_ends else 2, join_style=1)


def union(*shapes):
    return unary_union(shapes)


def mirror(shape):
    return affinity.scale(shape, -1, 1, origin=(W / 2, 0))


# ---- turning a stack of shapes into regions ------------------------------------------


def regions_of(title, stack):
    """Each shape of the stack (bottom first) inside the canvas, with the part of it that
    stays visible under the shapes above: (id, shape, visible part)."""
    canvas = box(0, 0, W, H)
    out, above = [], None
    for rid, shape in reversed(stack):
        whole = shape.intersection(canvas).simplify(0.6)
        name = title + "/" + rid
        if not isinstance(whole, Polygon) or whole.interiors:
            FAULTS.append("region %s is not one outline without holes" % name)
        seen = whole if above is None else whole.difference(above)
        above = whole if above is None else above.union(whole)
        out.append((rid, whole, seen, name))
    out.reverse()
    return out


def tap_point(name, seen):
    """The middle of the biggest disk inside the visible part; it must hold a fingertip."""
    pieces = [p for p in getattr(seen, "geoms", [seen]) if isinstance(p, Polygon) and not p.is_empty]
    if not pieces:
        FAULTS.append("region %s is hidden under the shapes above it" % name)
        return Point(0, 0)
    biggest = max(pieces, key=lambda p: p.area)
    pt = polylabel(biggest, tolerance=0.5)
    if biggest.boundary.distance(pt) < MIN_WIDTH / 2:
        FAULTS.append("region %s is narrower than %d px everywhere" % (name, MIN_WIDTH))
    return pt


def path_data(geom):
    parts = []
    for p in getattr(geom, "geoms", [geom]):
        for ring in [p.exterior] + list(p.interiors):
            pts = list(ring.coords)[:-1]
            parts.append("M" + " L".join("%.1f %.1f" % (x, y) for x, y in pts) + " Z")
    return " ".join(parts)


def svg(title, stack, ink):
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
        "  <title>%s</title>" % title,
    ]
    for rid, whole, seen, name in regions_of(title, stack):
        pt = tap_point(name, seen)
        lines.append('  <path id="%s" data-tap="%.1f %.1f" fill="#ffffff" stroke="%s" stroke-width="%d" '
                     'stroke-linejoin="round" d="%s"/>' % (rid, pt.x, pt.y, INK, STROKE, path_data(whole)))
    for rid, geom in ink:
        # One outline per path: a detail of several pieces is numbered piece by piece.
        pieces = list(getattr(geom, "geoms", [geom]))
        for i, piece in enumerate(pieces):
            name = rid if len(pieces) == 1 else "%s-%d" % (rid, i + 1)
            if piece.interiors:
                FAULTS.append("detail %s/%s has a hole" % (title, name))
            lines.append('  <path id="ink-%s" fill="%s" stroke="%s" stroke-width="1" d="%s"/>' % (name, INK, INK, path_data(piece.simplify(0.3))))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# ---- the pictures -------------------------------------------------------------------


def house():
    grass_top = [(x, 585 + 14 * math.sin(x / 70)) for x in range(0, W + 1, 10)]
    stack = [
        ("sky", box(0, 0, W, H)),
        ("sun", circle(110, 105, 68)),
        ("cloud", union(circle(560, 115, 42), circle(612, 88, 55), circle(668, 112, 44), rect(540, 105, 690, 156, 24))),
        ("grass", Polygon(grass_top + [(W, H), (0, H)])),
        ("path", poly((305, H), (485, H), (432, 588), (358, 588))),
        ("chimney", rect(470, 170, 528, 300)),
        ("wall", rect(215, 330, 565, 592)),
        ("roof", poly((185, 345), (595, 345), (390, 165))),
        ("door", union(rect(350, 450, 440, 592), circle(395, 450, 45))),
        ("window-left", rect(248, 385, 328, 458, 6)),
        ("window-right", rect(462, 385, 542, 458, 6)),
        ("trunk", rect(688, 400, 746, 615)),
        ("treetop", union(circle(717, 325, 92), circle(655, 385, 62), circle(780, 385, 62))),
        ("flower-petals", union(*[circle(120 + 42 * math.cos(a * math.pi / 3), 655 + 42 * math.sin(a * math.pi / 3), 32) for a in range(6)], circle(120, 655, 40))),
        ("flower-middle", circle(120, 655, 26)),
        ("tulip", union(ellipse(585, 670, 40, 46), poly((545, 640), (560, 615), (585, 640), (610, 615), (625, 640)))),
    ]
    ink = [
        ("window-bars", union(rect(285, 385, 291, 458), rect(248, 418, 328, 424), rect(499, 385, 505, 458), rect(462, 418, 542, 424))),
        ("knob", circle(420, 525, 7)),
        ("sun-smile", stroke(bezier((82, 118), (95, 138), (125, 138), (138, 118)), 6)),
        ("sun-eyes", union(circle(90, 92, 7), circle(130, 92, 7))),
        ("stems", union(stroke([(120, 730), (120, 755)], 6), stroke([(585, 715), (585, 745)], 6))),
    ]
    return "House", stack, ink


def cat():
    stack = [
        ("wall", box(0, 0, W, H)),
        ("floor", box(0, 600, W, H)),
        ("rug", ellipse(440, 655, 330, 72)),
        ("yarn", circle(160, 585, 72)),
        ("tail", stroke(bezier((560, 560), (700, 560), (640, 360), (735, 330)), 50)),
        ("body", ellipse(440, 470, 152, 155)),
        ("belly", ellipse(440, 505, 82, 100)),
        ("paw-left", ellipse(382, 615, 52, 32)),
        ("paw-right", ellipse(498, 615, 52, 32)),
        ("ear-left", poly((318, 205), (338, 50), (440, 150))),
        ("ear-right", mirror(poly((318, 205), (338, 50), (440, 150)))),
        ("head", circle(440, 255, 132)),
        ("eye-left", ellipse(393, 232, 30, 36)),
        ("eye-right", ellipse(487, 232, 30, 36)),
    ]
    ink = [
        ("pupils", union(ellipse(397, 238, 11, 22), ellipse(483, 238, 11, 22))),
        ("nose", poly((424, 284), (456, 284), (440, 302))),
        ("mouth", union(stroke(bezier((440, 300), (440, 322), (415, 330), (405, 315)), 6), stroke(bezier((440, 300), (440, 322), (465, 330), (475, 315)), 6))),
        ("whiskers", union(*[stroke([(350 if s < 0 else 530, 290 + dy), (265 if s < 0 else 615, 278 + 2 * dy)], 5) for s in (-1, 1) for dy in (0, 18)])),
        ("yarn-lines", union(stroke(bezier((100, 560), (140, 530), (190, 540), (220, 575)), 6), stroke(bezier((110, 620), (150, 590), (200, 600), (225, 620)), 6),
                             stroke(bezier((225, 610), (300, 650), (320, 600), (330, 640)), 6))),
    ]
    return "Cat", stack, ink


def fish_bowl():
    bowl = circle(440, 370, 255).intersection(box(0, 150, W, 598))
    water = bowl.intersection(box(0, 225, W, H))
    stack = [
        ("wall", box(0, 0, W, H)),
        ("table", box(0, 615, W, H)),
        ("stand", rect(325, 585, 555, 640, 14)),
        ("air", bowl),
        ("water", water),
        ("stone-1", circle(338, 582, 46).intersection(water)),
        ("stone-2", circle(420, 592, 42).intersection(water)),
        ("stone-3", circle(505, 584, 46).intersection(water)),
        ("weed-left", stroke(bezier((300, 590), (270, 520), (320, 480), (290, 420)), 44).intersection(water)),
        ("weed-right", stroke(bezier((585, 590), (615, 520), (565, 470), (597, 410)), 44).intersection(water)),
        ("fish-tail", poly((505, 355), (600, 292), (592, 420))),
        ("fin", poly((360, 310), (480, 310), (390, 215))),
        ("fish", ellipse(415, 360, 112, 72)),
        ("stripe", ellipse(415, 360, 112, 72).intersection(box(428, 0, 478, H))),
        ("eye", circle(350, 345, 24)),
        ("bubble-1", circle(300, 300, 25)),
        ("bubble-2", circle(262, 255, 22).intersection(water)),
        ("rim", rect(288, 124, 592, 174, 18)),
    ]
    ink = [
        ("pupil", circle(345, 345, 9)),
        ("smile", stroke(bezier((318, 378), (330, 392), (348, 392), (358, 382)), 5)),
    ]
    return "Fish", stack, ink


def car():
    stack = [
        ("sky", box(0, 0, W, H)),
        ("sun", circle(760, 105, 70)),
        ("cloud", union(circle(170, 120, 45), circle(225, 95, 55), circle(285, 120, 42), rect(150, 112, 305, 160, 22))),
        ("road", box(0, 600, W, H)),
        ("dash-left", rect(60, 676, 220, 722, 10)),
        ("dash-right", rect(660, 676, 820, 722, 10)),
        ("cabin", poly((238, 402), (318, 250), (592, 250), (682, 402))),
        ("window-back", poly((292, 402), (350, 288), (434, 288), (434, 402))),
        ("window-front", poly((480, 402), (480, 288), (568, 288), (626, 402))),
        ("body", rect(135, 400, 745, 565, 42)),
        ("door", rect(448, 415, 596, 542, 12)),
        ("headlight", ellipse(712, 448, 25, 30)),
        ("taillight", rect(146, 425, 196, 478, 10)),
        ("wheel-back", circle(275, 565, 78)),
        ("wheel-front", circle(608, 565, 78)),
        ("hub-back", circle(275, 565, 30)),
        ("hub-front", circle(608, 565, 30)),
    ]
    ink = [("handle", rect(462, 440, 500, 452, 5))]
    return "Car", stack, ink


def flower():
    petals = [(("petal-%d" % (i + 1)), ellipse(440 + 100 * math.cos(math.radians(45 * i - 90)), 225 + 100 * math.sin(math.radians(45 * i - 90)), 62, 42, 45 * i - 90))
              for i in range(8)]
    stack = [
        ("sky", box(0, 0, W, H)),
        ("hill", Polygon([(x, 640 - 30 * math.cos(x / 140)) for x in range(0, W + 1, 10)] + [(W, H), (0, H)])),
        ("stem", stroke([(440, 540), (440, 300)], 46)),
        ("leaf-left", ellipse(362, 430, 78, 34, 30)),
        ("leaf-right", ellipse(518, 395, 78, 34, -30)),
        ("pot", poly((338, 560), (542, 560), (510, 735), (370, 735))),
        ("pot-rim", rect(312, 515, 568, 572, 12)),
    ] + petals + [("middle", circle(440, 225, 60))]
    ink = [
        ("smile", stroke(bezier((418, 238), (428, 255), (452, 255), (462, 238)), 6)),
        ("eyes", union(circle(422, 210, 7), circle(458, 210, 7))),
    ]
    return "Flower", stack, ink


def butterfly():
    wing_top = ellipse(285, 250, 175, 128, 25)
    wing_bottom = ellipse(315, 500, 128, 102, -25)
    stack = [
        ("sky", box(0, 0, W, H)),
        ("sun", circle(95, 90, 62)),
        ("grass", Polygon([(x, 690 + 18 * math.sin(x / 55)) for x in range(0, W + 1, 10)] + [(W, H), (0, H)])),
        ("wing-top-left", wing_top),
        ("wing-top-right", mirror(wing_top)),
        ("wing-bottom-left", wing_bottom),
        ("wing-bottom-right", mirror(wing_bottom)),
        ("spot-top-left", circle(255, 245, 52)),
        ("spot-top-right", mirror(circle(255, 245, 52))),
        ("spot-bottom-left", circle(305, 505, 40)),
        ("spot-bottom-right", mirror(circle(305, 505, 40))),
        ("body", ellipse(440, 400, 30, 190)),
        ("head", circle(440, 185, 48)),
        ("knob-left", circle(368, 62, 24)),
        ("knob-right", circle(512, 62, 24)),
    ]
    ink = [
        ("antennae", union(stroke(bezier((425, 145), (410, 105), (390, 80), (375, 72)), 6), stroke(bezier((455, 145), (470, 105), (490, 80), (505, 72)), 6))),
        ("eyes", union(circle(425, 178, 7), circle(455, 178, 7))),
        ("smile", stroke(bezier((424, 198), (432, 210), (448, 210), (456, 198)), 5)),
    ]
    return "Butterfly", stack, ink


def rocket():
    body = union(rect(372, 215, 508, 560, 20))
    stack = [
        ("space", box(0, 0, W, H)),
        ("moon", circle(125, 125, 80)),
        ("ring-back", ellipse(735, 600, 175, 60, -15)),
        ("planet", circle(735, 600, 95)),
        ("ring-front", ellipse(735, 600, 175, 60, -15).difference(ellipse(735, 600, 92, 14, -15)).intersection(
            affinity.rotate(box(0, 600, W, H), -15, origin=(735, 600)))),
        ("star-1", star(680, 110, 56, 28)),
        ("star-2", star(120, 450, 56, 28)),
        ("star-3", star(250, 660, 50, 25)),
        ("flame-outer", union(ellipse(440, 650, 62, 90), poly((378, 620), (502, 620), (440, 565)))),
        ("flame-inner", ellipse(440, 640, 30, 52)),
        ("nozzle", poly((392, 552), (488, 552), (505, 605), (375, 605))),
        ("fin-left", poly((380, 425), (282, 585), (380, 562))),
        ("fin-right", mirror(poly((380, 425), (282, 585), (380, 562)))),
        ("body", body),
        ("nose", union(poly((372, 232), (508, 232), (440, 78)))),
        ("stripe", box(372, 440, 508, 488)),
        ("window", circle(440, 330, 50)),
    ]
    ink = [
        ("craters", union(circle(100, 100, 14), circle(150, 150, 10), circle(95, 160, 8))),
        ("shine", stroke(bezier((415, 318), (418, 302), (428, 296), (440, 295)), 7)),
    ]
    return "Rocket", stack, ink


def dinosaur():
    stack = [
        ("sky", box(0, 0, W, H)),
        ("sun", circle(110, 100, 65)),
        ("cloud", union(circle(400, 95, 42), circle(450, 72, 50), circle(505, 98, 40), rect(380, 90, 520, 138, 22))),
        ("ground", Polygon([(x, 650 + 14 * math.sin(x / 90)) for x in range(0, W + 1, 10)] + [(W, H), (0, H)])),
        ("leg-back-far", rect(258, 520, 318, 672, 22)),
        ("leg-front-far", rect(512, 520, 572, 672, 22)),
        ("tail", Polygon(bezier((310, 420), (200, 430), (120, 560), (30, 585)) + bezier((30, 585), (140, 600), (230, 570), (310, 560)))),
        ("neck", stroke(bezier((560, 470), (640, 420), (640, 300), (690, 210)), 76)),
        ("body", ellipse(430, 480, 200, 118)),
        ("head", ellipse(710, 190, 78, 52, -10)),
        ("leg-back", rect(318, 540, 380, 690, 22)),
        ("leg-front", rect(455, 540, 517, 690, 22)),
        ("spot-1", circle(370, 430, 30)),
        ("spot-2", circle(450, 400, 26)),
        ("spot-3", circle(520, 450, 28)),
    ]
    ink = [
        ("eye", circle(725, 172, 10)),
        ("smile", stroke(bezier((705, 210), (725, 225), (755, 220), (770, 200)), 6)),
        ("nostril", circle(768, 180, 5)),
    ]
    return "Dinosaur", stack, ink


def teddy():
    ear = circle(298, 138, 72)
    stack = [
        ("wall", box(0, 0, W, H)),
        ("floor", box(0, 640, W, H)),
        ("ear-left", ear),
        ("ear-right", mirror(ear)),
        ("inner-ear-left", circle(290, 130, 26)),
        ("inner-ear-right", mirror(circle(290, 130, 26))),
        ("arm-left", ellipse(292, 470, 52, 98, 32)),
        ("arm-right", mirror(ellipse(292, 470, 52, 98, 32))),
        ("body", ellipse(440, 525, 160, 168)),
        ("belly", ellipse(440, 555, 92, 100)),
        ("leg-left", ellipse(335, 665, 84, 62)),
        ("leg-right", mirror(ellipse(335, 665, 84, 62))),
        ("pad-left", ellipse(335, 675, 44, 34)),
        ("pad-right", mirror(ellipse(335, 675, 44, 34))),
        ("head", circle(440, 255, 142)),
        ("muzzle", ellipse(440, 305, 72, 54)),
        ("bow-left", poly((355, 365), (355, 445), (440, 405))),
        ("bow-right", mirror(poly((355, 365), (355, 445), (440, 405)))),
        ("knot", circle(440, 405, 25)),
    ]
    ink = [
        ("eyes", union(circle(395, 225, 13), circle(485, 225, 13))),
        ("nose", ellipse(440, 285, 22, 15)),
        ("mouth", union(stroke(bezier((440, 298), (440, 322), (418, 332), (408, 318)), 6), stroke(bezier((440, 298), (440, 322), (462, 332), (472, 318)), 6))),
    ]
    return "Teddy", stack, ink


def sailboat():
    waves = [(x, 560 + 16 * math.sin(x / 45)) for x in range(0, W + 1, 10)]
    stack = [
        ("sky", box(0, 0, W, H)),
        ("sun", circle(760, 110, 70)),
        ("cloud", union(circle(150, 115, 42), circle(205, 90, 52), circle(262, 115, 40), rect(130, 108, 282, 155, 22))),
        ("island", ellipse(120, 565, 155, 62)),
        ("trunk", stroke(bezier((128, 548), (122, 510), (108, 470), (112, 428)), 42)),
        ("palm", union(circle(112, 425, 30), *[ellipse(112 + 58 * math.cos(math.radians(a)), 425 + 58 * math.sin(math.radians(a)), 62, 19, a)
                                                for a in (-165, -125, -90, -55, -15)])),
        ("sea", Polygon(waves + [(W, H), (0, H)])),
        ("sail-big", poly((441, 125), (441, 500), (680, 500))),
        ("sail-small", poly((424, 170), (424, 500), (270, 500))),
        ("hull", poly((230, 515), (720, 515), (640, 640), (300, 640))),
        ("hull-stripe", poly((230, 515), (720, 515), (691.2, 560), (255.2, 560))),
        ("flag", poly((441, 40), (548, 76), (441, 112))),
        ("fish", union(ellipse(640, 690, 50, 28), poly((680, 690), (720, 665), (720, 715)))),
    ]
    ink = [
        ("mast", rect(424, 36, 441, 516)),
        ("fish-eye", circle(615, 684, 6)),
    ]
    return "Sailboat", stack, ink


PICTURES = [("house", house), ("cat", cat), ("fish", fish_bowl), ("car", car), ("flower", flower), ("butterfly", butterfly),
            ("rocket", rocket), ("dinosaur", dinosaur), ("teddy", teddy), ("sailboat", sailboat)]

# ---- the named shapes of level 0 ----------------------------------------------------

CX, CY = W / 2, H / 2 + 20


def split(shape, cuts):
    """The shape cut by half-planes into pieces, each named: cuts is [(name, polygon)]."""
    return [(name, shape.intersection(piece)) for name, piece in cuts]


def sectors(n, R, rot=-90):
    """n pie slices around the center, wide enough to cover the shapes below."""
    out = []
    for i in range(n):
        a0 = math.radians(rot + 360 * i / n)
        a1 = math.radians(rot + 360 * (i + 1) / n)
        pts = [(CX, CY)] + [(CX + R * math.cos(a0 + (a1 - a0) * k / 8), CY + R * math.sin(a0 + (a1 - a0) * k / 8)) for k in range(9)]
        out.append(Polygon(pts))
    return out


def circle_shape():
    outer, inner = circle(CX, CY, 300), circle(CX, CY, 135)
    ring = outer.difference(inner)
    parts = split(ring, [("ring-%d" % (i + 1), s) for i, s in enumerate(sectors(4, 600, -45))])
    return "Circle", parts + [("middle", inner)]


def square_shape():
    sq = rect(CX - 290, CY - 290, CX + 290, CY + 290)
    return "Square", split(sq, [("top-left", box(0, 0, CX, CY)), ("top-right", box(CX, 0, W, CY)),
                                ("bottom-left", box(0, CY, CX, H)), ("bottom-right", box(CX, CY, W, H))])


def triangle_shape():
    R = 345
    a, b, c = [(CX + R * math.cos(math.radians(-90 + 120 * i)), CY + 50 + R * math.sin(math.radians(-90 + 120 * i))) for i in range(3)]
    mid = lambda p, q: ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)  # noqa: E731
    ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
    return "Triangle", [("top", poly(a, ab, ca)), ("right", poly(ab, b, bc)), ("left", poly(ca, bc, c)), ("middle", poly(ab, bc, ca))]


def rectangle_shape():
    r = rect(CX - 360, CY - 210, CX + 360, CY + 210)
    return "Rectangle", split(r, [("left", box(0, 0, CX - 120, H)), ("middle", box(CX - 120, 0, CX + 120, H)), ("right", box(CX + 120, 0, W, H))])


def star_shape():
    R, r = 330, 160
    s = star(CX, CY + 15, R, r)
    middle = regular(CX, CY + 15, r, 5, -90 + 36)
    points = s.difference(middle)
    return "Star", [("point-%d" % (i + 1), p) for i, p in enumerate(sorted(points.geoms, key=lambda g: math.atan2(g.centroid.y - CY, g.centroid.x - CX)))] + [("middle", middle)]


def heart_shape():
    outer = heart(CX, CY + 10, 660)
    inner = heart(CX, CY - 5, 300)
    ring = outer.difference(inner)
    return "Heart", split(ring, [("left", box(0, 0, CX, H)), ("right", box(CX, 0, W, H))]) + [("middle", inner)]


def oval_shape():
    outer, inner = ellipse(CX, CY, 360, 240), ellipse(CX, CY, 170, 110)
    ring = outer.difference(inner)
    return "Oval", split(ring, [("top", box(0, 0, W, CY)), ("bottom", box(0, CY, W, H))]) + [("middle", inner)]


def diamond_shape():
    d = poly((CX, CY - 335), (CX + 240, CY), (CX, CY + 335), (CX - 240, CY))
    return "Diamond", split(d, [("top-left", box(0, 0, CX, CY)), ("top-right", box(CX, 0, W, CY)),
                                ("bottom-left", box(0, CY, CX, H)), ("bottom-right", box(CX, CY, W, H))])


def pentagon_shape():
    outer, inner = regular(CX, CY + 15, 330, 5), regular(CX, CY + 15, 150, 5)
    ring = outer.difference(inner)
    return "Pentagon", split(ring, [("side-%d" % (i + 1), s) for i, s in enumerate(sectors(5, 700, -90 - 36))]) + [("middle", inner)]


def hexagon_shape():
    h = regular(CX, CY, 320, 6, 0)
    return "Hexagon", split(h, [("slice-%d" % (i + 1), s) for i, s in enumerate(sectors(6, 700, 0))])


SHAPES = [circle_shape, square_shape, triangle_shape, rectangle_shape, star_shape, heart_shape, oval_shape,
          diamond_shape, pentagon_shape, hexagon_shape]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "art", "coloring"), help="folder to write the pictures to")
    out = ap.parse_args().out
    os.makedirs(os.path.join(out, "shapes"), exist_ok=True)
    for name, draw in PICTURES:
        title, stack, ink = draw()
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(title, stack, ink))
    for draw in SHAPES:
        title, parts = draw()
        # A shape has no background: its pieces stand on the page by themselves.
        stack = [(rid, geom) for rid, geom in parts]
        with open(os.path.join(out, "shapes", title.lower() + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(title, stack, []))
    if FAULTS:
        raise SystemExit("\n".join(FAULTS))


if __name__ == "__main__":
    main()

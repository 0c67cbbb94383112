"""Heads: the skull, the face painted on it, hair and hats."""
import math

import numpy as np
from kit import arc, at, circle, mix, shade, star
from kit.space import unit

CENTRE, RADII = np.array([0, 1.395, .005]), np.array([.168, .175, .158])
HEAD = at(*CENTRE)
#: Above 2 the ellipsoid fills out towards a box, which gives cheeks and a jaw.
FULLNESS = 2.45
DARK = "2B2024"


def skull(around, down, grow=0):
    """The point at degrees round from the nose and down from the crown."""
    a, d = math.radians(around), math.radians(down)
    direction = np.array([math.sin(a) * math.sin(d), math.cos(d), math.cos(a) * math.sin(d)])
    return CENTRE + direction / np.linalg.norm(direction, FULLNESS) * (RADII + grow)


def on_face(x, y, lift=0):
    depth = max(1 - abs(x / RADII[0]) ** FULLNESS - abs(y / RADII[1]) ** FULLNESS, 0) ** (1 / FULLNESS)
    return CENTRE + (x, y, depth * RADII[2] + lift)


def _paint_triangles(mesh, triangles, colour, layer):
    for corners in triangles:
        points = np.array([on_face(x, y, .0006 + .0011 * layer) for x, y in corners])
        if np.cross(points[1] - points[0], points[2] - points[0])[2] < 0:
            points = points[::-1]
        mesh.triangles(at(), points, colour, unit(points - CENTRE))


def paint(mesh, outline, colour, layer=1):
    middle = np.mean(outline, 0)
    _paint_triangles(mesh, [(middle, a, b) for a, b in zip(outline, outline[1:] + outline[:1])], colour, layer)


def stroke(mesh, path, width, colour, layer=1, taper=.55):
    path = np.array(path)
    across = unit(np.gradient(path, axis=0))[:, ::-1] * (-1, 1) * width / 2
    across[[0, -1]] *= taper
    left, right = path + across, path - across
    for i in range(len(path) - 1):
        _paint_triangles(mesh, [(left[i], right[i], right[i + 1]), (left[i], right[i + 1], left[i + 1])], colour, layer)


def head(figure, skin, brows, grin=False, lashes=False, sleepy=False, sly=False, nose=None):
    arounds = np.arange(16) * 22.5
    figure.head.loft(at(), [[skull(a, d) for a in arounds] for d in (180, 158, 138, 120, 103, 86, 68, 48, 25, 0)], skin)
    face, blush = figure.face, mix(skin, "tomato", .22)
    face.ball(at(*on_face(0, -.036, -.002), scale=(1.15, .9, 1)), .029
              if nose else .019, nose or mix(skin, "brick", .22), 8, 4)
    for side in (-1, 1):
        x = side * .064
        figure.head.ball(HEAD @ at(side * .168, -.02, 0, yaw=side * -20, scale=(.6, 1, .75)), .038, skin, 6, 4)
        paint(face, circle(side * .099, -.052, .024, 8, .7), blush)
        paint(face, circle(x, 0, .026, 12, 1.15), "white", 2)
        paint(face, circle(x - side * .003, -.001, .0185, 10, 1.24), DARK, 3)
        paint(face, circle(x - side * .003 - .006, .009, .006, 6), "white", 4)
        if sleepy:
            paint(face, arc(x, .002, .028, 0, 180, 6, 1.15), shade(skin, .72), 5)
        else:
            stroke(face, arc(x, 0, .026, 90 - side * 80, 90 + side * 65, 5, 1.15), .007 if lashes else .004, DARK, 4)
        if lashes:
            stroke(face, [(x + side * .021, .014), (x + side * .037, .022)], .011, DARK, 4)
        tilt = side * (18 if sly else -6)
        stroke(face, arc(x + tilt * .0007, .016, .042, 55 + tilt, 125 + tilt, 3), .009 if lashes else .014, brows, 2)
    if grin:
        upper_lip = [(.024, -.0735), (0, -.076), (-.024, -.0735)]
        paint(face, arc(0, -.066, .045, 180, 360, 8, 1) + upper_lip, "6E1F2A", 3)
        stroke(face, [(-.037, -.073), (-.022, -.079), (0, -.0815), (.022, -.079), (.037, -.073)], .009, "white", 4)
        paint(face, circle(0, -.101, .017, 6, .45), "F47C7C", 4)
    else:
        lean = 14 if sly or sleepy else 0
        stroke(face, arc(0, -.042, .052, 220 + lean, 320 + lean, 6), .011, "B02E45" if lashes else "5E2226", 3)


def shell(mesh, edge, colour, grow, sides=20, rows=4, volume=0):
    """Covers the skull down to `edge`: degrees from the crown, evenly round from the nose and back to it."""
    arounds = np.arange(sides) * 360 / sides
    downs = np.interp(arounds, np.linspace(0, 360, len(edge) + 1), [*edge, edge[0]])
    rings = [[skull(a, d + 1, -.006) for a, d in zip(arounds, downs)]]
    for share in np.linspace(1, 0, rows + 1):
        rings.append([skull(a, d * share, grow + volume * (1 - share ** 2)) for a, d in zip(arounds, downs)])
    mesh.loft(at(), rings, colour, crease=60)


def tuft(mesh, around, down, size, colour, scale=1, roll=0, grow=.012):
    mesh.ball(at(*skull(around, down, grow), yaw=around, roll=roll, scale=scale), size, colour, 7, 4)


SHORT = (52, 54, 64, 98, 84, 116, 128, 132, 128, 116, 84, 98, 64, 54)


def cropped(mesh, colour):
    shell(mesh, SHORT, colour, .011, 28, volume=.008)


def quiff(mesh, colour):
    shell(mesh, SHORT, colour, .013, 28, 3, .014)
    for around, down, size in ((-38, 44, .052), (-4, 39, .064), (34, 42, .056)):
        tuft(mesh, around, down, size, colour, (1.25, .75, 1), 24)


def curls(mesh, colour):
    shell(mesh, (52, 62, 100, 122, 128, 122, 100, 62), colour, .025, 12, 3, .035)
    for around, down in ((0, 40), (48, 50), (-48, 50), (88, 72), (-88, 72), (85, 32), (-85, 32), (140, 65), (-140, 65),
                         (180, 25)):
        tuft(mesh, around, down, .076, colour, grow=.022)


def fringe(mesh, colour):
    """What baldness or a hat leaves of short hair."""
    arounds = np.linspace(68, 292, 11)
    lows = (97, 84, 112, 126, 130, 130, 130, 126, 112, 84, 97)
    rings = [[skull(a, low + 1, -.006), skull(a, low - 3, .014), skull(a, 82, .022), skull(a, 66, .012),
              skull(a, 58, -.006)]
             for a, low in zip(arounds, lows)]
    ends = [[skull(a, 78, -.006)] * 5 for a in (60, 300)]
    mesh.loft(at(), np.array([ends[0], *rings, ends[1]])[:, ::-1], colour, crease=70)


def parted(mesh, colour):
    shell(mesh, (50, 38, 62, 90, 96, 120, 130, 132, 130, 120, 96, 92, 72, 62), colour, .016, 28, volume=.016)


def bun(mesh, colour):
    parted(mesh, colour)
    mesh.ball(at(*skull(180, 28, .065)), .075, colour, 10, 5)


def ponytail(mesh, colour):
    parted(mesh, colour)
    tail = at(*skull(180, 62, .04), pitch=203)
    mesh.lathe(tail, [(0, -.05), (.045, -.025, colour), (.066, .05, colour), (.058, .14, colour), (.03, .23, colour),
                      (0, .28, colour)], 8)


def bob(mesh, colour, length=.17):
    shell(mesh, (62, 56, 70, 100, 100, 100, 100, 100, 100, 100, 100, 100, 74, 66), colour, .02, 28, 3, .016)
    rings = []
    for a in np.linspace(62, 298, 11):
        top, wide = skull(a, 55, .026), skull(a, 88, .044)
        inner = skull(a, 90, -.045)
        rings.append([top, wide, wide - (0, length * .75, 0), (wide * 2 + inner) / 3 - (0, length, 0),
                      inner - (0, length * .85, 0), inner])
    ends = [[np.mean(ring, 0)] * 6 for ring in (rings[0], rings[-1])]
    mesh.loft(at(), [ends[0], *rings, ends[1]], colour, crease=70)


def long_hair(mesh, colour):
    bob(mesh, colour, .24)


def cap(mesh, colour, peak=None):
    shell(mesh, (58, 64, 74, 82, 84, 82, 74, 64), colour, .028, 16, 3, .016)
    mesh.ball(HEAD @ at(0, .098, .16, pitch=6, scale=(1, .11, .95)), .135, peak or colour, 10, 4)
    mesh.ball(HEAD @ at(0, .148, .148, pitch=-42, scale=(1, 1, .3)), .028, "white", 6, 3)


def beanie(mesh, colour, bobble=None):
    worn, cuff = HEAD @ at(0, .068, -.008, pitch=-14), shade(colour, .7)
    mesh.lathe(worn, [(.14, 0), (.19, 0, cuff), (.188, .052, cuff), (.174, .056, cuff), (.155, .11, colour),
                      (.095, .16, colour), (0, .178, colour)], 14)
    if bobble:
        mesh.ball(worn @ at(y=.195), .04, bobble, 7, 4)


def peaked_cap(mesh, colour):
    worn = HEAD @ at(0, .085, 0, pitch=-7)
    mesh.lathe(worn, [(.14, 0), (.178, 0, "ink"), (.178, .04, "ink"), (.21, .095, colour), (.18, .12, colour),
                      (0, .135, colour)], 14)
    mesh.ball(worn @ at(0, .005, .14, pitch=14, scale=(1, .1, .8)), .135, "ink", 10, 4)
    mesh.prism(worn @ at(0, .06, .195, pitch=20), star(0, 0, .032, .016), .01, "lemon", back=False)


def straw_hat(mesh, colour):
    mesh.lathe(HEAD @ at(0, .09, -.005, pitch=-10), [
        (.14, 0), (.27, -.005, colour), (.27, .006, colour), (.172, .015, colour), (.168, .05, "tomato"),
        (.145, .125, colour), (0, .14, colour)], 14)


def glasses(mesh, colour):
    for side in (-1, 1):
        lens = HEAD @ at(side * .064, 0, .165, yaw=side * 10, pitch=90)
        mesh.lathe(lens, [(.047, -.006), (.046, .003, colour), (.039, .003, colour)], 12)
        mesh.rod(HEAD, (side * .108, .008, .156), (side * .158, .012, .1), .005, colour, 3)
        mesh.rod(HEAD, (side * .158, .012, .1), (side * .176, .012, 0), .005, colour, 3)
    mesh.rod(HEAD, (-.022, .008, .172), (.022, .008, .172), .005, colour, 3)


def moustache(mesh, colour):
    for side in (-1, 1):
        mesh.ball(at(*on_face(side * .03, -.061, .005), roll=side * -12, yaw=side * 12, scale=(1, .4, .4)), .037,
                  colour, 6, 4)


def beard(mesh, colour):
    rings = [[skull(a, top, -.004), skull(a, top + 4, .012), skull(a, top + 20, .022), skull(a, 158, .02),
              skull(a, 170, -.01)]
             for a, top in zip(np.linspace(-80, 80, 9), (92, 112, 124, 129, 130, 129, 124, 112, 92))]
    mesh.loft(at(), rings, colour, crease=70)


def eye_mask(face):
    for side in (-1, 1):
        paint(face, circle(side * .062, .002, .062, 12, .68), "ink", 1.6)


def earrings(mesh, colour):
    for side in (-1, 1):
        mesh.ball(HEAD @ at(side * .176, -.066, .005), .015, colour, 5, 3)

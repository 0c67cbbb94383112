"""Town houses. Each stands with the middle of its front on the placement and faces +z."""
import random

from kit import arc, at, mix, rectangle, shade

from .motifs import disc, stamp
from .scenery import awning, cuts

GROUND_FLOOR, STOREY, DEPTH = 3.4, 2.7, 10
PASSAGE_WIDTH, PASSAGE_DEPTH = 2.2, 5
PANE = "5A8DB8"


def window(mesh, glow, place, shutters, detailed):
    lit = random.random() < .5
    mesh.flat(place @ at(z=.03), rectangle(0, .75, 1.06, 1.6), "white")
    for x in (-.235, .235):
        (glow if lit else mesh).flat(place @ at(z=.06), rectangle(x, .75, .41, 1.42), PANE)
    if shutters:
        mesh.flat(place @ at(z=.015), rectangle(0, .75, 1.7, 1.5), shutters)
    if not detailed:
        return
    mesh.flat(place @ at(z=.08), rectangle(0, 1.05, .9, .05), "white")
    mesh.box(place @ at(0, -.14, .08), (1.26, .1, .2), "white", skip="-z")
    if random.random() < .35:
        mesh.box(place @ at(0, -.04, .16), (.96, .16, .16), "cocoa", skip="-z -y +y")
        tops = [(.5 - i / 8, .18 + .14 * (i % 2)) for i in range(9)]
        mesh.flat(place @ at(z=.25), [(-.5, .08), (.5, .08)] + tops, random.choice(("pink", "tomato", "leaf")))


def windows(mesh, glow, place, width, storeys, shutters=None, detailed=False):
    count = max(1, int(width / 1.9))
    for storey in range(storeys):
        for i in range(count):
            window(mesh, glow, place @ at((i + .5) * width / count - width / 2, GROUND_FLOOR + .65 + storey * STOREY),
                   shutters, detailed)


def door(mesh, place, colour):
    for layer, (radius, paint) in enumerate(((.68, "white"), (.55, colour))):
        mesh.flat(place @ at(z=.03 + layer * .03), [(-radius, 0), (radius, 0)] + arc(0, 1.9, radius, 0, 180, 5), paint)
    mesh.flat(place @ at(z=.09), arc(0, 1.9, .4, 0, 180, 4), PANE).flat(place @ at(z=.09), rectangle(.38, 1, .07, .2),
                                                                        "gold")


def shop(mesh, glow, place, width, accent, motif):
    pane = width - 2.6
    mesh.box(place @ at(.85, .5), (pane + .24, 2.1, .12), accent, skip="-z")
    for side in (-1, 1):
        glow.flat(place @ at(.85, 0, .09), rectangle(side * pane / 4, 1.55, pane / 2 - .08, 1.86), PANE)
    stamp(mesh, place @ at(.85, 1.45, .1), disc("cream", 14) + motif, .85, .015)
    awning(mesh, place @ at(.85, 3.1), pane + .5, .9, (accent, "white"), .6)
    door(mesh, place @ at(1 - width / 2), accent)


def passage(mesh, place, width, colour):
    """An archway that people come out of. It runs deep and dark, which hides where they appear."""
    half = PASSAGE_WIDTH / 2
    curve = arc(0, 2.2, half, 0, 180, 6, .7)
    mesh.flat(place, [(-width / 2, 0), (-half, 0), *curve[::-1], (half, 0), (width / 2, 0), (width / 2, GROUND_FLOOR),
                      (-width / 2, GROUND_FLOOR)], colour)
    mesh.flat(place @ at(z=.03),
              [(half, 0), *curve, (-half, 0), (-half - .2, 0), *arc(0, 2.2, half + .2, 180, 0, 6, .75),
                                  (half + .2, 0)], "white")
    section = [(half, 0), *curve, (-half, 0)]
    start = mesh.triangle_count
    for (x0, y0), (x1, y1) in zip(section, section[1:] + section[:1]):
        for near, far in ((0, -1.5), (-1.5, -3), (-3, -PASSAGE_DEPTH)):
            quad = [(x0, y0, near), (x1, y1, near), (x1, y1, far), (x0, y0, far)]
            mesh.face(place, quad, shade(colour if y0 + y1 else "E3DCD2", .65), (-x0 - x1, 3 - y0 - y1, 0))
    mesh.flat(place @ at(z=-PASSAGE_DEPTH), section, colour)
    inward = (place[:3, 3] - mesh.positions[start:]) @ place[:3, 2]
    mesh.colours[start:] *= .5 ** inward[..., None]


def roof(mesh, place, width, colour, tiles, style):
    if style == "gable":
        rise = width * .36
        mesh.prism(place @ at(z=-DEPTH / 2), [(-width / 2, 0), (width / 2, 0), (0, rise)], DEPTH, colour, back=False)
        eaves = [(-width / 2, 0), (0, rise - .1), (width / 2, 0), (width / 2, .25), (0, rise + .3),
                 (-width / 2, .25)]
        mesh.prism(place @ at(z=.3 - DEPTH / 2), eaves, DEPTH, "white", rim=tiles, back=False)
        stamp(mesh, place @ at(y=rise * .35), disc("white") + [(arc(0, 0, .45, 0, 324, 9), PANE)], .7, .03)
        return
    mesh.box(place @ at(0, -.15, .1), (width, .3, .5), "white", skip="-z")
    if style == "pitched":
        mesh.prism(place @ at(0, .15, 0, yaw=90), [(.3, 0), (-2.2, 2.3), (-DEPTH + 2.2, 2.3), (-DEPTH, 0)], width,
                   colour, rim=tiles)
        mesh.box(place @ at(width * .25, 1.4, -2), (.7, 1.7, .6), "brick", skip="-y")
    else:
        mesh.box(place @ at(0, .15, -.1), (width * .5, .6, .3), colour, skip="-y", top="white")


def house(mesh, glow, place, width, storeys, colour, accent, style="pitched", street_level="door", detailed=True):
    """`street_level` is "door", "passage" or the motif of a shop."""
    height, base = GROUND_FLOOR + storeys * STOREY, mix(colour, "cream", .45)
    xs = cuts(-width / 2, width / 2, 3)
    mesh.grid(place, xs, (GROUND_FLOOR, GROUND_FLOOR + .8, height - .8, height), colour)
    mesh.box(place @ at(z=-DEPTH / 2), (width, height, DEPTH), shade(colour, .92), skip="-y +y +z -z")
    mesh.box(place @ at(0, GROUND_FLOOR - .1, .04), (width, .2, .16), "white", skip="-z")
    windows(mesh, glow, place, width, storeys, accent if style == "pitched" else None, detailed)
    roof(mesh, place @ at(y=height), width, colour, random.choice(("brick", "slate", "B5533C")), style)
    if street_level == "passage":
        passage(mesh, place, width, base)
        return
    mesh.grid(place, xs, (0, .5), shade(base, .7)).grid(place, xs, (.5, 2, GROUND_FLOOR), base)
    if street_level != "door":
        shop(mesh, glow, place, width, accent, street_level)
        return
    door(mesh, place, accent)
    for side in (-1, 1):
        window(mesh, glow, place @ at(side * width * .3, 1), None, detailed)

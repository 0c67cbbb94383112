"""Bodies and what they wear."""
import itertools
import math

import numpy as np
from kit import at, shade
from kit.space import unit

from .figure import limb, rigid
from .skeleton import REST, SIDES

HEIGHTS = (.74, .81, .88, .95, 1.02, 1.09, 1.15, 1.19, 1.21)
#: Half widths and half depths at those heights, how far the belly leads, and the thickness of the limbs.
BUILDS = {
    "slim": ((.162, .154, .136, .132, .144, .155, .152, .115, .05),
             (.108, .105, .095, .098, .112, .108, .085, .066, .048), .0, .92),
    "average": ((.168, .164, .158, .158, .163, .17, .166, .125, .055),
                (.114, .113, .11, .112, .116, .112, .092, .07, .052), .004, 1.03),
    "stout": ((.182, .196, .2, .194, .184, .178, .17, .13, .06), (.13, .152, .162, .156, .14, .122, .098, .075, .055),
              .028, 1.14),
}


def ring(x, y, z, wide, deep, sides):
    return [(x + wide * math.sin(a), y, z + deep * math.cos(a)) for a in np.arange(sides) * math.tau / sides]


class Body:
    """`top` is one colour or a list of one for each band from the hem up."""

    def __init__(self, figure, build, skin, top):
        self.figure, self.skin = figure, skin
        self.widths, self.depths, self.belly, self.girth = BUILDS[build]
        rings = [ring(0, .745, 0, .1, .07, 14)] + [ring(0, y, *self._section(y), 14) for y in HEIGHTS]
        figure.trunk.loft(at(), rings, [top[0], *top] if isinstance(top, list) else top)
        figure.trunk.lathe(at(y=1.19), [(.054, 0), (.052, .07, skin)], 8)

    def _section(self, y):
        flare = max(HEIGHTS[0] - y, 0) * .2
        return (np.interp(y, (.7, .88, 1.12), (0, self.belly, 0)),
                np.interp(y, HEIGHTS, self.widths) + flare, np.interp(y, HEIGHTS, self.depths) + flare)

    def surface(self, around, y, lift=0):
        lead, wide, deep = self._section(y)
        a = math.radians(around)
        return np.array([(wide + lift) * math.sin(a), y + lift * (y > 1.14), lead + (deep + lift) * math.cos(a)])

    def patch(self, rows, colour, lift=.004, columns=2):
        """Cloth lying on the trunk. Rows, lowest first, are (height, from, to) in degrees round from the front."""
        ys, starts, ends = np.transpose(rows)
        cuts = sorted({*ys, *(y for y in HEIGHTS if ys[0] < y < ys[-1])})
        grid = np.array([[self.surface(a, y, lift)
                          for a in np.linspace(np.interp(y, ys, starts), np.interp(y, ys, ends), columns + 1)]
                         for y in cuts])
        quads = np.stack([grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[:-1, :-1], grid[1:, 1:], grid[1:, :-1]], 2)
        axis = np.stack([0 * quads[..., 0], np.minimum(quads[..., 1], 1.1), 0 * quads[..., 0]], -1)
        self.figure.trunk.triangles(at(), quads, colour, unit(quads - axis))

    def arms(self, sleeve, long=False, cuff=None, hands=None):
        for name, side in SIDES.items():
            bare = sleeve if long else self.skin
            rows = [(.72, .03, None), (.765, .035, self.skin), (.766, .043 if long else .035, bare),
                    (.795, .044 if long else .038, cuff or bare),
                    (.88, .047 if long else .043, bare), (.94, .049 if long else .044, bare),
                    (.995, .052 if long else .045, bare),
                    (.996, .056, sleeve), (1.11, .06, sleeve), (1.16, .048, sleeve), (1.182, 0, sleeve)]
            del rows[6 if long else 2]
            rings = [ring(side * (.18 + (1.13 - y) * .2375 - max(y - 1.11, 0) * .3), y, 0, r * self.girth,
                          r * self.girth, 8) for y, r, _ in rows]
            self.figure.part(limb(f"{name}UpperArm", f"{name}LowerArm",
                                  f"{name}Hand")).loft(at(), rings, [row[2] for row in rows[1:]])
            hand, wrist = self.figure.part(rigid(f"{name}Hand")), at(*REST[f"{name}Hand"], roll=side * 10)
            hand.ball(wrist @ at(y=-.042, scale=(.62, 1.15, .85)), .054, hands or self.skin, 8, 4)
            hand.ball(wrist @ at(-side * .012, -.032, .04, pitch=-35, scale=(1, 1.8, 1)), .018, hands or self.skin, 5,
                      3)

    def legs(self, colour, shoes, hem=.11, sole="white"):
        """Trousers end at the height `hem`; with a hem above the hips the legs are bare."""
        if hem < .7:
            self.figure.trunk.loft(at(), [ring(0, .655, 0, .02, .03, 10), ring(0, .69, 0, .125, .085, 10),
                                          ring(0, .76, 0, .155, .1, 10)], colour)
        for name, side in SIDES.items():
            heights = sorted({.07, .27, .37, .45, .62, .77} | ({hem, hem + .001} if hem < .7 else set()))
            radii = [(np.interp(y, (.07, .27, .41, .62, .77), (.041, .05, .051, .066, .062))
                      + .012 * (y > hem)) * self.girth ** .6 for y in heights]
            self.figure.part(limb(f"{name}UpperLeg", f"{name}LowerLeg", f"{name}Foot")).loft(
                at(), [ring(side * .082, y, 0, r, r * 1.08, 8) for y, r in zip(heights, radii)],
                [colour if y > hem else self.skin for y in heights[1:]])
            shoe = [(0, .04, 0, 0), (0, .04, .06, .118), (.025, .04, .064, .122), (.062, .036, .058, .11),
                    (.09, .008, .047, .066), (.115, 0, .038, .044)]
            self.figure.part(rigid(f"{name}Foot")).loft(
                at(), [ring(side * .082, y, z, wide, deep, 10) for y, z, wide, deep in shoe],
                [sole, sole, shoes, shoes, shoes])

    def skirt(self, colour, hem, trim=None):
        heights = (hem, hem + .04, .62, .74, .81)
        rings = [ring(0, y, lead, wide + .008, deep + .008 + max(.74 - y, 0) * .1, 14) for y in heights
                 for lead, wide, deep in [self._section(y)]]
        self.figure.trunk.loft(at(), [ring(0, .66, 0, .05, .05, 14), *rings],
                               [shade(colour, .5), trim or colour, colour, colour, colour])

    def belt(self, colour, y=.81, buckle=None):
        self.patch([(y - .02, 0, 360), (y + .02, 0, 360)], colour, .011, 14)
        if buckle:
            self.patch([(y - .024, -10, 10), (y + .024, -10, 10)], buckle, .015, 1)

    def collar(self, colour):
        for start, end in ((-50, -2), (2, 50)):
            tip = (start + end) / 2
            self.patch([(1.135, tip * .7, tip * .7), (1.19, start, end), (1.21, start * 1.6, end * 1.6)], colour, .011)

    def neckline(self):
        self.patch([(1.13, -4, 4), (1.16, -22, 22), (1.21, -70, 70)], self.skin, .003, 4)

    def open_front(self, shirt, lapels):
        self.patch([(.74, -17, 17), (1.09, -17, 17), (1.21, -55, 55)], shirt, .005, 4)
        for side in (-1, 1):
            self.patch([(y, *sorted((side * a, side * b)))
                        for y, a, b in ((.98, 16, 17), (1.13, 24, 46), (1.21, 55, 85))], lapels, .011)

    def tie(self, colour):
        self.patch([(.92, 0, 0), (.96, -10, 10), (1.15, -5, 5), (1.19, -14, 14)], colour, .008)

    def buttons(self, colour):
        for y in (.85, .95, 1.05):
            self.figure.trunk.lathe(at(*self.surface(0, y, .005), pitch=90), [(.012, 0), (0, .005, colour)], 6)

    def badge(self, colour, around=-30, y=1.06):
        self.patch([(y - .018, around - 11, around + 11), (y + .018, around - 11, around + 11)], colour, .014, 1)

    def straps(self, colour, low):
        for side, facing in itertools.product((-1, 1), (0, 180)):
            rows = ((.85 if facing else low, 23, 37), (1.15, 24, 38), (1.19, 33, 55), (1.2, 50, 90))
            self.patch([(y, *sorted((facing + side * a, facing + side * b))) for y, a, b in rows], colour, .009)

    def apron(self, colour):
        self.patch([(.56, -52, 52), (.65, -56, 56), (.88, -62, 62), (.97, -40, 40), (1.1, -38, 38)], colour, .008, 6)
        self.patch([(.76, -26, 26), (.85, -26, 26)], shade(colour, .65), .013, 3)
        self.patch([(.86, 60, 300), (.885, 60, 300)], colour, .008, 9)
        self.straps(colour, 1.1)

    def dungarees(self, colour):
        self.patch([(.735, 0, 360), (.88, 0, 360)], colour, .005, 14)
        self.patch([(.88, -42, 42), (1.07, -38, 38)], colour, .006, 4)
        self.patch([(.94, -18, 18), (1.02, -18, 18)], shade(colour, .7), .01)
        self.straps(colour, 1.07)

    def hood(self, colour):
        self.figure.trunk.ball(at(0, 1.19, -.055, pitch=-22, scale=(1, .48, .95)), .135, colour, 10, 4)
        self.patch([(.78, -38, 38), (.89, -26, 26)], colour, .007, 4)
        for around in (-13, 13):
            self.patch([(1.03, around - 2, around + 2), (1.16, around - 2, around + 2)], "white", .007, 1)

    def scarf(self, colour):
        self.figure.trunk.lathe(at(y=1.17, pitch=8), [(.085, 0), (.108, .028, colour), (.07, .065, colour)], 10)
        self.patch([(.98, 12, 36), (1.17, 8, 36)], colour, .014)

"""Pictograms in place of words: layers of (outline, colour) in a square of side 1, lowest first."""
from kit import arc, at, circle, rectangle, star


def stamp(mesh, place, motif, size, gap=.001, tint=None):
    """Lays a motif on a surface that faces +z of `place`."""
    for layer, (outline, colour) in enumerate(motif):
        mesh.flat(place @ at(z=gap * (layer + 1), scale=(size, size, 1)), outline, tint or colour)


def disc(colour, sides=10):
    return [(circle(0, 0, .62, sides), colour)]


def drop(colour):
    return [(arc(0, -.15, .33, 150, 390, 6) + [(0, .5)], colour)]


def leaf(x, y, size, colour="leaf"):
    return [(x, y), (x + .7 * size, y + .1 * size), (x + size, y + .8 * size), (x + .25 * size, y + .65 * size)], colour


def fruit(colour, sides=9):
    return [(circle(0, -.08, .4, sides), colour), leaf(0, .22, .34, "forest")]


def snowflake(colour):
    return [(star(0, 0, .52, .1, 6), colour), (star(0, 0, .3, .17, 6), colour)]


def bolt(colour):
    return [([(.2, .55), (-.32, -.08), (-.03, -.08), (-.2, -.55), (.32, .1), (.03, .1)], colour)]


def heart(colour):
    return [([(0, -.45)] + arc(.23, .17, .26, -35, 150, 4) + arc(-.23, .17, .26, 55, 215, 4), colour)]


def bottle(colour, label):
    half = [(.17, -.5), (.17, .08), (.06, .3), (.06, .5)]
    return [(half + [(-x, y) for x, y in half[::-1]], colour), (rectangle(0, -.17, .34, .24), label)]


def citrus(rind, flesh):
    return [(circle(0, 0, .5, 8), rind), (circle(0, 0, .4, 8), "white"), (star(0, 0, .36, .2, 6), flesh)]


BOWL = [(arc(0, 0, .4, 0, 180, 4, .75), "lemon"), (arc(0, .02, .5, 180, 360, 5, .85), "white"),
        (rectangle(0, -.1, .86, .07), "blue"), (circle(.12, .17, .09, 5), "wine")]
TIN = [(rectangle(0, 0, .62, .84), "steel"), (rectangle(0, 0, .62, .62), "tomato"), (circle(0, 0, .19, 6), "cream")]
CHEESE = [([(-.5, -.35), (.5, -.35), (.5, .08), (.2, .4), (-.5, .08)], "lemon"), (rectangle(0, -.135, 1, .43), "gold"),
          (circle(-.2, -.15, .11, 5), "crust"), (circle(.22, -.08, .08, 5), "crust")]
LOAF = [([(-.5, -.28), (.5, -.28)] + arc(0, -.08, .5, 0, 180, 5, .85), "crust"),
        *(([(x - .1, -.05), (x - .02, -.08), (x + .1, .2), (x + .02, .23)], "cream") for x in (-.22, 0, .22))]
CARROT = [(star(.24, .26, .3, .1, 4), "forest"), ([(-.45, -.48), (.3, .02), (.25, .22), (.03, .3)], "orange")]
CONE = [([(-.22, .05), (0, -.52), (.22, .05)], "wood"), (arc(0, .2, .29, -35, 215, 7), "pink")]
COOKIE = [(circle(0, 0, .5, 9), "wood"),
          *((circle(x, y, .09, 4), "cocoa") for x, y in ((-.2, .15), (.15, .24), (.24, -.12), (-.1, -.22)))]
BEAN = [(circle(0, 0, .3, 8, 1.4), "cocoa"), ([(0, .4), (-.06, .08), (0, -.4), (.06, -.08)], "cream")]
PIZZA = [(circle(0, 0, .5, 12), "crust"), (circle(0, 0, .42, 12), "lemon"),
         *((circle(x, y, .085, 6), "tomato") for x, y in circle(0, 0, .25, 5)), leaf(-.06, -.06, .14, "forest")]
POD = [(arc(0, 0, .55, 0, 360, 8, .42)[:-1], "forest"), *((circle(x, 0, .13, 6), "leaf") for x in (-.26, 0, .26))]
TICK = [([(-.42, .02), (-.12, -.34), (.45, .26), (.31, .39), (-.11, -.05), (-.27, .15)], "white")]
MOON = [(arc(0, 0, .45, 80, 370, 10) + arc(.2, .2, .3, 310, 140, 5), "white")]
ARROW = [([(0, .5), (-.35, .08), (-.13, .08), (-.13, -.5), (.13, -.5), (.13, .08), (.35, .08)], "ink")]
WALKER = [(circle(.06, .38, .11, 8), "white"),
          ([(-.06, .24), (.12, .22), (.3, 0), (.24, -.06), (.1, .08), (.06, -.1), (.24, -.48), (.12, -.5), (-.03, -.2),
            (-.22, -.5), (-.32, -.44), (-.12, -.08), (-.1, .08), (-.26, -.04), (-.31, .03)], "white")]
LORRY = [(rectangle(-.2, .08, .7, .48), "white"),
         ([(.2, -.16), (.56, -.16), (.56, .02), (.42, .22), (.2, .22)], "white"),
         *((circle(x, -.29, .1, 8), "white") for x in (-.32, .36))]
PARCEL = [(rectangle(0, 0, .9, .72), "card"), (rectangle(0, .2, .2, .32), "cream"),
          (rectangle(.25, -.2, .24, .14), "white")]
BASKET = [(arc(0, .05, .34, 0, 180, 5, 1.2) + arc(0, .05, .25, 180, 0, 5, 1.25), "white"),
          ([(-.5, .1), (-.36, -.42), (.36, -.42), (.5, .1)], "white"),
          *((rectangle(x, -.16, .07, .3), "teal") for x in (-.2, 0, .2))]
RECYCLE = [([(x * c - y * s, x * s + y * c) for x, y in
             ((-.36, -.2), (-.36, -.36), (.05, -.36), (.05, -.48), (.32, -.28), (.05, -.08), (.05, -.2))], "white")
           for s, c in circle(0, 0, 1, 3)]

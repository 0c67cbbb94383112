"""The goods. The catalogue refers to each by the name of its function."""
import numpy as np

from kit import (ORIGIN, Mesh, Node, arc, at, bake_occlusion, circle, rectangle, render_icon, save_model, save_picture,
                 shade, star)

from . import motifs
from .motifs import stamp
from .packaging import bag, bottle, can, carton, far_block, far_cutout, far_heap, far_turned, gable, tray, tube, turned

#: Every cell is this tall, so that goods stand in one layer on any shelf, box or counter.
CELL_HEIGHT = .28
SLIM, FLAT, SQUARE, WIDE = (.14, .14), (.21, .13), (.21, .19), (.28, .19)
MOST_TRIANGLES, MOST_FAR_TRIANGLES = 150, 24
PRODUCTS = {}


def product(cell, far):
    return lambda shape: PRODUCTS.setdefault(shape.__name__, (shape, cell, far))


# Shelving

@product(FLAT, far_block("tomato", "lemon", "cream"))
def cereal():
    return carton((.18, .27, .075), "tomato", "lemon", [(star(0, .02, .56, .42, 8), "orange")] + motifs.BOWL, .14,
                  "wine")


@product(FLAT, far_block("blue", "navy", "lemon"))
def pasta():
    bows = [([(x - .2, y + .14), (x - .2, y - .14), (x, y - .03), (x + .2, y - .14), (x + .2, y + .14), (x, y + .03)],
             "gold")
            for x, y in ((-.2, .2), (.22, .02), (-.12, -.26))]
    return bag(.17, .25, .09, "blue", "navy", motifs.disc("cream") + bows, .085)


@product(SLIM, far_turned("cream", "tomato", .7, .95))
def soup():
    return can(.062, .16, "cream", "tomato", motifs.fruit("tomato"))


@product(FLAT, far_block("lemon", "tomato", "tomato"))
def chips():
    crisps = [(circle(-.14, .08, .27, 7, 1.2), "gold"), (circle(.15, -.1, .3, 7, .85), "sand")]
    return bag(.195, .26, .11, "lemon", "tomato", motifs.disc("tomato") + crisps, .095)


@product(FLAT, far_block("berry", "pink", "wood"))
def cookies():
    return carton((.19, .19, .09), "berry", "pink", motifs.COOKIE, .115)


@product(FLAT, far_block("wine", "cocoa", "cream"))
def chocolate():
    mesh, lean = Mesh(), at(0, .002, .02, pitch=-10)
    mesh.box(lean, (.15, .14, .036), "wine", skip="+y").box(lean @ at(y=.14), (.154, .02, .04), "gold")
    mesh.box(lean @ at(y=.16), (.14, .095, .02), shade("cocoa", .6), skip="-y")
    for x in (-.046, 0, .046):
        for y in (.185, .23):
            mesh.lathe(lean @ at(x, y, .01, pitch=90), [(.03, 0), (.02, .009, "cocoa"), (0, .009, "cocoa")], 4, False)
    stamp(mesh, lean @ at(0, .07, .018), motifs.heart("cream"), .085)
    return mesh


@product(SLIM, far_turned("tomato", "tomato", .5, .2, label="cream"))
def ketchup():
    return turned([(.04, 0), (.056, .04, "tomato"), (.056, .125, "cream"), (.026, .195, "tomato"), (.03, .195, "white"),
                   (.028, .222, "white"), (.009, .226, "white"), (0, .26, "white")], motifs.fruit("tomato"), .082, .065)


@product(SLIM, far_turned("orange", "lemon", .7, .8, .8))
def honey():
    comb = [(circle(0, 0, .5, 6), "cream")] + [(circle(x, y, .17, 6), "gold") for x, y in circle(0, 0, .2, 3)]
    return turned([(.046, 0), (.066, .03, "orange"), (.066, .11, "orange"), (.048, .135, "orange"),
                   (.056, .135, "lemon"),
                   (.056, .165, "lemon"), (0, .17, "lemon")], comb, .07, .075)


@product(SLIM, far_block("cocoa", "ink", "cream"))
def coffee():
    mesh = Mesh().box(ORIGIN, (.125, .16, .09), "cocoa", bevel=.006)
    mesh.prism(at(y=.158, yaw=90), [(-.04, 0), (.04, 0), (0, .06)], .118, shade("cocoa", .6), rim="cocoa")
    mesh.box(at(y=.205), (.13, .028, .016), "gold")
    stamp(mesh, at(0, .082, .045), motifs.disc("cream") + motifs.BEAN, .082)
    return mesh


@product(SLIM, far_turned("7C8F24", "7C8F24", .55, .25, label="sand"))
def olive_oil():
    return turned([(.046, 0), (.046, .03, "7C8F24"), (.046, .12, "sand"), (.046, .15, "7C8F24"), (.016, .185, "7C8F24"),
                   (.016, .24, "7C8F24"), (.019, .275, "gold"), (0, .275, "gold")], motifs.fruit("ink", 6), .075, .055)


@product(WIDE, far_block("white", "white", "pink"))
def paper_towels():
    mesh = Mesh()
    for x in (-.063, .063):
        mesh.lathe(at(x), [(.066, 0), (.066, .24, "white"), (.022, .24, "white"), (0, .2, "card")], 9)
    mesh.box(at(y=.06), (.258, .11, .132), "pink", bevel=.001, skip="-y +y")
    stamp(mesh, at(0, .115, .066), motifs.heart("white"), .08)
    return mesh


@product(FLAT, far_block("teal", "teal", "white"))
def detergent():
    mesh = Mesh().prism(ORIGIN, [(-.075, 0), (.075, 0), (.085, .02), (.085, .12), (.015, .13), (0, .215), (-.06, .215),
                                 (-.085, .16), (-.085, .02)], .085, "teal")
    mesh.prism(ORIGIN, [(.085, .12), (.07, .195), (0, .215), (.003, .19), (.05, .177), (.06, .12)], .035, "teal")
    mesh.cylinder(at(.03, .215), .03, .045, "pink", 8)
    stamp(mesh, at(0, .068, .0425), motifs.disc("white") + [(star(0, 0, .5, .16, 4), "sky")], .085)
    return mesh


# Fridge

@product(SLIM, far_block("white", "blue", "sky"))
def milk():
    return gable("white", "blue", motifs.drop("sky"))


@product(SQUARE, far_cutout([(-.5, 0), (.5, 0), (.5, 1), (-.5, .3)], "lemon", 1))
def cheese():
    mesh = Mesh().prism(at(z=0), [(-.095, 0), (.095, 0), (.095, .14), (.05, .135), (-.095, .045)], .13, "lemon",
                        rim="FFDD66")
    mesh.box(at(-.098), (.008, .142, .134), "tomato")
    for x, y, radius in ((.05, .09, .022), (-.01, .04, .018), (.06, .03, .012), (-.06, .025, .011), (0, .083, .009)):
        for yaw, side in ((0, 1), (180, -1)):
            mesh.flat(at(yaw=yaw) @ at(z=.066), circle(x * side, y, radius, 8), "E39B1B")
    return mesh


@product(SLIM, far_turned("white", "pink", .8, 1, .7))
def yogurt():
    mesh = turned([(.044, 0), (.048, .025, "pink"), (.06, .11, "white"), (.063, .135, "pink"), (.069, .137, "steel"),
                   (.069, .142, "white"), (0, .142, "pink")])
    stamp(mesh, at(0, .066, .05, pitch=7.5), motifs.heart("tomato") + [(star(0, .36, .26, .1, 3), "leaf")], .058)
    return mesh


@product(WIDE, far_heap("mint", "sand"))
def eggs():
    mesh = tray(.25, .14, .045, "mint").box(at(0, .04, -.068, pitch=-6), (.25, .13, .014), "mint", skip="-y")
    for x, z, colour in ((-.075, .01, "cream"), (0, .01, "skin"), (.075, .01, "cream")):
        mesh.lathe(at(x, .03, z), [(.03, 0), (.038, .035, colour), (.026, .075, colour), (0, .092, colour)], 7)
    return mesh


@product(SQUARE, far_heap("D9604C"))
def sausages():
    mesh, lean = Mesh(), at(0, .075, .02, pitch=50)
    mesh.add(tray(.195, .18, .02, "white"), lean @ at(y=-.005))
    for z in (-.052, 0, .052):
        path = [(-.088, -.012, 0), (-.07, -.006, .024), (0, .008, .026), (.07, -.006, .024), (.088, -.012, 0)]
        tube(mesh, lean @ at(0, .032, z, pitch=-90), path, "D9604C", 6)
    return mesh


@product(WIDE, far_heap("brick", "pink"))
def ham():
    mesh, lying = Mesh(), at(.085, .075, .02, yaw=-138, pitch=84)
    mesh.lathe(lying, [(0, 0), (.016, 0, "cream"), (.058, 0, "pink"), (.07, .004, "cream"), (.074, .06, "brick"),
                       (.024, .16, "brick"), (.013, .165, "cream"), (.013, .195, "cream"), (.026, .21, "cream"),
                       (0, .225, "cream")], 8)
    return mesh


# Freezer

@product(SQUARE, far_turned("sky", "pink", .8, 1, .8, "white"))
def ice_cream():
    mesh = turned([(.068, 0), (.086, .13, "sky"), (.092, .13, "pink"), (.092, .16, "pink"), (.078, .16, "white"),
                   (0, .155, "pink")], sides=10)
    stamp(mesh, at(0, .066, .074, pitch=7.5), motifs.disc("white", 8) + motifs.CONE, .078)
    return mesh


@product(WIDE, far_block("forest", "tomato", "lemon"))
def pizza():
    mesh, lean = Mesh(), at(0, .003, .025, pitch=-12)
    mesh.box(lean, (.25, .25, .04), "forest")
    mesh.flat(lean @ at(z=.0205), rectangle(0, .125, .085, .25), "white")
    mesh.flat(lean @ at(z=.0205), rectangle(.084, .125, .082, .25), "tomato")
    stamp(mesh, lean @ at(0, .125, .021), motifs.PIZZA, .21)
    return mesh


@product(FLAT, far_block("leaf", "forest", "white"))
def peas():
    return bag(.19, .22, .09, "leaf", "forest", motifs.disc("white") + motifs.POD, .088)


@product(WIDE, far_cutout([(-.5, .45), (-.1, .05), (.25, .4), (.5, .15), (.5, .8), (.25, .55), (-.1, .9)], "sky", .4))
def fish():
    mesh = tray(.27, .14, .025, "navy")
    body = at(0, .075, 0, scale=(1, 1, .5))
    tube(mesh, body, [(-.085, 0, .012), (-.03, 0, .048), (.04, 0, .056), (.07, 0, .05), (.125, -.005, 0)],
         ["sky", "sky", "sky", "ice"], 6)
    mesh.prism(at(0, .075), [(.07, 0), (.13, -.048), (.115, 0), (.13, .048)], .008, "blue")
    mesh.prism(at(0, .075), [(-.05, .04), (.05, .03), (.02, .085)], .006, "blue")
    stamp(mesh, at(.078, .088, .022, yaw=18), [(circle(0, 0, .5, 6), "white"), (circle(0, 0, .28, 5), "ink")], .026)
    return mesh


@product(SLIM, far_turned("lemon", "tomato", .6, .8, .5))
def ice_lolly():
    mesh = Mesh().box(ORIGIN, (.1, .02, .08), "ice", skip="-y").box(at(y=.02), (.022, .06, .01), "sand", skip="-y +y")
    mesh.lathe(at(y=.075, scale=(1, 1, .42)), [(0, 0), (.058, 0, "lemon"), (.058, .055, "lemon"), (.056, .11, "orange"),
                                               (.052, .155, "tomato"), (.032, .183, "tomato"), (0, .19, "tomato")], 8)
    return mesh


@product(WIDE, far_heap("lemon", "skin"))
def chicken():
    mesh = tray(.26, .18, .028, "lemon").ball(at(.015, .07, 0, scale=(1.45, .95, .95)), .068, "skin", 8, 5)
    for z in (-.058, .058):
        tube(mesh, at(z=z),
             [(.03, .045, 0), (-.015, .065, .032), (-.075, .115, .009), (-.1, .138, .017), (-.108, .146, 0)],
             ["E8A274", "E8A274", "white", "white"], 5)
    return mesh


# Produce

@product(SLIM, far_heap("E23B35"))
def apple():
    mesh = turned([(.025, 0), (.055, .025, "E23B35"), (.068, .07, "E23B35"), (.058, .11, "tomato"),
                   (.03, .125, "tomato"),
                   (0, .112, "wine")], sides=10)
    mesh.rod(ORIGIN, (0, .11, 0), (.008, .155, 0), .005, "cocoa")
    return mesh.prism(ORIGIN, motifs.leaf(0, .13, .05)[0], .004, "leaf")


@product(SQUARE, far_cutout([(-.5, .5), (-.2, 0), (.25, .05), (.5, 1), (.05, .4)], "lemon"))
def bananas():
    mesh = Mesh()
    path = [(-.085, .15, .008), (-.075, .11, .011), (-.055, .055, .026), (0, .026, .028), (.062, .04, .023),
            (.1, .078, .002)]
    for yaw in (-22, 0, 22):
        tube(mesh, at(-.085, yaw=yaw) @ at(.085), path, ["7C8F24", "lemon", "lemon", "lemon", "gold"], 5)
    return mesh


@product(SQUARE, far_turned("orange", "leaf", .55, .7, .7))
def carrots():
    mesh = tray(.17, .14, .05, "wood")
    for x, z, roll in ((-.025, .02, 14), (.025, .02, -14), (0, -.025, 0)):
        place = at(x, .02, z, roll=roll)
        mesh.lathe(place, [(.012, 0), (.03, .135, "orange"), (0, .152, "orange")], 6)
        mesh.lathe(place @ at(y=.145), [(.004, 0), (.028, .06, "forest"), (0, .095, "leaf")], 5, False)
    return mesh


@product(SQUARE, far_turned("leaf", "forest", .6, .55, .3))
def broccoli():
    mesh = Mesh().lathe(ORIGIN, [(.03, 0), (.026, .05, "A5D66F"), (.055, .11, "A5D66F")], 6)
    for x, y, z, radius in ((-.048, .125, .02, .052), (.048, .125, .025, .05), (0, .13, -.04, .052),
                            (0, .168, .005, .052)):
        mesh.ball(at(x, y, z, yaw=x * 400), radius, shade("forest", .6 + y * 4), 5, 4, smooth=False)
    return mesh


@product(WIDE, far_heap("forest", "leaf"))
def watermelon():
    mesh = Mesh().ball(at(0, .092, 0, roll=90, scale=(1, 1.38, 1)), .092, "forest", 14, 6)
    centres = mesh.positions.mean(1)
    stripe = (np.arctan2(centres[:, 1] - .092, centres[:, 2]) / np.pi * 7 + 14.5).astype(int) % 2 == 0
    mesh.colours[stripe] = shade("8FD460", 1)
    return mesh


@product(SLIM, far_turned("gold", "forest", .5, .45, .8))
def pineapple():
    rows = ((.036, 0), (.06, .03), (.067, .07), (.064, .11), (.05, .145), (.015, .165))
    rings = [[(x, y, z) for z, x in arc(0, 0, radius, 22.5 * i, 22.5 * i + 315, 7)]
             for i, (radius, y) in enumerate(rows)]
    mesh = Mesh().loft(ORIGIN, rings, "gold", smooth=False)
    mesh.colours[::2] = shade("E08E1F", 1)
    for yaw, lean in ((0, 0), *((72 * i, 30) for i in range(5))):
        leaf = [(.01, 0), (.02, .04, "forest"), (0, .125 - lean / 1200, "leaf")]
        mesh.lathe(at(y=.152, yaw=yaw, pitch=lean), leaf, 3, False)
    return mesh


# Bakery

@product(WIDE, far_turned("crust", "crust", .7, .8))
def bread():
    mesh = Mesh()
    slice_ = [(-.055, 0), (.055, 0), (.058, .08)] + arc(0, .09, .07, 0, 180, 5, .75) + [(-.058, .08)]
    mesh.prism(at(.02, yaw=-78), slice_, .18, "cream", rim="crust")
    for x, pitch in ((-.09, -6), (-.118, -12)):
        mesh.prism(at(x, 0, .012 - x / 9, yaw=-78, pitch=pitch), slice_, .018, "FFE9BD", rim="crust")
    return mesh


@product(SLIM, far_turned("cream", "crust", .45, .7))
def baguette():
    mesh = Mesh().box(ORIGIN, (.11, .12, .075), "cream", skip="+y")
    mesh.flat(at(z=.039), rectangle(0, .06, .11, .035), "tomato")
    for x, roll in ((-.022, 4), (.022, -4)):
        place = at(x, .02, roll=roll)
        mesh.lathe(place, [(.028, .04), (.03, .2, "wood"), (.02, .243, "crust"), (0, .255, "crust")], 6)
        for y in (.125, .16, .195):
            mesh.flat(place @ at(0, y, .027, roll=35), circle(0, 0, .018, 4, .35), "cream")
    return mesh


@product(SQUARE, far_heap("crust", "gold"))
def croissant():
    radii = (0, .02, .033, .044, .048, .044, .033, .02, 0)
    path = [(x, y, radius) for (x, y), radius in zip(arc(0, 0, .078, 205, -25, 8, .9), radii)]
    mesh = tube(Mesh(), at(0, .045, .015, pitch=-52), path, ["crust", "E8A94F"] * 2 + ["E8A94F", "crust"] * 2, 7)
    return mesh.add(tray(.2, .17, .014, "white"))


@product(FLAT, far_cutout(circle(0, .5, .52, 7), "pink", .4))
def donut():
    mesh, lean = Mesh(), at(0, .08, 0, pitch=62)
    mesh.lathe(lean, [(.026, -.008), (.055, -.028, "wood"), (.086, -.002, "wood"), (.07, .024, "pink"),
                      (.042, .024, "pink"),
                      (.026, -.008, "pink")], 12)
    for i, (x, y) in enumerate(circle(0, 0, .056, 9)):
        mesh.flat(lean @ at(x, .025, y, yaw=i * 70, pitch=-90), rectangle(0, 0, .019, .006),
                  ("white", "lemon", "sky")[i % 3])
    return mesh


@product(SLIM, far_turned("berry", "cream", .45, .2, .65))
def cupcake():
    mesh = turned([(.04, 0), (.058, .06, "berry"), (.067, .072, "cocoa"), (.056, .098, "cream"), (.044, .1, "sand"),
                   (.04, .124, "cream"), (0, .148, "cream")], sides=9)
    return mesh.ball(at(y=.157), .018, "tomato", 6, 3)


@product(SQUARE, far_turned("cocoa", "pink", .6, .85))
def cake():
    mesh = turned([(.094, 0), (.082, .008, "white"), (.082, .045, "cocoa"), (.082, .06, "cream"), (.082, .095, "cocoa"),
                   (.08, .122, "pink"), (0, .126, "pink")], sides=10)
    for x, z in circle(0, 0, .05, 5):
        mesh.lathe(at(x, .122, z), [(.019, 0), (0, .036, "tomato")], 6)
    return mesh


# Drinks

@product(SLIM, far_turned("sky", "sky", label="white"))
def water():
    return bottle(.052, .275, "sky", "white", "blue", motifs.drop("blue"))


@product(SLIM, far_turned("4A2A20", "4A2A20", label="tomato"))
def cola():
    return bottle(.055, .275, "4A2A20", "tomato", "tomato", [(star(0, 0, .5, .22), "white")], .58)


@product(SLIM, far_block("orange", "leaf", "cream"))
def orange_juice():
    return gable("orange", "leaf", motifs.citrus("cream", "orange"))


@product(SLIM, far_turned("lemon", "leaf", .72, .9))
def lemonade():
    return can(.054, .18, "lemon", "leaf", motifs.citrus("leaf", "gold"))


@product(SLIM, far_turned("ink", "berry", .72, .9))
def energy_drink():
    return can(.045, .22, "ink", "berry", [(circle(0, 0, .5, 4, 2), "berry")] + motifs.bolt("lemon"))


@product(SLIM, far_turned("crust", "crust", .7, .4, label="mint"))
def iced_tea():
    return bottle(.062, .23, "crust", "mint", "forest", [motifs.leaf(-.42, -.36, .9, "forest")], .7)


def model(name):
    """The pivot is the centre of the product's cell, which is where a grid puts it."""
    shape, (width, depth), far = PRODUCTS[name]
    mesh = shape()
    low, high = mesh.bounds()
    fit = min(1, *(np.array([width, CELL_HEIGHT, depth]) * .98 / (high - low)))
    mesh = Mesh().add(mesh, at(scale=fit) @ at(-(low[0] + high[0]) / 2, -low[1], -(low[2] + high[2]) / 2))
    distant = far(mesh)
    distant.colours[:] *= .9
    assert mesh.triangle_count <= MOST_TRIANGLES, f"{name} has {mesh.triangle_count} triangles"
    assert distant.triangle_count <= MOST_FAR_TRIANGLES, f"{name} has {distant.triangle_count} far triangles"
    bake_occlusion([mesh], distance=.05, strength=.4, floor=0)
    lowered = at(y=-CELL_HEIGHT / 2)
    root = Node(name, Mesh().add(mesh, lowered), size=[width, CELL_HEIGHT, depth]).fit_collider(least=.13)
    root.child("Far", Mesh().add(distant, lowered))
    return root


def build():
    for name in PRODUCTS:
        root = model(name)
        save_model(f"products/{name}", root)
        save_picture(f"products/{name}", render_icon(root, yaw=-18, pitch=16))

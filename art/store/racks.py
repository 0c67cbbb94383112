"""A small and a big rack for each storage type. A big one is two bays side by side."""
from kit import (GLASS, ORIGIN, Material, Mesh, Node, arc, at, bake_occlusion, circle, rectangle, rounded, save_model,
                 shade)

from . import motifs
from .motifs import stamp
from .products import CELL_HEIGHT

BAY, SIDE = .9, .05
#: What one shelf holds: 6 x 2 slim goods, 4 x 3 flat, 4 x 2 square or 3 x 2 wide.
SLOTS = (.86, CELL_HEIGHT + .01, .4)
LIGHT = Material("RackLight", glow="C8E6F5")


class Rack:
    def __init__(self, bays, depth, height):
        self.inner, self.width, self.depth, self.height = bays * BAY, bays * BAY + 2 * SIDE, depth, height
        self.front, self.back = depth / 2, -depth / 2
        self.bays = [((bays - 1) / 2 - i) * BAY for i in range(bays)]
        self.body, self.shelves = Mesh(), []
        self.root = Node("Rack", size=[self.width, height, depth])
        self.root.child("Body", self.body)

    def plinth(self, height, colour, top=None):
        self.body.box(ORIGIN, (self.inner, height, self.depth - .03), colour, skip="-y -x +x", top=top)
        self.root.collider((0, height / 2, -.015), (self.width, height, self.depth - .03))

    def back_panel(self, colour, outside, levels, top):
        """Cut under and over each shelf, where the shade changes."""
        ys = sorted({top, *levels, *(y + .17 for y in levels), *(y - .04 for y in levels[1:])})
        self.body.grid(at(z=self.back + .04), (-self.inner / 2, 0, self.inner / 2), [y for y in ys if y <= top], colour)
        self.body.box(at(z=self.back + .02), (self.inner, top, .04), outside, skip="-y -x +x +z")
        # A rack in the middle of the hall is seen from behind as well.
        rear = [(rounded(0, top / 2 + .05, self.inner - .12, top - .3, .06, 1), colour)]
        rear += [(rectangle(0, top * share, self.inner - .12, .03), outside) for share in (.24, .28)]
        stamp(self.body, at(z=self.back, yaw=180), rear, 1, .0015)
        stamp(self.body, at(0, top * .62, self.back - .003, yaw=180), motifs.disc("teal", 16) + motifs.BASKET, .4,
              .0015)
        self.root.collider((0, top / 2, self.back + .02), (self.width, top, .04))

    def sides(self, profile, colour, rim=None):
        """`profile` is (z, y) around one end panel."""
        for side in (-1, 1):
            self.body.prism(at(side * (self.width - SIDE) / 2, yaw=90), profile, SIDE, colour, rim)

    def cabinet_sides(self, top, colour, rim=None):
        self.sides(rectangle(0, top / 2, self.depth, top), colour, rim)
        for side in (-1, 1):
            self.root.collider((side * (self.width - SIDE) / 2, top / 2, -.02), (SIDE, top, self.depth - .04))

    def side_badges(self, y, z, motif, size, ground="white"):
        for side in (-1, 1):
            stamp(self.body, at(side * self.width / 2, y, z, yaw=side * 90), motifs.disc(ground, 16) + motif, size,
                  .0015)

    def shelf(self, y, front, colour, edge, lip=0, depth=None):
        """A board whose top is at `y`, with a shelf node for each bay."""
        depth = depth or front - self.back - .04
        board = at(0, y, front - depth / 2)
        xs = (-self.inner / 2, 0, self.inner / 2)
        self.body.grid(board @ at(pitch=-90), xs, (-depth / 2, depth / 2), colour)
        self.body.grid(board @ at(y=-.03, pitch=90), xs[::2], (-depth / 2, depth / 2), colour)
        self.body.box(at(0, y - .06, front - .008), (self.inner, .065 + lip, .016), edge, skip="-x +x")
        self.shelves += [(x, y, front) for x in self.bays]

    def header(self, y, z, colour, motif, depth=.06, height=.24):
        outline = rounded(0, height / 2, self.width + .004, height, .04, 2 if depth < .1 else 1)
        self.body.prism(at(0, y, z - depth / 2), outline, depth, colour)
        self.sign(at(0, y + height / 2, z), motif, height)

    def sign(self, face, motif, height, width=None):
        width = width or self.width
        text = min(width - .36, 1.0)
        stamp(self.body, face @ at(text / 2 + .02), motifs.disc("white", 14) + motif, height * .62, .0015)
        self.root.label("SignLabel", face @ at(-.11), text, height * .7)

    def lights(self, top, bottom):
        strips = Mesh()
        for side in (-1, 1):
            strips.box(at(side * (self.inner / 2 - .008), bottom, self.front - .05), (.016, top - bottom, .03), "white",
                       skip="-y +y -z")
        self.root.child("Lights", strips, material=LIGHT)

    def finish(self):
        bake_occlusion([self.body], distance=.3, strength=.5, floor=0)
        width, height, depth = SLOTS
        tag = Mesh().prism(ORIGIN, rounded(0, 0, .27, .1, .02, 1), .008, "white", rim="steel", back=False)
        # Shelf 0 is the one nearest to eye level, since staff fill the shelves in order.
        for index, (x, y, front) in enumerate(sorted(self.shelves, key=lambda s: (abs(s[1] - 1.15), -s[0]))):
            # A shelf looks into the rack and turns its goods round, so that they face the aisle.
            shelf = self.root.anchor(f"Shelf{index}", x, y + .17, front, yaw=180)
            shelf.collider((0, -.035, depth / 2 + .005), (BAY - .01, .33, depth + .01))
            shelf.anchor("Grid", -width / 2, -.17, .02, size=[width, height, depth])
            shelf.anchor("Stand", 0, -y - .17, front - self.front - .6)
            price = shelf.child("PriceTag", tag, at(0, -.205, -.005, yaw=180)).collider((0, 0, 0), (.3, .12, .02))
            price.label("TagIcon", at(.08, 0, .004), .09, .09)
            price.label("TagPrice", at(-.045, 0, .004), .16, .08)
        return self.root


def shelving(bays):
    rack, levels = Rack(bays, .52, 2.04), (.24, .63, 1.02, 1.41)
    rack.plinth(.18, "deep")
    rack.back_panel("cream", "wood", levels, 1.82)
    rack.cabinet_sides(1.82, "wood", shade("wood", 1.15))
    for y in levels:
        rack.shelf(y, rack.front, "white", "teal")
    rack.header(1.8, rack.front + .01, "teal", motifs.TIN)
    rack.side_badges(1.35, 0, motifs.TIN, .26, "cream")
    return rack


def fridge(bays):
    rack, levels = Rack(bays, .62, 2.06), (.42, .86, 1.3)
    rack.plinth(.36, "white")
    rack.back_panel("ice", "steel", levels, 1.8)
    rack.cabinet_sides(1.84, "white", "steel")
    for y in levels:
        rack.shelf(y, rack.front - .02, "white", "blue")
    for y in (.08, .14, .2):
        rack.body.flat(at(z=rack.front - .013), rectangle(0, y, rack.inner - .14, .025), "slate")
    rack.header(1.78, rack.front + .02, "blue", motifs.CHEESE, depth=.645, height=.28)
    rack.side_badges(1.25, 0, motifs.drop("white"), .32, "blue")
    rack.lights(1.78, .42)
    return rack


def freezer(bays):
    """An open chest below and a cabinet above."""
    rack, levels = Rack(bays, .84, 2.06), (.56, 1.06, 1.44)
    rack.plinth(.5, "white")
    rack.back_panel("BFE6FA", "steel", levels, 1.82)
    rack.sides([(-.42, 0), (.42, 0), (.42, .7), (.36, .76), (.06, .86), (.06, 1.84), (-.42, 1.84)], "white", "sky")
    rack.root.collider((0, .92, -.2), (rack.width, 1.84, .3))
    rack.shelf(levels[0], rack.front, "ice", "sky", lip=.03)
    for y in levels[1:]:
        rack.shelf(y, .05, "ice", "sky")
    rack.body.flat(at(z=rack.front - .013), rectangle(0, .05, rack.inner, .1), "navy")
    for x in rack.bays:
        stamp(rack.body, at(x, .28, rack.front - .014), motifs.snowflake("sky"), .24)
    rack.header(1.8, .09, "navy", motifs.snowflake("blue"), depth=.515, height=.26)
    icicles = [(rack.inner / 2 - i * .075, -(.025 + .02 * (i % 3)) * (i % 2) - .004) for i in range(12 * bays + 1)]
    rack.body.flat(at(0, 1.8, .08), icicles + [(-rack.inner / 2, .01), (rack.inner / 2, .01)], "white")
    rack.side_badges(1.3, -.18, motifs.snowflake("white"), .28, "sky")
    rack.root.child("Glass", Mesh().flat(at(z=rack.front - .01), rectangle(0, .67, rack.inner, .15), "sky"),
                    material=GLASS)
    return rack


def produce(bays):
    """Stepped crates under a striped awning."""
    rack, steps = Rack(bays, .84, 2.1), ((.42, .42), (.82, .24), (1.22, .06))
    rack.plinth(.36, "wood")
    rack.back_panel("EBC08A", "crust", [y for y, _ in steps], 1.6)
    stairs = [corner for y, z in steps for corner in ((z, y - .22), (z, y + .08))][1:]
    rack.sides([(-.42, 0), (.42, 0), *stairs, (-.42, 1.6)], "wood", "crust")
    rack.root.collider((0, .8, -.2), (rack.width, 1.6, .3))
    for y, z in steps:
        rack.shelf(y, z, "7FBF5A", "crust", lip=.03)
    for y in (.11, .23):
        rack.body.flat(at(z=rack.front - .013), rectangle(0, y, rack.inner, .012), "cocoa")
    for side in (-1, 1):
        rack.body.box(at(side * (rack.width - SIDE) / 2, 1.55, rack.back + .03), (.045, .53, .055), "crust", skip="-y")
    stripes = 5 + 4 * (bays - 1)
    width = rack.width / stripes
    for i in range(stripes):
        x, colour = (i - (stripes - 1) / 2) * width, "cream" if i % 2 else "leaf"
        rack.body.box(at(x, 1.96, -.1, pitch=18), (width, .008, .66), colour, skip="-x +x +z -z")
        rack.body.prism(at(x, 1.865, .214), arc(0, 0, width / 2, 180, 360, 3, .8), .001, colour)
    rack.body.prism(at(0, 1.99, .19), rounded(0, 0, .9, .22, .04, 1), .03, "forest")
    rack.sign(at(0, 1.99, .205), motifs.fruit("tomato"), .22, .96)
    rack.side_badges(.6, -.1, motifs.CARROT, .3, "cream")
    return rack


def bakery(bays):
    rack, levels = Rack(bays, .56, 2.08), (.52, .94, 1.36)
    rack.plinth(.46, "cocoa")
    rack.back_panel("FFDDB8", "cocoa", levels, 1.8)
    rack.sides([(-.28, 0), (.28, 0), (.28, .62), (.2, .72), (.2, 1.8), (-.28, 1.8)], "cocoa", "crust")
    rack.root.collider((0, .9, -.1), (rack.width, 1.8, .3))
    for y in levels:
        rack.shelf(y, rack.front if y < .6 else .2, "sand", "wood", lip=.015)
    for x in rack.bays:
        for door in (-1, 1):
            rack.body.flat(at(x, .22, rack.front - .013), rectangle(door * .215, 0, .38, .3), "crust")
            rack.body.flat(at(x, .28, rack.front - .011), circle(door * .07, 0, .018, 5), "cream")
    half = rack.width / 2 + .002
    rack.body.prism(at(0, 1.76, .19), [(-half, 0), (half, 0)] + arc(0, .2, half, 0, 180, 8, .12 / half), .06, "orange")
    rack.sign(at(0, 1.89, .22), motifs.LOAF, .24)
    rack.side_badges(1.3, -.04, motifs.LOAF, .26, "cream")
    return rack


def drinks(bays):
    rack, levels = Rack(bays, .56, 2.06), (.26, .65, 1.04, 1.43)
    rack.plinth(.2, "ink")
    rack.back_panel("E9EEF2", "tomato", levels, 1.82)
    rack.cabinet_sides(1.84, "tomato", "ink")
    for y in levels:
        rack.shelf(y, rack.front - .02, "steel", "ink")
    rack.header(1.8, rack.front + .02, "tomato", motifs.bottle("tomato", "lemon"), depth=.585, height=.26)
    bubbles = [(circle(x, y, r, 6), "white") for x, y, r in ((.3, .9, .1), (-.2, 1.15, .07), (-.25, -.95, .12))]
    rack.side_badges(1.1, 0, motifs.bottle("tomato", "lemon") + bubbles, .34)
    rack.lights(1.8, .26)
    return rack


RACKS = {f"{style.__name__}_{size}": (style, bays) for style in (shelving, fridge, freezer, produce, bakery, drinks)
         for size, bays in (("small", 1), ("big", 2))}


def model(name):
    style, bays = RACKS[name]
    return style(bays).finish()


def build():
    for name in RACKS:
        save_model(f"racks/{name}", model(name))

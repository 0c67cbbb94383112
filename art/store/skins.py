"""Tileable pictures for the floor, the walls and the front. A skin's picture is also its icon in the shop."""
import itertools
import random

from PIL import Image, ImageDraw

from kit import circle, rgb, save_picture, shade, star

SIZE, OVERSAMPLE = 512, 2
#: The metres that one picture covers. A wall's picture runs from the floor to the frieze.
REPEAT = dict(floor=2.0, wall=2.8, front=2.0)


class Tile:
    """Draws in a unit square, y up, wrapping round at the edges."""

    def __init__(self, colour):
        self.side = SIZE * OVERSAMPLE
        self.image = Image.new("RGB", (self.side, self.side), rgb(colour))
        self.random = random.Random(7)

    def shape(self, outline, colour, wrap_y=True):
        for dx, dy in itertools.product((-1, 0, 1), (-1, 0, 1) if wrap_y else (0,)):
            points = [((x + dx) * self.side, (1 - y + dy) * self.side) for x, y in outline]
            ImageDraw.Draw(self.image).polygon(points, rgb(colour))

    def block(self, x, y, width, height, colour, gap=0):
        x0, y0, x1, y1 = x + gap, y + gap, x + width - gap, y + height - gap
        self.shape([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def varied(self, colour, amount):
        return shade(colour, 1 - self.random.random() * amount)

    def courses(self, columns, rows, colours, gap, amount, stagger=0, top=1):
        for column, row in itertools.product(range(columns), range(rows)):
            colour = self.varied(colours[(column + row) % len(colours)], amount)
            self.block((column + row * stagger) % columns / columns, row / rows * top, 1 / columns, top / rows, colour,
                       gap)
        return self

    def wainscot(self, colour, rail, panels=4):
        self.block(0, 0, 1, .35, colour)
        for i in range(panels):
            self.block(i / panels, .05, 1 / panels, .29, shade(colour, .78), .025)
            self.block(i / panels, .05, 1 / panels, .29, shade(colour, 1.1), .032)
        return self.rails(rail, shade(colour, .5))

    def rails(self, rail, skirting):
        self.block(0, .344, 1, .008, shade(rail, .55))
        self.block(0, .35, 1, .026, rail)
        self.block(0, .001, 1, .045, skirting)
        return self


def chequered(first, second, grout, count=4):
    return Tile(grout).courses(count, count, [first, second], .0016, .04)


def planks(colour, columns, rows):
    tile = Tile(shade(colour, .55)).courses(columns, rows, [colour], .0015, .22, stagger=.4)
    for _ in range(90):
        x, y = tile.random.random(), (tile.random.randrange(rows) + tile.random.uniform(.2, .8)) / rows
        tile.block(x, y, tile.random.uniform(.05, .2), .001, shade(colour, .74))
    return tile


def terrazzo():
    tile = Tile("D9CFC4").courses(2, 2, ["F7F1E8"], .002, .02)
    for _ in range(420):
        outline = circle(tile.random.random(), tile.random.random(), tile.random.uniform(.004, .014),
                         tile.random.randint(3, 5), tile.random.uniform(.6, 1.4))
        tile.shape(outline, tile.random.choice(("F2B5A0", "A9D6CC", "D8CFC2", "F2D59B", "9FB0BC")))
    return tile


def mosaic():
    tile = chequered("F4F8FB", "F4F8FB", "C5D3DE")
    for column, row in itertools.product(range(4), repeat=2):
        x, y = (column + .5) / 4, (row + .5) / 4
        tile.shape(star(x, y, .095, .05, 8), "8DBDE8")
        tile.shape(circle(x, y, .028, 16), "sand")
        tile.shape(circle(column / 4, row / 4, .042, 4), "4C7FC0")
    return tile


def striped(ground, stripe, count):
    tile = Tile(ground)
    for i in range(count):
        tile.block(i / count, 0, .5 / count, 1, stripe)
    return tile


def orchard():
    tile = Tile("FFF6D6")
    for column, row in itertools.product(range(7), range(4)):
        x, y = (column + row % 2 / 2) / 7, .46 + row * .145
        tile.shape(circle(x, y, .026, 14, .85), "orange" if (column + row) % 3 == 0 else "lemon")
        tile.shape([(x, y + .018), (x + .022, y + .02), (x + .034, y + .044), (x + .008, y + .04)], "leaf")
    return tile.wainscot("5DAA68", "white")


def metro():
    tile = Tile("C3CFD6").courses(10, 24, ["white"], .002, .05, stagger=.5)
    tile.block(0, 0, 1, .35, "C3CFD6")
    return tile.courses(10, 8, ["3B6FB5"], .002, .25, stagger=.5, top=.35).rails("lemon", "navy")


def bricks(colour, mortar, columns=6, rows=16):
    return Tile(mortar).courses(columns, rows, [colour], .004, .3, stagger=.5)


SKINS = dict(
    floor_cream=lambda: chequered("FFF4E0", "EBDDC4", "DCCDB2"),
    floor_oak=lambda: planks("E3B27A", 2, 10),
    floor_diner=lambda: chequered("F7F7F2", "55707F", "9AA8B0", 6),
    floor_terrazzo=terrazzo,
    floor_mosaic=mosaic,
    wall_teal=lambda: striped("FFF4E0", "FBEBD0", 14).wainscot("teal", "wood"),
    wall_candy=lambda: striped("FFF3F3", "FFD0DA", 10).wainscot("F27C9B", "white"),
    wall_metro=metro,
    wall_orchard=orchard,
    wall_loft=lambda: bricks("D98263", "EBDCCB", 10, 28).wainscot("3E4C59", "wood"),
    front_teal=lambda: Tile("12857A").courses(1, 10, ["22B5A6"], .003, .1),
    front_brick=lambda: bricks("brick", "EBDCCB"),
    front_timber=lambda: planks("wood", 1, 10),
    front_stone=lambda: Tile("C9BCA6").courses(3, 6, ["F5EBD7"], .004, .16, stagger=.5),
    front_berry=lambda: Tile("E7DAF7").courses(10, 10, ["berry", "AE7BEE"], .003, .15),
)


def paving():
    return Tile("BDB4A8").courses(4, 6, ["E9E2D6", "E3DCD2"], .003, .12, stagger=.5)


def build():
    save_picture("paving", paving().image.resize((SIZE, SIZE), Image.LANCZOS))
    for name, draw in SKINS.items():
        save_picture(f"skins/{name}", draw().image.resize((SIZE, SIZE), Image.LANCZOS))

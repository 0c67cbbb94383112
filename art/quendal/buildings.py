"""The three buildings that can be entered. Each is a node at the middle of its front, facing +z."""
import itertools

from kit import GLASS, ORIGIN, PAINT, Material, Mesh, arc, at, bake_occlusion, circle, rectangle, rounded, shade
from store import motifs
from store.houses import DEPTH, GROUND_FLOOR, STOREY, roof, windows
from store.motifs import stamp
from store.scenery import awning, cuts, ground, planter, potted_plant, span

from . import prints
from .equipment import GOODS, armchair, floor_lamp, product
from .model import solid
from .props import HOME_DOOR, SHOP_DOOR, carton

WALL, CEILING, DADO = .3, 3.3, .9
BULB, POOL = Material("Bulb", glow="FFE2A0"), Material("LightPool", alpha=.07, glow="FFD98A")


def light_pool(mesh, x, z, radius):
    for layer, share in enumerate((1, .78, .56, .34)):
        mesh.flat(at(x, .016 + layer * .003, z, pitch=-90), circle(0, 0, radius * share, 20), "gold")


def pierced(mesh, place, width, height, openings, colour, low_colour):
    """A wall face with holes of (middle, width, bottom, top)."""
    xs = sorted({*cuts(-width / 2, width / 2, 1.3).round(3),
                 *(round(x + side * wide / 2, 3) for x, wide, _, _ in openings for side in (-1, 1))})
    ys = sorted({0, DADO, height - .7, height, *(y for opening in openings for y in opening[2:])})
    for (x0, x1), (y0, y1) in itertools.product(itertools.pairwise(xs), itertools.pairwise(ys)):
        if not any(abs((x0 + x1) / 2 - x) < wide / 2 and low < (y0 + y1) / 2 < high for x, wide, low, high in openings):
            mesh.grid(place, (x0, x1), (y0, y1), low_colour if y1 <= DADO else colour)


class Building:
    """A room `depth` deep under one storey. The first opening is the doorway; the others are glazed."""

    def __init__(self, parent, name, place, outside, glow, width, depth, openings, colours, style):
        self.node, self.width, self.depth, self.openings = parent.child(name, place=place), width, depth, openings
        self.outside, self.place, self.inside, self.walls = outside, place, Mesh(), Mesh()
        self.half = width / 2 - WALL
        self.shell = self.node.child(f"{name}Shell")
        facade, trim, paper, dado = colours
        height = GROUND_FLOOR + STOREY
        pierced(outside, place, width, height, openings, facade, shade(facade, .7))
        outside.box(place @ at(z=-DEPTH / 2), (width, height, DEPTH), shade(facade, .92), skip="-y +y +z -z", step=3.4)
        windows(outside, glow, place, width, 1, trim, True)
        roof(outside, place @ at(y=height), width, facade, "B5533C", style)
        self._line(paper, dado)
        self._frame(trim)
        self._colliders()
        span(self.node, WALL / 2 - width / 2, width / 2 - WALL / 2, -.1, CEILING + .05, -depth - .1, -WALL / 2, "room")

    def faces(self):
        """The back, left and right walls as seen from the room: placement and length."""
        middle, length = -(self.depth + WALL) / 2, self.depth - WALL
        return (at(z=-self.depth), 2 * self.half), (at(-self.half, 0, middle, yaw=90),
                                                    length), (at(self.half, 0, middle, yaw=-90), length)

    def _line(self, paper, dado):
        pierced(self.walls, at(z=-WALL, yaw=180), 2 * self.half, CEILING, [(-x, *rest) for x, *rest in self.openings],
                paper, dado)
        for place, length in self.faces():
            pierced(self.walls, place, length, CEILING, (), paper, dado)
            for y, tall in ((0, .12), (DADO - .03, .06), (CEILING - .12, .12)):
                self.inside.box(place @ at(y=y), (length, tall, .03), "white", skip="-x +x -z", step=3)
        self.inside.grid(at(y=CEILING, pitch=90), cuts(-self.half, self.half, 1.5), cuts(-self.depth, -WALL, 1.5),
                         "white")
        for z in cuts(-self.depth, 0, 2.6)[1:-1]:
            self.inside.box(at(0, CEILING - .16, z), (2 * self.half, .16, .18), "wood", skip="-x +x +y", step=3)

    def _frame(self, trim):
        glass = Mesh()
        for x, wide, low, high in self.openings:
            middle = self.place @ at(x, 0, -WALL / 2)
            for side in (-1, 1):
                self.outside.box(middle @ at(side * (wide / 2 + .05), low), (.12, high - low, WALL + .08), trim,
                                 skip="-y +y")
            for y in (high - .01, low - .11) if low else (high - .01,):
                self.outside.box(middle @ at(y=y), (wide + .3, .12, WALL + .12), trim)
            if low:
                glass.box(at(x, low, -WALL / 2), (wide, high - low, .01), "sky", skip="-x +x -y +y")
                self.outside.box(middle @ at(y=low), (.05, high - low, .06), "white").box(middle @ at(y=high - .5),
                                                                                          (wide, .05, .05), "white")
        if glass.triangle_count:
            self.node.child(f"{self.node.name}Glass", glass, material=GLASS)

    def _colliders(self):
        x, wide, _, high = self.openings[0]
        edge, shell = self.width / 2, self.shell
        span(shell, -edge, x - wide / 2, 0, 8, -WALL, 0)
        span(shell, x + wide / 2, edge, 0, 8, -WALL, 0)
        span(shell, -edge, edge, high, 8, -WALL, 0)
        span(shell, -edge, edge, CEILING, 8, -DEPTH, 0)
        # A centimetre behind the plaster, so that a ray finds the shop's poster walls first.
        span(shell, -edge, edge, 0, 8, -DEPTH - 1, -self.depth - .01)
        for side in (-1, 1):
            span(shell, side * (self.half + .01), side * edge, 0, 8, -DEPTH, 0)

    def floor(self, tile, colours):
        xs, zs = cuts(-self.half, self.half, tile[0]), cuts(-self.depth, 0, tile[1])
        for (i, x), (k, z) in itertools.product(enumerate(itertools.pairwise(xs)), enumerate(itertools.pairwise(zs))):
            ground(self.inside, *x, *z, 0, colours[(i + k) % len(colours)])

    def pendant(self, x, z, colour):
        self.inside.lathe(at(x, 2.72, z), [(0, .05), (.28, 0, "white"), (.2, .14, colour), (.06, .22, colour),
                                           (.012, .22, "ink"), (.012, .58, "ink")], 10)
        # A jump lifts the eyes to its height; a bulb may hang in it, reaching .12 lower.
        solid(self.shell, (x, 2.6, z), (.56, CEILING - 2.6, .56))

    def awning(self, x, y, width, reach, colours):
        awning(self.outside, self.place @ at(x, y), width, reach, colours)
        # It hangs within reach of a jump; it slopes down by .45 of its reach, and its scallops hang .2 lower.
        drop = reach * .45 + .2
        solid(self.shell, (x, y - drop, reach / 2), (width, drop, reach))

    def furnish(self, make, place, size):
        make(self.inside, place)
        solid(self.node.child("Furniture", place=place), (0, 0, 0), size)

    def finish(self, walls_material=PAINT):
        bake_occlusion([self.inside, self.walls], 1, .42, rays=40)
        self.node.child(f"{self.node.name}Interior", self.inside)
        self.node.child(f"{self.node.name}Walls", self.walls, material=walls_material)


def _name_sign(shop):
    board = at(0, 3.3, .16)
    shop.outside.prism(shop.place @ board, rounded(0, 0, 5.7, 1.1, .25, 3), .16, "white")
    # Over the door, within reach of a jump.
    solid(shop.shell, (0, 2.75, .13), (5.7, 1.1, .26))
    sign = shop.node.child("Sign", Mesh().flat(ORIGIN, rounded(0, 0, 5.46, .88, .16, 3), "white"), board @ at(z=.09),
                           Material("Sign"))
    sign.label("SignText", at(z=.01), 5.1, .72)
    shop.node.anchor("NamingCamera", 0, 2.2, 7, yaw=180, pitch=3)


def _for_rent(shop):
    solid(shop.node.child("RentCollider"), (0, 0, .15), (SHOP_DOOR[0] + .3, 2.6, .3))
    key = Mesh().prism(ORIGIN, [(-.06, -.03), (.2, -.03), (.2, -.11), (.25, -.11), (.25, -.03), (.3, -.03), (.3, -.13),
                                (.36, -.13), (.36, .03), (-.06, .03)], .04, "gold")
    key.lathe(at(.17, pitch=90),
              [(.07, -.02), (.14, -.02, "gold"), (.14, .02, "gold"), (.07, .02, "lemon"), (.07, -.02, "gold")], 12)
    plate = Mesh().prism(at(y=.42), rounded(0, 0, 1.36, .4, .06), .03, "white").add(key, at(.03, 0, .02, roll=12))
    keys = shop.node.child("Keys", plate, at(0, 1.35, .05))
    keys.child("RentNotice", prints.sign(at(0, .42, .018), "FOR RENT", 1.28), material=prints.material("signs"))


def shop(parent, place, outside, glow):
    openings = [(0, SHOP_DOOR[0], 0, SHOP_DOOR[1]), (-4.1, 2.8, DADO, 2.45), (4.1, 2.8, DADO, 2.45)]
    room = Building(parent, "Shop", place, outside, glow, 12.6, 9, openings, ("FCE19C", "teal", "cream", "7FD0C2"),
                    "pitched")
    node = room.node
    room.floor((.75, .75), ("cream", "E6D3B3"))
    bulbs, pools = Mesh(), Mesh()
    for x, z in itertools.product((-3.6, 0, 3.6), (-3.2, -6)):
        room.pendant(x, z, "orange")
        bulbs.ball(at(x, 2.72, z), .11, "white", 8, 4)
    light_pool(pools, 0, 1.2, 2.2)
    for side in (-1, 1):
        room.awning(side * 4.5, 3.15, 3.1, 1, ("tomato", "white"))
        planter(outside, place @ at(side * 4.1, 0, .3), 2.6)
        solid(room.shell, (side * 4.1, 0, .3), (2.6, .7, .5))
        outside.rod(place, (side * 1.6, 3.85, .1), (side * 1.6, 4.02, .6), .02,
                    "ink").lathe(place @ at(side * 1.6, 3.92, .6), [(0, 0), (.16, 0, "white"), (0, .16, "ink")], 8)
        bulbs.ball(at(side * 1.6, 3.91, .6), .08, "white", 6, 4)
    node.child("ShopLight", bulbs, material=BULB).child("ShopLightPools", pools, material=POOL)
    stamp(room.walls, at(0, 2.68, -9), motifs.disc("teal", 24) + motifs.BASKET, .62, .003)
    _name_sign(room)
    _for_rent(room)
    span(node.child("ShopVolume"), -room.half, room.half, -.1, CEILING, -room.depth, -WALL - .3, "triggers")
    for index, (face, length) in enumerate(room.faces()):
        solid(node.child(f"Wall{index + 1}", place=face @ at(yaw=-90)), (-.1, 0, 0), (.2, CEILING, length))
    node.anchor("ShopDoor", 0, 0, -WALL / 2)
    node.anchor("HangingSign", -1.95, 1.6, .4)
    for name, spots in dict(Boards=((-4.1, .9, .06, 0), (4.1, .9, .06, 0)),
                            OldPaper=((-5.99, 1.15, -3, 90), (2.6, 1.15, -8.99, 0), (5.99, 1.15, -5.5, -90)),
                            Dirt=((-2.4, .05, -3.4, 0), (2, .05, -6.2, 0), (3.6, .05, -2.4, 0)),
                            LooseBox=((-4.9, 0, -7.7, 15), (-3.9, 0, -8.1, -10), (4.9, 0, -7.4, 35))).items():
        for index, spot in enumerate(spots):
            node.anchor(f"{name}{index + 1}", *spot)
    node.anchor("CashierStart", -2.2, 0, -1.6)
    node.anchor("CleanerStart", 2.2, 0, -1.6)
    room.finish(Material("ShopWalls"))


def _table(mesh, place):
    mesh.lathe(place, [(.26, 0), (.04, .06, "cocoa"), (.04, .56, "cocoa"), (.38, .58, "wood"), (.38, .62, "wood"),
                       (0, .62, "wood")], 12)
    mesh.lathe(place @ at(y=.62), [(.05, 0), (.08, .08, "blue"), (.03, .2, "blue")], 8)
    for yaw in (0, 120, 240):
        mesh.rod(place @ at(yaw=yaw), (0, .8, 0), (.07, .96, 0), .006, "forest",
                 3).ball(place @ at(yaw=yaw) @ at(.07, .98), .045, "pink", 6, 3)


def _dresser(mesh, place):
    mesh.box(place, (1.5, .95, .5), "wood", bevel=.02)
    for x, y in itertools.product((-.36, .36), (.12, .52)):
        mesh.box(place @ at(x, y, .25), (.64, .34, .03), "cream", skip="-z").ball(place @ at(x, y + .17, .28), .03,
                                                                                  "gold", 5, 3)
    for i, colour in enumerate(("tomato", "blue", "lemon", "forest", "berry")):
        mesh.box(place @ at(i * .07 - .55, .95), (.06, .24 + i % 3 * .03, .18), colour, skip="-y")


def _picture(mesh, place):
    mesh.prism(place, rectangle(0, 0, 1.2, .85), .06, "wood", back=False)
    stamp(mesh, place @ at(z=.03), [(rectangle(0, 0, 1.08, .73), "sky"), (circle(.28, .16, .11), "lemon"),
                                    (arc(-.18, -.365, .36, 0, 180, 8, 1.2), "forest"),
                                    (arc(.2, -.365, .34, 0, 180, 8, .8), "leaf")], 1, .002)


def home(parent, place, outside, glow, signs):
    openings = [(-1.6, HOME_DOOR[0], 0, HOME_DOOR[1]), (1.5, 1.8, DADO, 2.35)]
    room = Building(parent, "Home", place, outside, glow, 7, 6, openings, ("F3EBDD", "blue", "FFE3CF", "A9C8EE"),
                    "gable")
    room.floor((.4, 1.5), ("wood", "CF9459", "E0AB74"))
    room.pendant(0, -3, "teal")
    for layer, (radius, colour) in enumerate(((1.2, "tomato"), (1.05, "cream"), (.8, "orange"), (.45, "cream"))):
        room.inside.flat(at(-.4, .004 + layer * .002, -2.9, pitch=-90), circle(0, 0, radius, 18), colour)
    room.furnish(lambda mesh, spot: armchair(mesh, spot, "teal"), at(2.45, 0, -1.3, yaw=-110), (.9, 1, .9))
    room.furnish(_table, at(.45, 0, -5.5), (.7, .7, .7))
    room.furnish(_dresser, at(-1.7, 0, -5.72), (1.5, 1, .5))
    room.furnish(floor_lamp, at(2.8, 0, -2.3), (.4, 1.6, .4))
    room.furnish(potted_plant, at(-2.75, 0, -3.6), (.5, 1, .5))
    _picture(room.inside, at(-1.7, 1.9, -6))
    _picture(room.inside, at(3.2, 1.9, -3.6, yaw=-90))
    signs.add(prints.sign(place @ at(-1.6, 2.8, .07), "HOME", 1.4))
    outside.prism(place @ at(-1.6, 2.8, .03), rounded(0, 0, 1.54, .44, .08), .06, "blue", back=False)
    planter(outside, place @ at(1.5, 0, .3), 2)
    solid(room.shell, (1.5, 0, .3), (2, .7, .5))
    room.node.anchor("HomeDoor", -1.6, 0, -WALL / 2)
    room.node.anchor("Bed", 1.8, 0, -4.88)
    room.finish()


def _stock_rack(mesh, place):
    for x, z in rectangle(0, 0, 2.6, .7):
        mesh.box(place @ at(x, 0, z), (.07, 2.6, .07), "blue", skip="-y")
    for level, y in enumerate((.15, 1.05, 1.95)):
        mesh.box(place @ at(y=y), (2.64, .08, .74), "orange")
        for column in range(3):
            if (level + column) % 4 != 3:
                carton(mesh, place @ at(column * .82 - .82, y + .08, yaw=column * 7 - level * 5),
                       (.62, .42 + column % 2 * .16, .55))


def _sample_crates(mesh, place):
    mesh.box(place, (1.7, .72, .7), "crust", skip="-y", top="wood")
    for y in (.06, .28, .5):
        mesh.box(place @ at(y=y), (1.74, .17, .74), "wood", skip="-y +y")
    for index, name in enumerate(GOODS[:4] if place[0, 3] < 0 else GOODS[-4:]):
        mesh.add(product(name).mesh, place @ at(index * .38 - .57, .72, .08, yaw=8 * index - 12, scale=1.25))


def depot(parent, place, outside, glow, signs):
    room = Building(parent, "Depot", place, outside, glow, 8, 4.5, [(0, 6.2, 0, 2.7)],
                    ("E8987A", "deep", "E9DFD0", "steel"), "gable")
    room.floor((1.2, 1.2), ("C4C2BC", "BCBAB4"))
    for side in (-1, 1):
        room.furnish(_stock_rack, at(side * 1.75, 0, -4.05), (2.7, 2.6, .8))
        room.furnish(_sample_crates, at(side * 2.1, 0, -.9), (1.74, .75, .74))
        room.pendant(side * 1.6, -2.2, "deep")
    room.awning(0, 3.1, 7, 1.1, ("forest", "white"))
    outside.prism(place @ at(0, 3.55, .25), rounded(0, 0, 3.7, .96, .14), .1, "cream")
    signs.add(prints.sign(place @ at(0, 3.55, .31), "SUPPLIES", 3.5))
    room.node.anchor("Supplier", 0, 0, -.5)
    room.finish()

"""What the supplier sells: shelves, the register, decorations, posters and order boxes."""
import itertools

import numpy as np

from kit import ORIGIN, Material, Mesh, Node, at, bake_occlusion, circle, rectangle, rounded, shade
from kit.clips import eased
from store import motifs, products
from store.motifs import stamp
from store.scenery import potted_plant

from . import prints
from .model import Model, solid

GOODS = ("cereal", "pasta", "chips", "soup", "cookies", "honey", "coffee", "detergent", "milk", "cheese", "bread",
         "apple",
         "water", "cola", "orange_juice", "lemonade")
#: No product is wider or deeper than this, as it may stand on its slot turned any way.
FOOTPRINT = .18
SHELF_WIDTH = 1.3


def product(name):
    mesh = products.model(name).mesh
    low, high = mesh.bounds()
    fit = min(1.15, FOOTPRINT / max((high - low)[[0, 2]]), .28 / (high - low)[1])
    root = Node(name, Mesh().add(mesh, at(scale=fit) @ at(y=-low[1])))
    return root.trigger((0, .13, 0), (FOOTPRINT, .26, FOOTPRINT))


def _level(root, y, front, board, edge):
    """A board with two rows of six slots, which one order box fills, and its price tag."""
    number = len(root.children) + 1
    root.mesh.box(at(0, y - .035, front - .22), (SHELF_WIDTH, .035, .44), board, skip="-x +x", step=.44)
    root.mesh.box(at(0, y - .06, front), (SHELF_WIDTH, .075, .02), edge, skip="-x +x")
    level = root.anchor(f"Level{number}", 0, y, front)
    for index, (row, column) in enumerate(itertools.product(range(2), range(6))):
        level.anchor(f"Slot{index + 1}", .525 - column * .21, 0, -.11 - row * .2).trigger((0, .1, 0), (.18, .2, .18))
    tag = level.child("PriceTag", Mesh().prism(ORIGIN, rounded(0, 0, .26, .11, .02), .012, "white", "lemon"),
                      at(0, -.035, .018))
    tag.collider((0, 0, .02), (.4, .18, .05)).label("Price", at(z=.006), .23, .1)


def _shelf(name, height, depth, levels, profile, frame, board, edge):
    """`levels` are (height, front); `profile` is (z, y) round an end panel."""
    root = Node(name, Mesh())
    for y, front in levels:
        _level(root, y, front, board, edge)
    for front in sorted({front for _, front in levels}):
        # A lower step's collider ends at its board, so that it hides no price tag behind it.
        top = height if front == levels[-1][1] else max(y for y, edge_at in levels if edge_at == front)
        solid(root, (0, 0, (front - depth / 2) / 2), (SHELF_WIDTH + .1, top, front + depth / 2))
    for side in (-1, 1):
        root.mesh.prism(at(side * (SHELF_WIDTH + .05) / 2, yaw=90), profile, .05, frame)
    root.mesh.box(at(z=.02 - depth / 2), (SHELF_WIDTH, height - .06, .03), board, step=.24, skip="-x +x -y")
    root.mesh.box(at(z=-.02), (SHELF_WIDTH, levels[0][0] - .04, depth - .1), shade(frame, .6), skip="-x +x -y +y")
    return root


def shelf_stand():
    profile = [(-.42, 0), (.42, 0), (.42, .72), (0, 1.12), (-.42, 1.2)]
    root = _shelf("shelfStand", 1.2, .84, ((.58, .41), (.98, .04)), profile, "crust", "wood", "leaf")
    for y in (.06, .21, .36):
        root.mesh.box(at(0, y, .39), (SHELF_WIDTH, .12, .025), "wood", skip="-x +x -z")
    root.mesh.box(at(0, .58, -.03), (SHELF_WIDTH, .36, .02), "wood", skip="-x +x -y")
    return Model(root).baked()


def shelf_wood():
    profile = [(-.25, 0), (.25, 0), (.25, 1.5), (.12, 1.72), (-.25, 1.72)]
    root = _shelf("shelfWood", 1.72, .5, [(.36 + .45 * i, .24) for i in range(3)], profile, "wood", "cream", "teal")
    crest = [(-.65, 0), (.65, 0), (.65, .12), (.3, .16), (.18, .26), (-.18, .26), (-.3, .16), (-.65, .12)]
    root.mesh.prism(at(0, 1.62, -.2), crest, .05, "teal")
    stamp(root.mesh, at(0, 1.75, -.175), motifs.heart("cream"), .16)
    return Model(root).baked()


def shelf_tall():
    root = _shelf("shelfTall", 2, .5, [(.3 + .41 * i, .24) for i in range(4)], rectangle(0, 1, .5, 2), "deep", "white",
                  "orange")
    root.mesh.box(at(y=1.94), (SHELF_WIDTH + .14, .24, .54), "orange", bevel=.025)
    stamp(root.mesh, at(0, 2.06, .27), motifs.BASKET, .2)
    return Model(root).baked()


NOTES = {1: "mint", 5: "sky", 10: "lemon", 20: "pink", 50: "C9A8F5"}


# The keypad and the notes are tapped with a thumb from behind the counter, so they are large and face the eyes of
# whoever stands at "PlayerStand". Looking at the keyboard from there, they sit below the middle of the view and the
# screen above them, all clear of the buttons down the sides.
PAD = 1.3
DROP = .105
SCREEN_RISE, SCREEN_DISTANCE = .345, 1.2
EYES = (0, 1.62, -.95)


def _keypad(keyboard):
    numbers = keyboard.child("Numbers")
    rows = ("789", "456", "123", ("DEL", "0", "OK"))
    side = .088 * PAD
    for row, column in itertools.product(range(4), range(3)):
        text = rows[row][column]
        cap = Mesh().box(at(pitch=90), (side, .016, side), "white",
                         skip="-y +y").add(prints.key_cap(at(z=.016), text, side))
        cap.colours[:] *= shade({"DEL": "FF8A7A", "OK": "8FE07A"}.get(text, "white"), 1)
        cap.colours[:-2] *= .6
        # Delete and confirm are needed with banknotes too, so they are not among the digits.
        parent, name = (numbers, f"Key{text}") if text.isdigit() else (keyboard,
                                                                       {"DEL": "KeyRemove", "OK": "KeyProcess"}[text])
        parent.child(name, cap, at((.25 - column * .1) * PAD, (.15 - row * .1) * PAD - DROP),
                     prints.material("keys")).collider((0, 0, .01), (.1 * PAD, .1 * PAD, .02))


def _banknotes(keyboard):
    notes = keyboard.child("BankNotes")
    width, height = .25 * PAD, .072 * PAD
    for row, (amount, colour) in enumerate(NOTES.items()):
        paper = Mesh().flat(at(z=.004), rectangle(0, 0, width, height),
                            shade(colour, .6)).flat(at(z=.005), rectangle(0, 0, width - .012, height - .012), colour)
        paper.flat(at(z=.006), circle(0, 0, .026 * PAD), "white")
        note = notes.child(f"Banknote{amount}", paper, at(-.17 * PAD, (.16 - row * .08) * PAD - DROP),
                           amount=amount).collider((0, 0, .01), (width + .01, .08 * PAD, .02))
        for name, x, size in (("Amount1", .075, .075), ("Currency", 0, .045), ("Amount2", -.075, .075)):
            note.label(name, at(x * PAD, 0, .006), size * PAD, .052 * PAD)


def _facing_the_eyes(x, y, z):
    """The placement at that point whose +z looks at `EYES`."""
    dx, dy, dz = np.subtract(EYES, (x, y, z))
    return at(x, y, z, yaw=np.degrees(np.arctan2(dx, dz)), pitch=-np.degrees(np.arctan2(dy, np.hypot(dx, dz))))


def _above_in_view(point, rise, distance):
    """The point `distance` from `EYES` that is seen `rise` (a tangent) above `point` when looking straight at it."""
    ahead = np.subtract(point, EYES) / np.linalg.norm(np.subtract(point, EYES))
    right = np.cross(ahead, (0, 1, 0))
    way = ahead + rise * np.cross(right / np.linalg.norm(right), ahead)
    return np.add(EYES, way / np.linalg.norm(way) * distance)


def _paper_bag():
    bag = Mesh().box(ORIGIN, (.24, .3, .17), "card", skip="-y", top=shade("card", .3))
    for yaw in (0, 180):
        stamp(bag, at(yaw=yaw) @ at(0, .15, .085), motifs.heart("tomato"), .12)
        for a, b in itertools.pairwise(((-.06, .28), (-.04, .37), (.04, .37), (.06, .28))):
            bag.rod(at(yaw=yaw), (*a, .087), (*b, .087), .006, "cocoa")
    return bag


def register():
    mesh, top = Mesh(), .9
    root = solid(Node("register", mesh), (0, 0, 0), (2, top, .8))
    mesh.box(ORIGIN, (1.86, .1, .66), "deep", skip="-y +y").box(at(y=.1), (1.92, .75, .72), "teal", skip="+y", step=.4)
    mesh.box(at(y=.85), (2, .05, .8), "wood", bevel=.012).box(at(-.5, top), (.84, .006, .58), "slate", skip="-y")
    for x in (-.62, 0, .62):
        mesh.prism(at(x, .48, .365), rounded(0, 0, .5, .54, .04), .02, "cream", back=False)
        mesh.box(at(x, .62, -.365), (.5, .16, .02), "deep").box(at(x, .69, -.385), (.14, .02, .02), "gold")
    stamp(mesh, at(0, .48, .376), motifs.disc("teal", 14) + motifs.BASKET[:2], .3)
    # High enough that the lowest keys stand clear of the counter's edge in front of them.
    keys = (.3, top + .36, -.2)
    slope = _facing_the_eyes(*keys)
    mesh.box(slope @ at(0, -.22 * PAD - DROP, -.03), (.64 * PAD, .44 * PAD, .05), "ink", bevel=.01)
    stamp(mesh, slope @ at(0, -DROP, -.055, yaw=180), motifs.disc("teal", 14) + motifs.BASKET[:2], .3)
    mesh.box(at(.3, top, -.12), (.16, .3, .12), "slate")
    # The screen stands behind the keypad on a post, seen just above it, and a little towards the middle of the counter,
    # so that it is also clear of the clock while the goods are scanned.
    x, y, z = _above_in_view(np.subtract(keys, (.06, 0, 0)), SCREEN_RISE, SCREEN_DISTANCE)
    screen = _facing_the_eyes(x, y, z)
    mesh.box(at(x, top, z + .03), (.1, y - top, .04), "slate").prism(screen, rounded(0, 0, .56, .34, .03), .04, "ink",
                                                                      "slate")
    face = screen @ at(z=.021)
    root.child("Screen", Mesh().flat(ORIGIN, rectangle(0, 0, .51, .29), "ink"), face,
               Material("Screen", glow="0E3B44"))
    for row, name in enumerate(("Total", "CustomerPaid", "Change")):
        root.label(f"{name}Caption", face @ at(.13, .092 - row * .092), .22, .065)
        root.label(name, face @ at(-.12, .092 - row * .092), .24, .085)
    keyboard = root.child("Keyboard", place=slope @ at(z=.002))
    _keypad(keyboard)
    _banknotes(keyboard)
    cross = [([(x * .7 - y * .7 * s, x * .7 * s + y * .7) for x, y in rectangle(0, 0, .9, .2)], "white")
             for s in (-1, 1)]
    for name, motif in (("Wrong", motifs.disc("tomato", 20) + cross), ("Done", motifs.disc("leaf", 20) + motifs.TICK)):
        stamp(root.child(name, Mesh(), slope @ at(0, -DROP, .004)).mesh, ORIGIN, motif, .28 * PAD)
    root.child("Bag", _paper_bag(), at(.86, top, .12, yaw=10))
    for index, (x, z) in enumerate(((-.24, -.15), (-.5, -.15), (-.76, -.15), (-.26, .15), (-.54, .15), (-.82, .15))):
        root.anchor(f"Product{index + 1}", x, top + .006, z)
    root.anchor("AfterScanning", .86, top + .02, .12)
    root.anchor("PlayerStand", EYES[0], 0, EYES[2])
    root.anchor("CustomersCome", -.4, 0, 1, yaw=180)
    bake_occlusion([mesh], .3, .45, floor=0)
    return Model(root)


def floor_lamp(mesh, place):
    for yaw in (0, 120, 240):
        mesh.rod(place @ at(yaw=yaw), (0, 0, .25), (0, 1.25, .02), .018, "wood", 5)
    return mesh.lathe(place, [(0, 1.3), (.27, 1.2, "lemon"), (.26, 1.25, "orange"), (.19, 1.58, "cream"),
                              (.18, 1.62, "orange"), (0, 1.62, "lemon")], 12)


def armchair(mesh, place, colour):
    for x, z in rectangle(0, 0, .66, .6):
        mesh.cylinder(place @ at(x, 0, z), .03, .14, "cocoa", 5)
    mesh.box(place @ at(y=.13), (.76, .2, .72), shade(colour, .7), bevel=.03).box(place @ at(0, .32, .05),
                                                                                  (.56, .13, .64), colour, bevel=.04)
    mesh.box(place @ at(0, .3, -.28, pitch=-8), (.72, .66, .17), colour, bevel=.06)
    for side in (-1, 1):
        mesh.box(place @ at(side * .35, .25), (.16, .38, .72), colour, bevel=.05)
    return mesh.box(place @ at(0, .44, -.12, pitch=-18), (.34, .3, .1), "lemon", bevel=.04)


def _decoration(name, mesh, size):
    return Model(solid(Node(name, mesh), (0, 0, 0), size)).baked(.2)


def plant():
    mesh = Mesh()
    potted_plant(mesh, ORIGIN, "brick")
    return _decoration("plant", mesh, (.55, 1.4, .55))


def gumballs():
    mesh = Mesh().lathe(ORIGIN, [(.22, 0), (.2, .05, "ink"), (.035, .1, "ink"), (.035, .68, "steel"), (.18, .7, "wine"),
                                 (.14, .95, "tomato"), (0, .95, "steel")], 12)
    mesh.lathe(at(y=1.32), [(.11, 0), (.08, .05, "tomato"), (.02, .06, "tomato"), (0, .1, "gold")], 12)
    mesh.prism(at(0, .82, .16), rounded(0, 0, .11, .15, .03), .03, "steel").box(at(0, .83, .185, roll=30),
                                                                                (.08, .02, .025), "gold")
    sweets = [(x, y, z) for y, radius, count in ((1.01, .09, 6), (1.08, .14, 9), (1.16, .13, 8), (1.17, .045, 3))
              for x, z in circle(0, 0, radius, count)]
    for centre, colour in zip(sweets, itertools.cycle(("lemon", "pink", "blue", "leaf", "orange"))):
        mesh.ball(at(*centre), .046, colour, 6, 3)
    model = _decoration("gumballs", mesh, (.46, 1.42, .46))
    model.root.child("Globe", Mesh().ball(at(y=1.14), .215, "sky", 12, 7), material=Material("Globe", alpha=.25))
    return model


def poster(name):
    """It faces +x, because it is turned on the wall about its x axis."""
    root = Node(name, Mesh().prism(at(.012, yaw=90), rectangle(0, 0, .81, 1.06), .024, "white",
                                   "wood")).collider((0, 0, 0), (.08, 1.06, .81))
    root.child("Picture", prints.sheet(at(.027, yaw=90), .75, 1), material=prints.material(name))
    return Model(root)


def order_box():
    width, height, depth = .78, .38, .6
    mesh = Mesh().box(ORIGIN, (width, height, depth), "card", skip="+y")
    lining = Mesh().box(at(y=.11), (width - .004, height - .11, depth - .004), shade("card", .6), skip="+y")
    lining.corners[:] = lining.corners[:, ::-1]
    lining.normals[:] *= -1
    mesh.add(lining)
    root = solid(Node("orderBox", mesh), (0, 0, 0), (width, height + .02, depth))
    slots = root.child("Slots")
    for index, (row, column) in enumerate(itertools.product(range(3), range(4))):
        slots.anchor(f"Slot{index + 1}", -.285 + column * .19, .1, .19 - row * .19)
    for side, yaw in (("Front", 0), ("Back", 180)):
        face = at(yaw=yaw) @ at(0, .19, depth / 2 + .002)
        mesh.flat(face, rounded(0, 0, .56, .28, .03), "white")
        root.label(f"Picture{side}", face @ at(.12), .25, .25)
        root.label(f"Count{side}", face @ at(-.14), .2, .16)
    hinges = {}
    for name, yaw in (("FlapLeft", 90), ("FlapRight", -90)):
        hinges[name] = at(y=height, yaw=yaw) @ at(z=-width / 2)
        flap = Mesh().box(at(z=width / 4), (depth, .008, width / 2), "card").box(at(0, .001, width / 2 - .025),
                                                                                 (depth + .004, .009, .05), "cream")
        root.child(name, flap, hinges[name])
        stamp(mesh, at(yaw=yaw) @ at(0, .19, width / 2), motifs.ARROW, .18, tint="cocoa")
    return Model(root, {"Open": (.4, lambda t: {name: hinge @ at(pitch=eased(t, (0, 0), (.75, -215), (1, -205)))
                                                for name, hinge in hinges.items()})})


def models():
    return [shelf_stand(), shelf_wood(), shelf_tall(), register(), plant(),
            _decoration("floorLamp", floor_lamp(Mesh(), ORIGIN), (.54, 1.62, .54)),
            _decoration("armchair", armchair(Mesh(), ORIGIN, "berry"), (.88, .96, .86)),
            gumballs(), *map(poster, prints.POSTERS), order_box()]

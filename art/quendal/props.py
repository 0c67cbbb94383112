"""The things about town that the player uses."""
import random

from kit import GLASS, ORIGIN, Material, Mesh, Node, arc, at, circle, rectangle, rounded, shade
from kit.clips import eased
from store import motifs
from store.motifs import stamp

from . import prints
from .model import Model, solid

SHOP_DOOR, HOME_DOOR = (2.4, 2.45), (1.5, 2.35)


def _door(name, size, hinges, dress):
    """`hinges` maps a leaf's name to the side it hangs on. Leaves open inwards, which is towards -z."""
    root, width = solid(Node(name), (0, 0, 0), (*size, .12)), size[0] / len(hinges)
    for leaf, side in hinges.items():
        dress(root.child(leaf, Mesh(), at(side * size[0] / 2)), at(-side * width / 2), width, size[1], -side)

    def swing(t):
        return {leaf: at(side * size[0] / 2, yaw=-side * eased(t, (0, 0), (1, 100))) for leaf, side in hinges.items()}

    return Model(root, {"DoorOpen": (.6, swing)})


def _glazed_leaf(leaf, middle, width, height, free_side):
    for side in (-1, 1):
        leaf.mesh.box(middle @ at(side * (width / 2 - .075)), (.14, height, .06), "teal")
        leaf.mesh.box(middle @ at(free_side * (width / 2 - .08), .95, side * .05), (.035, .36, .035), "gold")
    for y, tall in ((0, .6), (height - .14, .14)):
        leaf.mesh.box(middle @ at(y=y), (width - .28, tall, .045), "teal", skip="-x +x")
    leaf.child(f"{leaf.name}Glass", Mesh().box(middle @ at(y=.6), (width - .28, height - .74, .01), "sky",
                                               skip="-x +x -y +y"), material=GLASS)


def _panelled_leaf(leaf, middle, width, height, free_side):
    leaf.mesh.box(middle, (width - .01, height, .06), "tomato")
    for side in (-1, 1):
        face = middle @ at(z=side * .03, yaw=90 - side * 90)
        for x in (-.3, .3):
            leaf.mesh.prism(face @ at(x, .65), rectangle(0, 0, .42, .8), .02, shade("tomato", .75), back=False)
        stamp(leaf.mesh, face @ at(y=1.72), motifs.disc("cream", 14) + [(circle(0, 0, .5, 14), "sky")], .5, .003)
        leaf.mesh.ball(middle @ at(free_side * (width / 2 - .13), 1.15, side * .07), .045, "gold", 6, 4)


def bin_():
    width, height, depth = 1.9, .95, 1.2
    mesh = Mesh().box(at(y=.1), (width, .1, depth), shade("forest", .25))
    root = solid(Node("bin", mesh), (0, 0, 0), (width, .2, depth))
    for side in (-1, 1):
        for (x, z), (wide, deep) in (((side * width / 2, 0), (.08, depth)),
                                     ((0, side * depth / 2), (width + .08, .08))):
            mesh.box(at(x, .1, z), (wide, height - .16, deep), "forest",
                     step=.5).box(at(x, height - .07, z), (wide + .05, .07, deep + .05), "deep")
            solid(root, (x, 0, z), (wide, height, deep))
        for z in (-.45, .45):
            mesh.prism(at(side * .8, .08, z, yaw=90), circle(0, 0, .08, 8), .07, "ink")
    stamp(mesh, at(0, .52, depth / 2 + .04), motifs.RECYCLE, .5)
    hinge = at(0, height, -depth / 2)
    lid = Mesh().box(at(z=depth / 2), (width + .14, .07, depth + .14), "lemon", bevel=.025).box(at(0, .02, depth + .1),
                                                                                                (.5, .03, .06), "ink")
    for x in (-.6, -.2, .2, .6):
        lid.box(at(x, .07, depth / 2), (.1, .02, depth - .2), "gold", skip="-y")
    root.child("Lid", lid, hinge)
    root.child("Near").trigger((0, 1, 1.2), (5, 2, 5))
    root.child("Inside").trigger((0, .7, 0), (width - .1, 1, depth - .1))

    def lid_at(*keys):
        return lambda t: {"Lid": hinge @ at(pitch=eased(t, *keys))}

    return Model(root, {"BinOpeningAnim": (.5, lid_at((0, 0), (.7, -102), (1, -95))),
                        "BinClosingAnim": (.4, lid_at((0, -95), (.6, 0), (.8, -5), (1, 0)))}).baked(.4)


def hanging_sign():
    """The pivot is the middle of the board; the wall is 0.4 behind it."""
    bracket = Mesh().rod(ORIGIN, (0, .42, -.4), (0, .42, .04), .018, "ink").box(at(0, .32, -.39), (.07, .2, .02), "ink")
    root = Node("hangingSign", bracket).collider((0, .05, 0), (.72, .55, .2))
    board = root.child("Board", Mesh().prism(ORIGIN, rounded(0, 0, .7, .32, .04), .03, "cream", "wood"))
    for side in (-1, 1):
        board.mesh.rod(ORIGIN, (side * .25, .15, 0), (0, .42, 0), .007, "cocoa")
    board.child("Faces", prints.sign(at(z=.017), "CLOSED", .64, .58).add(prints.sign(at(z=-.017, yaw=180), "OPEN", .64,
                                                                                     .58)),
                material=prints.material("signs"))
    return Model(root, {"HangingSign_Flip": (.5, lambda t: {"Board": at(yaw=eased(t, (0, 0), (.75, 192), (1, 180)))})})


def boards():
    mesh = Mesh()
    for layer, (y, roll, colour) in enumerate(((.25, 4, "wood"), (1.35, -5, "wood"), (.8, 19, "crust"),
                                               (.8, -16, "card"))):
        plank = at(0, y, .02 + max(layer - 1, 0) * .035, roll=roll)
        mesh.prism(plank, [(-1.5, -.12), (1.5, -.12), (1.44, 0), (1.52, .12), (-1.46, .12), (-1.53, .03)], .035, colour,
                   shade(colour, .6))
        for x in (-1.33, 1.33):
            mesh.flat(plank @ at(z=.02), circle(x, 0, .025, 6), "ink")
        mesh.flat(plank @ at(z=.019), rectangle(layer * .3 - .5, .04, 1, .012), shade(colour, .6))
    root = solid(Node("boards", mesh), (0, 0, .06), (3, 1.6, .12))
    root.anchor("Progress", 0, .8, .2, yaw=180)
    return Model(root)


def dirt(name, colour, litter):
    """It is made 5 cm above the floor, so it lies that far below its pivot."""
    chance, mesh, floor = random.Random(name), Mesh(), at(y=-.04, pitch=-90)
    for layer, (size, tone) in enumerate(((.46, 1), (.26, .72))):
        swell = [chance.uniform(.7, 1.1) for _ in range(7)]
        outline = [(x * s, y * s) for i, (x, y) in enumerate(circle(0, 0, size, 21))
                   for s in [swell[i // 3] * (.82 if i % 3 == 0 else 1)]]
        mesh.flat(floor @ at(z=layer * .003), outline, shade(colour, tone))
    for x, y in circle(0, 0, .56, 5):
        mesh.flat(floor, circle(x + chance.uniform(-.1, .1), y, chance.uniform(.03, .07), 7), colour)
    for tone, (x, z) in zip(litter, circle(0, 0, .22, 3)):
        mesh.ball(at(x, -.01, z, yaw=chance.uniform(0, 90), roll=25, scale=(1.2, .7, 1)), .06, tone, 5, 3, smooth=False)
    root = Node(name, mesh, material=Material("Dirt", alpha=.95)).trigger((0, .1, 0), (1, .3, 1))
    root.anchor("Progress", 0, .35, 0)
    return Model(root)


def old_paper():
    root, hinge = solid(Node("oldPaper"), (0, 0, .04), (.8, 1, .04)), at(z=.02)
    paper = Mesh().prism(ORIGIN, [(-.4, 0), (.22, 0), (.27, .1), (.4, .16), (.4, 1), (-.4, 1), (-.4, .55), (-.34, .5),
                                  (-.4, .44)], .004, "sand")
    for x, y, wide, tall in ((0, .87, .64, .1), (-.17, .62, .3, .26),
                             *((.18, .73 - i * .07, .28, .025) for i in range(4)),
                             *((-.04, .4 - i * .07, .56, .025) for i in range(4))):
        paper.flat(at(z=.004), rectangle(x, y, wide, tall), "9C8A6A")
    root.child("Sheet", paper, hinge)
    tape = root.child("Tape", Mesh())
    for side in (-1, 1):
        tape.mesh.flat(at(side * .37, .97, .027, roll=side * -40), rectangle(0, 0, .2, .06), "cream")
    return Model(root, {"Peel": (1.1, lambda t: {"Sheet": hinge @ at(pitch=eased(t, (0, 0), (.3, 14), (.5, 6), (1, 28)),
                                                                     roll=eased(t, (0, 0), (.4, -5), (1, 7)))})})


def carton(mesh, place, size):
    width, height, depth = size
    mesh.box(place, size, "card", bevel=.012).box(place @ at(y=height * .65), (.1, height * .35 + .003, depth + .006),
                                                  "cream", skip="-y")
    return mesh.flat(place @ at(z=depth / 2 + .003), rectangle(width * .28, height * .25, .15, .1), "white")


def loose_box():
    size = (.62, .55, .55)
    return Model(solid(Node("looseBox", carton(Mesh(), ORIGIN, size)), (0, 0, 0), size))


def money_bag():
    mesh = Mesh().lathe(ORIGIN, [(.13, 0), (.22, .07, "sand"), (.225, .24, "sand"), (.15, .36, "sand"),
                                 (.06, .42, "sand"), (.065, .45, "wine"),
                                 (.13, .54, "sand"), (0, .49, "card")], 10)
    letter = arc(0, .15, .2, 30, 270, 6) + arc(0, -.15, .1, 90, -150, 6) + arc(0, -.15, .2, -150, 90,
                                                                               6) + arc(0, .15, .1, 270, 30, 6)
    for yaw in (0, 180):
        stamp(mesh, at(yaw=yaw) @ at(0, .16, .215), [(letter, "forest"), (rectangle(0, 0, .06, .92), "forest")], .19)
    for x, z, count in ((.27, .12, 3), (.17, .26, 1), (-.25, .2, 2)):
        mesh.cylinder(at(x, 0, z), .05, .02 * count, "gold", 8, "lemon")
    return Model(solid(Node("moneyBag", mesh), (0, 0, 0), (.5, .55, .5))).baked(.15)


def bed():
    mesh = Mesh().box(at(y=.14), (1.36, .2, 2.05), "wood").box(at(y=.33), (1.28, .2, 2), "white", bevel=.05)
    for z, tall in ((-1.04, 1.1), (1.04, .68)):
        mesh.prism(at(0, tall / 2, z), rounded(0, 0, 1.44, tall, .12), .07, "wood", "crust")
    mesh.box(at(0, .3, .3), (1.38, .27, 1.38), "teal", bevel=.05).box(at(0, .3, -.36), (1.4, .29, .24), "cream",
                                                                      bevel=.05)
    for x, z in ((-.3, .05), (.3, .3), (-.25, .65)):
        stamp(mesh, at(x, .57, z, pitch=-90), motifs.MOON, .22, .002, "lemon")
    mesh.box(at(0, .5, -.75, pitch=14), (.8, .16, .42), "lemon", bevel=.06)
    return Model(solid(Node("bed", mesh), (0, 0, 0), (1.44, .7, 2.16))).baked(.2)


def models():
    return [_door("shopDoor", SHOP_DOOR, {"LeafLeft": -1, "LeafRight": 1}, _glazed_leaf),
            _door("homeDoor", HOME_DOOR, {"Leaf": 1}, _panelled_leaf),
            bin_(), hanging_sign(), boards(), old_paper(), loose_box(), money_bag(), bed(),
            dirt("dirt1", "8A6642", ()), dirt("dirt2", "9A958A", ("white", "sand", "white")),
            dirt("dirt3", "A9A04E", ("tomato", "cream"))]

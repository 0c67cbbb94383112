"""What the player works with: checkout, terminal, open sign and bin. Each is a node with a collider of its own."""
from kit import ORIGIN, Material, Mesh, at, circle, rectangle, rounded

from . import motifs
from .motifs import stamp
from .products import CELL_HEIGHT

SCREEN = Material("Screen")
COUNTER_TOP = .9


def register(mesh, place):
    """A monitor on a post. Returns its face."""
    mesh.box(place, (.2, .02, .14), "slate", skip="-y").box(place @ at(z=-.03), (.05, .42, .035), "slate", skip="-y")
    face = place @ at(y=.56, pitch=-6)
    mesh.prism(face, rounded(0, 0, .68, .46, .035), .04, "ink", rim="slate")
    stamp(mesh, face @ at(z=-.02, yaw=180), motifs.disc("teal", 16) + motifs.BASKET, .24, .0015)
    return face @ at(z=.021)


def checkout(parent, x, z):
    """The node's +z points at the cashier, so that goods put on it face him. Its pivot is just under the top."""
    mesh = Mesh()
    counter = parent.child("Checkout", mesh, at(x, COUNTER_TOP - .02, z, yaw=180))
    counter.collider((0, .02 - COUNTER_TOP / 2, 0), (2.5, COUNTER_TOP, .84))
    # From here on x is the cashier's right and z is towards the customer.
    floor, top = at(y=.02 - COUNTER_TOP, yaw=180), at(y=.02, yaw=180)
    mesh.box(floor, (2.3, .1, .66), "deep", skip="-y +y")
    mesh.box(floor @ at(y=.1), (2.4, .74, .74), "teal", skip="+y", step=.6)
    mesh.box(top @ at(y=-.06), (2.5, .06, .84), "wood", bevel=.015, step=.3)
    for i in range(15):
        mesh.box(floor @ at(-1.12 + i * .16, .16, .375), (.09, .6, .016), "3CC4B5", skip="-z -y +y")
    stamp(mesh, floor @ at(0, .47, .385), [(circle(0, 0, .72, 20), "cream")] + motifs.disc("teal", 20) + motifs.BASKET,
          .36)
    for side in (-.75, 0, .75):
        mesh.box(floor @ at(side, .6, -.375), (.66, .18, .02), "deep", skip="+z")
        mesh.box(floor @ at(side, .68, -.39), (.18, .025, .02), "steel", skip="+z")

    mesh.box(top @ at(.6, 0, .0), (1.2, .006, .58), "steel", skip="-y")
    mesh.box(top @ at(.6, 0, .0), (1.14, .009, .52), "3A4856", skip="-y")
    for i in range(9):
        mesh.flat(top @ at(.1 + i * .125, .0105, 0, pitch=-90), rectangle(0, 0, .006, .52), "ink")
    mesh.box(top @ at(-.14, 0, .1), (.22, .012, .3), "steel", skip="-y")
    mesh.flat(top @ at(-.14, .0135, .1, pitch=-90), rounded(0, 0, .16, .22, .02), "ink")
    mesh.flat(top @ at(-.14, .015, .1, pitch=-90), rectangle(0, 0, .008, .19), "tomato")
    mesh.box(top @ at(-.73, 0, -.06), (.92, .004, .52), "white", skip="-y")
    mesh.flat(top @ at(-.73, .005, -.06, pitch=-90), rounded(0, 0, .87, .47, .03), "mint")
    stamp(mesh, top @ at(-.73, .005, -.06, yaw=180, pitch=-90), motifs.TICK, .2)
    reader = top @ at(1.02, .05, .35, pitch=20)
    mesh.box(top @ at(1.02, 0, .35), (.04, .06, .04), "slate").box(reader, (.1, .03, .14), "ink", bevel=.008)
    mesh.flat(reader @ at(0, .031, -.03, pitch=-90), rectangle(0, 0, .07, .045), "mint")
    counter.label("RegisterScreen", register(mesh, top @ at(-.68, 0, .3, yaw=158)), .63, .41)

    cell = [.285, CELL_HEIGHT, .2]
    counter.child("GridBeforeScanning", place=top @ at(.05, .009, -.21), size=[.87, .29, .42], cell=cell)
    counter.child("GridAfterScanning", place=top @ at(-.295, .006, .15, yaw=180), size=[.87, .29, .42], cell=cell)
    counter.child("CashPoint", place=top @ at(-.13, .01, -.2))
    counter.child("RegisterCamera", place=floor @ at(.05, 1.62, -1.15, pitch=15))
    counter.child("CashierPoint", place=floor @ at(.05, 0, -.9))
    for i in range(6):
        counter.child(f"Queue{i}", place=floor @ at(.25 + i * .78, 0, .92, yaw=-90 if i else 180))
    counter.child("NoProductsPoint", place=floor @ at(-1.9, 0, 1.2, yaw=-20))
    return counter


def terminal(parent, place):
    """A desk with a computer. The pivot is at the screen."""
    mesh, screen, base = Mesh(), Mesh(), at(y=-1.2)
    desk = parent.child("Terminal", mesh, place @ at(y=1.2)).collider((0, -.78, .05), (1.5, .84, .7))
    desk.collider((0, -.02, 0), (.8, .68, .2))
    mesh.box(base @ at(0, .79, .05), (1.5, .05, .7), "wood", bevel=.012, step=.4)
    mesh.box(base @ at(.5, 0, .05), (.42, .79, .6), "white", skip="-y +y")
    mesh.box(base @ at(-.69, 0, .05), (.05, .79, .6), "white", skip="-y +y")
    for y in (.06, .3, .54):
        mesh.box(base @ at(.5, y, .355), (.37, .21, .016), "orange", skip="-z")
        mesh.box(base @ at(.5, y + .13, .37), (.12, .02, .02), "white", skip="-z")
    top = base @ at(y=.84)
    mesh.box(top, (.26, .015, .18), "steel", skip="-y").box(top @ at(z=-.04), (.07, .3, .03), "steel", skip="-y")
    face = at(y=.02, pitch=-6)
    mesh.prism(face, rounded(0, 0, .78, .5, .03), .04, "white")
    stamp(mesh, face @ at(z=-.02, yaw=180), motifs.disc("orange", 14) + motifs.PARCEL, .2)
    mesh.box(top @ at(0, 0, .26), (.44, .016, .15), "white", skip="-y").box(top @ at(-.33, 0, .26), (.06, .028, .1),
                                                                            "white", .012)
    for row in range(3):
        for column in range(9):
            mesh.flat(top @ at(-.184 + column * .046, .018, .218 + row * .042, pitch=-90), rectangle(0, 0, .036, .032),
                      "steel")
    mesh.cylinder(top @ at(.52, 0, .2), .045, .1, "tomato", 8, top="cocoa")
    mesh.box(top @ at(-.56, 0, -.03, yaw=14), (.22, .16, .2), "card").box(top @ at(-.56, .1, -.03, yaw=14),
                                                                          (.05, .062, .204), "cream")

    page = [(rectangle(0, 0, .75, .47), "ink"), (rectangle(0, 0, .72, .44), "ice"),
            (rectangle(0, .185, .72, .07), "teal")]
    stamp(screen, face @ at(z=.02), page, 1, .0007)
    stamp(screen, face @ at(.31, .185, .0225), motifs.BASKET, .05, .0003)
    for i, motif in enumerate((motifs.fruit("tomato"), motifs.CHEESE, motifs.LOAF, motifs.TIN, motifs.PARCEL,
                               motifs.CONE)):
        card = face @ at(.225 - i % 3 * .225, .06 - i // 3 * .175, .022)
        stamp(screen, card, [(rectangle(0, 0, .2, .155), "white"), (rectangle(0, -.055, .12, .022), "orange")], 1,
              .0005)
        stamp(screen, card @ at(0, .018, .001), motif, .095, .0003)
    desk.child("TerminalScreen", screen, material=SCREEN)
    return desk


def open_sign(parent, post, place):
    """Both boards read from either side, so the sign may spin."""
    post.lathe(place, [(.22, 0), (.2, .03, "ink"), (.025, .06, "ink"), (.02, 1.12, "ink"), (.045, 1.15, "gold"),
                       (0, 1.19, "gold")], 10)
    sign = parent.child("OpenSign", place=place @ at(y=1.42)).collider((0, 0, 0), (.74, .5, .16))
    for name, colour, motif in (("Open", "forest", motifs.TICK), ("Closed", "tomato", motifs.MOON)):
        board = sign.child(name, Mesh().prism(ORIGIN, rounded(0, 0, .72, .46, .08, 3), .04, "white", rim="wood"))
        for side, yaw in (("Front", 0), ("Back", 180)):
            face = at(yaw=yaw) @ at(z=.02)
            stamp(board.mesh, face, [(rounded(0, 0, .67, .41, .06, 3), colour)], 1)
            stamp(board.mesh, face @ at(0, .09, .001), motif, .18)
            board.label(f"{name}Label{side}", face @ at(0, -.09, .001), .6, .16)
    return sign


def garbage_bin(parent, place):
    """The pivot is high and near the front, within the player's reach."""
    mesh, base = Mesh(), at(0, -1, -.3)
    node = parent.child("GarbageBin", mesh, place @ at(0, 1, .3)).collider((0, -.4, -.3), (1.4, 1.2, .86))
    mesh.prism(base @ at(y=.14, yaw=90), [(-.32, 0), (.32, 0), (.4, .92), (-.4, .92)], 1.26, "forest")
    mesh.box(base @ at(y=1.02), (1.38, .08, .88), "leaf", bevel=.015)
    mesh.flat(base @ at(y=1.102, pitch=-90), rectangle(0, 0, 1.24, .74), "ink")
    mesh.box(base @ at(0, 1.1, -.42, pitch=-72) @ at(z=.38), (1.36, .05, .76), "deep", bevel=.015)
    mesh.box(base @ at(.25, .98, 0, yaw=20, roll=25), (.42, .28, .3), "card")
    mesh.box(base @ at(-.3, .95, -.1, yaw=-10, pitch=-20), (.5, .42, .04), "card")
    for x in (-.5, .5):
        for z in (-.24, .24):
            mesh.lathe(base @ at(x + .03, .08, z, roll=90),
                       [(0, 0), (.08, 0, "slate"), (.08, .06, "ink"), (0, .06, "slate")], 8)
    stamp(mesh, base @ at(0, .6, .36, pitch=5), motifs.RECYCLE, .5, .002)
    return node

"""What people hold, and what they leave behind."""
import math

from kit import ORIGIN, Mesh, Node, arc, at, bake_occlusion, circle, mix, rectangle, rounded, save_model, shade
from people.grips import BASKET_GRIP, PAYMENT_GRIP

from .motifs import stamp


def basket():
    """Its pivot is the left hand's; the middle of the handle lies in the palm."""
    def ring(grow, y):
        return [(x, y, -z) for x, z in rectangle(0, 0, .24 + grow, .38 + grow)]

    rings = [ring(-.05, -.38), ring(0, -.2), ring(.02, -.2), ring(.02, -.175), ring(-.015, -.175), ring(-.06, -.37)]
    mesh = Mesh().loft(ORIGIN, rings, ["tomato"] * 4 + ["wine"], smooth=False)
    mesh.face(ORIGIN, rings[0][::-1], "tomato").face(ORIGIN, rings[-1], "wine")
    for yaw, out, count in ((0, .178, 3), (180, .178, 3), (90, .108, 5), (270, .108, 5)):
        for i in range(count):
            mesh.flat(at(yaw=yaw) @ at((i - count // 2) * .058, -.29, out + .001, pitch=8), rectangle(0, 0, .024, .11),
                      "wine")
    mesh.prism(at(yaw=90),
               [(-.19, -.18), (-.12, .01), (.12, .01), (.19, -.18), (.172, -.18), (.108, -.01), (-.108, -.01),
                            (-.172, -.18)], .022, "ink")
    goods = Mesh().box(at(0, -.36, -.09, yaw=10, pitch=-10), (.14, .25, .07), "lemon", top="orange")
    goods.lathe(at(.04, -.36, .1, pitch=12),
                [(.04, 0), (.04, .2, "sky"), (.016, .26, "sky"), (.018, .29, "blue"), (0, .29, "blue")], 6)
    goods.ball(at(-.04, -.2, .03), .058, "leaf", 6, 4)
    root = Node("Basket")
    root.child("Grip", mesh, BASKET_GRIP).child("Contents", goods)
    return root


def payment():
    """Its pivot is the left hand's. Notes and card stand up from the fingers as the hand is held out, larger than
    life so that they are easy to tap."""
    cash = Mesh()
    for i, colour in enumerate(("sky", "8FD47C", "leaf")):
        place = at(0, 0, (i - 1) * .004, roll=(1 - i) * 20) @ at(y=.09)
        cash.prism(place, rectangle(0, 0, .1, .2), .001, mix(colour, "white", .6))
        for yaw in (0, 180):
            stamp(cash, place @ at(yaw=yaw),
                  [(rectangle(0, 0, .082, .182), colour), (circle(0, 0, .028, 8, 1.3), "cream")], 1, .0008)
    place = at(y=.07, roll=70)
    card = Mesh().prism(place, rounded(0, 0, .17, .11, .012), .003, "blue")
    for yaw in (0, 180):
        stamp(card, place @ at(yaw=yaw) @ at(z=.0015),
              [(rectangle(0, .032, .17, .018), "navy"), (rectangle(-.045, 0, .03, .024), "gold"),
                                                        (rectangle(-.005, -.032, .11, .008), "white")], 1)
    root = Node("Payment").collider((PAYMENT_GRIP @ (0, .08, 0, 1))[:3], (.34, .34, .34))
    grip = root.child("Grip", place=PAYMENT_GRIP)
    grip.child("Cash", cash)
    grip.child("Card", card)
    return root


def pan():
    """Held at its pivot, with the dish above and its hollow towards +z."""
    mesh = Mesh().lathe(at(0, .33, -.03, pitch=90),
                        [(0, 0), (.07, 0, "steel"), (.115, 0, "slate"), (.15, .048, "tomato"),
                        (.142, .05, "steel"), (.11, .008, "ink"), (0, .008, "3A4856")], 20)
    mesh.lathe(at(scale=(1, 1, .7)), [(0, -.09), (.02, -.08, "cocoa"), (.023, -.03, "wood"), (.017, .12, "wood"),
                                      (.012, .125, "steel"), (.016, .195, "steel")], 8)
    bake_occlusion([mesh], distance=.06, strength=.4)
    return Node("Pan", mesh)


def trash_bag():
    mesh = Mesh().lathe(ORIGIN, [(.17, 0), (.27, .12, "3E4C59"), (.25, .32, "3E4C59"), (.13, .46, "3E4C59"),
                                 (.04, .52, "3E4C59"),
                                 (.04, .55, "lemon"), (.12, .66, "3E4C59"), (0, .6, "ink")], 9, False)
    x, y, z = (mesh.positions[..., axis] for axis in range(3))
    lumps = 1 + .1 * (((x * 37 + y * 53 + z * 71).round(2) % 2) - 1)
    mesh.positions[..., ::2] *= lumps[..., None]
    mesh.lathe(at(.3, .04, .16, yaw=40, roll=90), [(0, 0), (.04, 0, "steel"), (.04, .12, "tomato"), (0, .12, "steel")],
               7)
    mesh.ball(at(-.24, .045, .22), .05, "cream", 5, 3, smooth=False)
    bake_occlusion([mesh], distance=.25, floor=0)
    return Node("TrashBag", mesh).collider((0, .32, 0), (.52, .64, .52))


def puddle(name, colour, bits):
    def blob(size):
        return [(x * r, y * r) for i, (x, y) in enumerate(arc(0, 0, size, 0, 348, 29))
                for r in [1 + .2 * math.sin(i * math.tau / 6) + .14 * math.sin(i * math.tau / 15 + 1)]]

    layers = [(blob(.36), shade(colour, .75)), (blob(.3), colour)]
    layers += [(circle(x, y, r, 7), colour) for x, y, r in ((.5, .2, .05), (-.45, -.3, .06), (-.2, .52, .035))]
    mesh = Mesh()
    stamp(mesh, at(y=.008, pitch=-90), layers, 1)
    for x, y in circle(0, 0, .15, 5):
        mesh.flat(at(y=.015, pitch=-90), circle(x + y * .4, y, .025, 5), bits)
    return Node(name, mesh).trigger((0, .05, 0), (.9, .1, .9))


PROPS = dict(basket=basket, payment=payment, pan=pan, trash_bag=trash_bag,
             splatter=lambda: puddle("Splatter", "9A6236", "wood"), vomit=lambda: puddle("Vomit", "A9C23F", "orange"))


def build():
    for name, make in PROPS.items():
        save_model(f"props/{name}", make())

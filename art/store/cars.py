"""One car with four bodies, of which the game shows one."""
from kit import Mesh, Node, at, bake_occlusion, circle, rectangle, rounded, save_model, shade

from . import motifs
from .motifs import stamp

WINDOW = "3C5A78"


def body(colour, length, cabin, roof=None, width=1.7):
    """`cabin` is the z of the rear foot, rear top, front top and front foot of the glasshouse, then its height."""
    mesh, half, (z0, z1, z2, z3, top) = Mesh(), length / 2, cabin
    side_on = at(yaw=90)
    mesh.prism(side_on, [(-half, .28), (half, .28), (half, .7), (half - .22, .86), (z3, .94), (-half + .1, .94),
                         (-half, .8)], width, colour)
    mesh.prism(side_on, [(z0, .94), (z3, .94), (z2, top), (z1, top)], width - .16, roof or colour, rim=WINDOW)
    mesh.box(at(0, top - .02, (z1 + z2) / 2), (width - .12, .08, z2 - z1 + .1), roof or colour, bevel=.03)
    middle = (z1 + z2) / 2
    for side in (-1, 1):
        flank = at(scale=(side, 1, 1)) @ at(width / 2, yaw=90)
        for pane in ([(z0 + .16, 1), (middle - .05, 1), (middle - .05, top - .08), (z1 + .08, top - .08)],
                     [(middle + .05, 1), (z3 - .18, 1), (z2 - .06, top - .08), (middle + .05, top - .08)]):
            mesh.flat(flank @ at(z=-.07), pane, WINDOW)
        for z in (-half + .72, half - .72):
            mesh.lathe(flank @ at(-z, .33, -.2, pitch=90),
                       [(.33, 0), (.33, .24, "ink"), (.19, .25, "ink"), (0, .27, "steel")], 10)
        mesh.flat(at(z=half + .01), circle(side * .58, .6, .12, 8), "FFF7CF")
        mesh.flat(at(z=-half - .01, yaw=180), rectangle(side * .62, .68, .28, .14), "wine")
    for end in (-1, 1):
        mesh.box(at(0, .26, end * half), (width + .04, .16, .16), "steel")
    mesh.flat(at(z=half + .01), rounded(0, .58, .66, .16, .06, 1), "ink")
    return mesh.flat(at(y=.03, pitch=-90), rounded(0, 0, width + .1, length + .1, .3), shade("6B7684", .45))


def taxi():
    mesh = body("lemon", 4.1, (-1.35, -.9, .4, .95, 1.45)).box(at(0, 1.5, -.2), (.55, .16, .2), "white", bevel=.03)
    for yaw in (90, -90):
        for i in range(10):
            mesh.flat(at(yaw=yaw) @ at(z=.86), rectangle(-.63 + i * .14, .72 + i % 2 * .09, .14, .09), "ink")
    return mesh


def van():
    mesh = body("teal", 4.4, (.1, .1, 1.05, 1.55, 1.65)).box(at(0, .9, -.95), (1.78, 1.2, 2.5), "cream", bevel=.08)
    for yaw in (90, -90):
        stamp(mesh, at(0, 1.5, -.95, yaw=yaw) @ at(z=.89), motifs.disc("orange", 14) + motifs.PARCEL, .7, .01)
    return mesh


def estate():
    mesh = body("blue", 4.2, (-2, -1.8, .45, 1, 1.5))
    return mesh.prism(at(0, 1.62, -.6, pitch=-90), circle(0, 0, .28, 10, 4.2), .07, "orange", rim="white")


def model():
    root = Node("Car")
    for i, mesh in enumerate((body("tomato", 3.5, (-1.6, -1.25, .25, .8, 1.5), "white"), taxi(), van(), estate())):
        bake_occlusion([mesh], distance=.4, strength=.4)
        root.child(f"Skin{i}", mesh)
    return root


def build():
    save_model("car", model())

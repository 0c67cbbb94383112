"""Cartons. Their pivot is their centre."""
from kit import Mesh, Node, at, bake_occlusion, rectangle, save_model, shade

from . import motifs
from .motifs import stamp
from .products import CELL_HEIGHT

#: The floor of each box's grid, and the colour of its tape.
SIZES = dict(small=(.43, .4, "leaf"), medium=(.57, .43, "teal"), large=(.64, .43, "orange"), huge=(.64, .58, "tomato"))
HEIGHT, BOARD = .31, .008


def print_on(mesh, face, width, tape):
    mesh.flat(face @ at(z=.001), rectangle(0, -.12, width, .03), tape)
    for x in (.045, .095):
        stamp(mesh, face @ at(width / 2 - x, .08), motifs.ARROW, .06, tint="cocoa")


def product_box(size):
    room_x, room_z, tape = SIZES[size]
    width, depth = room_x + 2 * BOARD, room_z + 2 * BOARD
    mesh = Mesh().box(at(y=-HEIGHT / 2), (width, BOARD, depth), "card", top=shade("card", .8))
    for yaw, across, out in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        long_side = yaw % 180 == 0
        mesh.box(at(yaw=yaw) @ at(0, BOARD - HEIGHT / 2, (out - BOARD) / 2),
                 (across - (0 if long_side else 2 * BOARD), HEIGHT - BOARD, BOARD), "card", skip="-y", top="sand")
    bake_occlusion([mesh], distance=.2, strength=.4, floor=-HEIGHT / 2)
    for yaw, across, out in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        face = at(yaw=yaw) @ at(z=out / 2)
        print_on(mesh, face, across, tape)
        if yaw % 180:
            mesh.flat(face @ at(z=.001), rectangle(0, HEIGHT / 2 - .04, .07, .08), tape)
        else:
            mesh.flat(face @ at(z=.001), rectangle(0, .02, .19, .19), "white")

    root = Node("Box", mesh, size=[width, HEIGHT, depth]).collider((0, 0, 0), (width, HEIGHT + .01, depth))
    root.anchor("Grid", -room_x / 2, BOARD - HEIGHT / 2, -room_z / 2, size=[room_x, CELL_HEIGHT + .01, room_z])
    for name, side in (("CapLeft", 1), ("CapRight", -1)):
        flap = Mesh().box(at(z=-side * depth / 4), (width, .005, depth / 2 - .002), "card", top=shade("card", 1.06))
        flap.flat(at(0, .006, -side * (depth / 2 - .018), pitch=-90), rectangle(0, 0, width, .036), tape)
        root.child(name, flap, at(0, HEIGHT / 2, side * depth / 2))
    root.label("StickerFront", at(0, .02, depth / 2), .17, .17)
    root.label("StickerBack", at(yaw=180) @ at(0, .02, depth / 2), .17, .17)
    root.anchor("Label", y=HEIGHT / 2 + .22)
    return root


def rack_box():
    size = width, height, depth = 1.05, .32, .55
    mesh = Mesh().box(at(y=-height / 2), size, "card", bevel=.01)
    for x in (-.32, .32):
        mesh.box(at(x, -height / 2 - .002), (.04, height + .004, depth + .004), "deep")
    bake_occlusion([mesh], distance=.2, strength=.4, floor=-height / 2)
    drawing = [(rectangle(x, 0, .08, 1), "deep") for x in (-.4, .4)] + [(rectangle(0, y, .8, .08), "deep")
                                                                        for y in (-.36, 0, .36)]
    stamp(mesh, at(y=height / 2, pitch=-90), drawing, .34, .0004)
    root = Node("RackBox", mesh, size=list(size)).collider((0, 0, 0), size)
    for name, yaw in (("StickerFront", 0), ("StickerBack", 180)):
        face = at(yaw=yaw) @ at(z=depth / 2)
        print_on(mesh, face, width - .02, "blue")
        mesh.flat(face @ at(z=.001), rectangle(0, .02, .21, .21), "white")
        root.label(name, face @ at(y=.02), .19, .19)
    root.anchor("Label", y=height / 2 + .22)
    return root


def build():
    for size in SIZES:
        save_model(f"boxes/{size}", product_box(size))
    save_model("boxes/rack", rack_box())

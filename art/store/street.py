"""The block around the shop. The road rings the houses opposite; a railing keeps the player on the near pavement."""
import itertools

from kit import Material, Mesh, at, bake_occlusion

from . import motifs
from .hall import HALF, WALL
from .houses import PASSAGE_DEPTH, PASSAGE_WIDTH, house, windows
from .motifs import stamp
from .scenery import bush, cuts, ground, planter, project, span

LAMP_GLOW = Material("LampGlow", glow="FFC95E")
KERB, FAR_KERB, ROAD_LEVEL, BOUND, EDGE = -6.5, -13.5, -.12, 21.3, 29
PASSAGES = (-14.3, -10.3, 10.3, 14.3)
LAMP_POSTS = (5, 13)
COLOURS = (("F7B7A3", "teal"), ("FCE19C", "forest"), ("A9D8EE", "navy"), ("F3EBDD", "tomato"), ("BFE3C0", "cocoa"),
           ("D9C2F0", "berry"), ("E8987A", "deep"))


def crowns(place):
    """The balls of leaves of a tree at `place`: the placement of each one's middle, and its radius."""
    turned = place @ at(yaw=place[0, 3] * 30)
    return [(turned @ at(x, y, z), radius) for x, y, z, radius in ((0, 3.7, 0, 1.15), (.75, 3.05, .2, .8),
                                                                     (-.7, 3.1, -.15, .85))]


def tree(mesh, place, colour="leaf"):
    mesh.lathe(place, [(.17, 0), (.11, .5, "cocoa"), (.09, 2.7, "cocoa")], 6)
    for middle, radius in crowns(place):
        bush(mesh, middle, radius, colour, 7, 4)
    mesh.box(place, (.9, .015, .9), "cocoa", skip="-y")


def lamp(mesh, glow, place):
    mesh.lathe(place, [(.13, 0), (.1, .6, "deep"), (.05, .7, "deep"), (.04, 3.3, "deep"), (.14, 3.42, "deep")], 6)
    glow.lathe(place, [(.13, 3.42), (.22, 3.85, "E8EEF0")], 6, False)
    mesh.lathe(place, [(0, 3.85), (.3, 3.85, "deep"), (0, 4.12, "deep")], 6, False)


def bench(mesh, place):
    for y, z, pitch in ((.43, .12, 0), (.43, -.06, 0), (.62, -.22, 80), (.8, -.25, 80)):
        mesh.box(place @ at(0, y, z, pitch=pitch), (1.7, .04, .15), "wood")
    for x in (-.7, .7):
        mesh.prism(place @ at(x, yaw=90), [(.2, 0), (.2, .43), (-.2, .43), (-.25, .88), (-.3, .88), (-.26, 0), (-.2, 0),
                                           (-.16, .36), (.14, .36), (.15, 0)], .05, "deep")


def railing(mesh, x0, x1, z):
    for x in cuts(x0, x1, 1.8):
        mesh.lathe(at(x, 0, z), [(.045, 0), (.045, .8, "deep"), (0, .88, "gold")], 4, False)
    for y in (.36, .7):
        mesh.rod(at(), (x0, y, z), (x1, y, z), .02, "deep")


def paving(root):
    mesh = Mesh()
    for x0, x1, z0, z1, step in ((-BOUND, BOUND, KERB + .25, -WALL, 1), (-19, 19, -16.5, FAR_KERB - .25, 1.5)):
        ground(mesh, x0, x1, z0 + .7, z1, 0, "white", step)
        ground(mesh, x0, x1, z0, z0 + .7, 0, "F2C0A8", step)
    project(mesh, 2.4)
    return root.child("Pavement", mesh, material=Material("Paving", texture="pictures/paving.png"))


def roads(mesh, marks):
    ground(mesh, -26, 26, FAR_KERB, KERB, ROAD_LEVEL, "6B7684")
    ground(mesh, -26, 26, -36.5, -29.5, ROAD_LEVEL, "6B7684")
    ground(mesh, -EDGE, EDGE, -39.5, -36.5, 0, "D9D2C7")
    for z, half in ((KERB + .125, 26), (FAR_KERB - .125, 19)):
        marks.box(at(0, ROAD_LEVEL, z), (2 * half, -ROAD_LEVEL, .25), "F3F0EA", skip="-y")
    for side in (-1, 1):
        ground(mesh, *sorted((side * 19, side * 26)), -29.5, FAR_KERB, ROAD_LEVEL, "6B7684")
        ground(mesh, *sorted((side * BOUND, side * EDGE)), KERB + .25, -WALL, 0, "D9D2C7")
        marks.box(at(side * 27.5, ROAD_LEVEL, -21.375), (3, -ROAD_LEVEL, 30.25), "F3F0EA", skip="-y", top="D9D2C7")
        marks.box(at(side * 17.5, ROAD_LEVEL, -23), (3, -ROAD_LEVEL, 13), "F3F0EA", skip="-y", top="D9D2C7")
        marks.box(at(side * 19.05, ROAD_LEVEL, -15), (.1, -ROAD_LEVEL, 3), "F3F0EA", skip="-y")
        for z in cuts(-28, -15, 3.2):
            ground(marks, side * 22.5 - .08, side * 22.5 + .08, z - .8, z + .8, ROAD_LEVEL + .02, "white")
    for x in cuts(-18, 18, 3):
        ground(marks, x - .8, x + .8, -10.08, -9.92, ROAD_LEVEL + .02, "white")


def delivery_bay(marks):
    x0, x1, z0, z1 = -5.6, -1.7, -2.7, -1.1
    for limits in ((x0, x1, z0, z0 + .08), (x0, x1, z1 - .08, z1), (x0, x0 + .08, z0, z1), (x1 - .08, x1, z0, z1)):
        ground(marks, *limits, .006, "gold")
    for x in cuts(x0 + .25, x1 - .3, .3):
        marks.flat(at(x, .006, z0 + .16, yaw=180, pitch=-90), [(-.12, -.08), (0, -.08), (.14, .12), (.02, .12)], "gold")
    stamp(marks, at(-3.65, .004, -1.75, yaw=180, pitch=-90), motifs.LORRY, 1, .002, tint="gold")


def rows(chunks, glow):
    colours = itertools.cycle(COLOURS)
    styles = itertools.cycle(("gable", "pitched", "flat", "pitched"))

    def put(chunk, place, width, storeys, street_level="door", detailed=True):
        house(chunks[chunk], glow, place, width, storeys, *next(colours), next(styles), street_level, detailed)

    for side, chunk, motif in ((-1, "West", motifs.BEAN), (1, "East", motifs.heart("pink"))):
        for x, width, storeys, level in ((10.3, 4, 1, "passage"), (14.3, 4, 2, "passage"), (18.8, 5, 2, motif),
                                         (25.15, 7.7, 1, "door")):
            put(chunk, at(side * x, 0, -WALL, yaw=180), width, storeys, level, x < 20)
        for i in range(5):
            put(chunk, at(side * EDGE, 0, -4.2 - i * 7.8, yaw=-side * 90), 7.8, 2 - i % 2, detailed=False)
        for x in (25, 17):
            put(chunk, at(side * x, 0, -39.5), 8, 2, detailed=False)
        windows(chunks[chunk], glow, at(side * 16, 0, -21.5, yaw=side * 90), 10, 1)
    x = -16
    for width, storeys, level in ((5.5, 2, "door"), (5, 1, motifs.CONE), (6, 2, motifs.PIZZA), (4.5, 1, "door"),
                                  (5.5, 1, motifs.LOAF), (5.5, 2, "door")):
        put("Opposite", at(x + width / 2, 0, -16.5), width, storeys, level)
        x += width


def street_furniture(chunks, glow, solid):
    for side, chunk in ((-1, "West"), (1, "East")):
        mesh = chunks[chunk]
        for x, colour in ((9, "leaf"), (17, "F7A8C0")):
            tree(mesh, at(side * x, 0, -5.6), colour)
            solid.collider((side * x, 1.5, -5.6), (.3, 3, .3))
        for x in LAMP_POSTS:
            lamp(mesh, glow, at(side * x, 0, -5.9))
            solid.collider((side * x, 1.5, -5.9), (.2, 3, .2))
        bench(mesh, at(side * 7, 0, -5.75))
        solid.collider((side * 7, .5, -5.8), (1.7, 1, .55))
        for z in (-1.9, -4.8):
            planter(mesh, at(side * (BOUND - .1), 0, z, yaw=90), 2.8, ())
        for z in (-10, -20):
            tree(mesh, at(side * 27.3, 0, z))
        for x, colour in ((4.5, "F7A8C0" if side > 0 else "leaf"), (13.5, "8CCB4F")):
            tree(chunks["Opposite"], at(side * x, 0, -14.5), colour)
        lamp(chunks["Opposite"], glow, at(side * 9, 0, -14.1))
    bench(chunks["Opposite"], at(2.4, 0, -15.9))


def bounds(root):
    span(root.find("Pavement"), -BOUND - 1, BOUND + 1, -1, 0, KERB, 0)
    walls = root.child("Bounds")
    span(walls, -BOUND - 1, BOUND + 1, -1, 12, KERB - 1, KERB + .25)
    for side in (-1, 1):
        span(walls, side * (BOUND - .4), side * (BOUND + 1), 0, 12, KERB, 0)
        edges = [HALF + WALL, *(x + d * PASSAGE_WIDTH / 2 for x in PASSAGES[2:] for d in (-1, 1)), BOUND + 1]
        for x0, x1 in zip(edges[::2], edges[1::2]):
            span(walls, side * x0, side * x1, 0, 12, -WALL, PASSAGE_DEPTH)
    for x in PASSAGES:
        span(root.find("Pavement"), x - 1.5, x + 1.5, -1, 0, 0, PASSAGE_DEPTH)
        span(walls, x - 1.5, x + 1.5, 0, 12, PASSAGE_DEPTH - WALL, PASSAGE_DEPTH + 1)


def build(root, shop_front):
    chunks = {name: Mesh() for name in ("West", "East", "Opposite")}
    glow, floor, marks = Mesh(), Mesh(), Mesh()
    rows(chunks, glow)
    street_furniture(chunks, glow, root.child("StreetFurniture"))
    roads(floor, marks)
    delivery_bay(marks)
    railing(marks, -BOUND, BOUND, KERB + .18)
    slabs = paving(root).mesh
    bounds(root)
    bake_occlusion([slabs], distance=3.2, strength=.45, blockers=[*chunks.values(), *shop_front], rays=96)
    bake_occlusion(list(chunks.values()), distance=.9, strength=.4, floor=0, rays=32)
    for name, mesh in chunks.items():
        root.child(f"Street{name}", mesh)
    root.child("StreetGround", floor.add(marks))
    lamps = root.child("Lamps", glow, material=LAMP_GLOW)
    for i, x in enumerate(side * x for x in LAMP_POSTS for side in (-1, 1)):
        lamps.anchor(f"Lantern{i}", x, 3.6, -5.9)

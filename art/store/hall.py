"""The shop: x from -8 to 8, z from the glass front at 0 to the back wall at 11."""
import numpy as np

from kit import ORIGIN, Material, Mesh, at, bake_occlusion, circle, linear, rectangle, rounded, star

from . import fixtures, motifs
from .motifs import stamp
from .scenery import awning, ground, planter, potted_plant, project, sheet, span
from .skins import REPEAT

HALF, DEPTH, HEIGHT, WALL = 8, 11, 3.9, .3
DOOR, SILL, LINTEL, FRONT_HEIGHT = 1.3, .5, REPEAT["wall"], 5.2
WINDOW = (1.9, 7.4)
COUNTER = (3.3, 2.0)
PENDANTS = [(x, z) for x in (-5.4, -1.8, 1.8, 5.4) for z in (2.2, 5.5, 8.8)]
#: A little glow stands in for the light that the floor throws back.
CEILING = Material("CeilingPaint", glow="7A6E58")
HALL_LIGHT = Material("HallLight", glow="FFF1CF")
PANE = Material("Glass", alpha=.13)
#: The back and side walls, each facing into the hall, with their half lengths.
INNER_WALLS = ((at(z=DEPTH, yaw=180), HALF), (at(-HALF, 0, DEPTH / 2, yaw=90), DEPTH / 2),
               (at(HALF, 0, DEPTH / 2, yaw=-90), DEPTH / 2))


def skinned(root, name, default):
    """A surface whose picture the player chooses."""
    return root.child(name, Mesh(), material=Material(f"{name}Skin", texture=f"pictures/skins/{default}.png"))


def pierced_wall(mesh, place, half):
    """The front wall up to the lintel, less its door and windows."""
    for side in (-1, 1):
        for x0, x1, top in ((DOOR, WINDOW[0], LINTEL), (*WINDOW, SILL), (WINDOW[1], half, LINTEL)):
            sheet(mesh, place, *sorted((side * x0, side * x1)), 0, top, "white", .7)


def shell(root, trim):
    floor, walls = skinned(root, "Floor", "floor_cream"), skinned(root, "Walls", "wall_teal")
    ground(floor.mesh, -HALF, HALF, 0, DEPTH, 0, "white", .5)
    span(floor, -HALF, HALF, -1, 0, 0, DEPTH)
    pierced_wall(walls.mesh, ORIGIN, HALF)
    for place, half in INNER_WALLS:
        sheet(walls.mesh, place, -half, half, 0, LINTEL, "white", .7)
    for place, half in (*INNER_WALLS, (ORIGIN, HALF)):
        sheet(trim, place, -half, half, LINTEL, HEIGHT, "FFEFD2", .7)
        trim.box(place @ at(y=LINTEL - .02), (2 * half, .09, .08), "wood", skip="-z -x +x", step=2)
        trim.box(place @ at(y=HEIGHT - .14), (2 * half, .14, .16), "cream", skip="-z -x +x +y", step=2)
    lid = root.child("Ceiling", Mesh(), material=CEILING)
    sheet(lid.mesh, at(y=HEIGHT, pitch=90), -HALF, HALF, 0, DEPTH, "FFFBF2", 1)
    span(walls, -HALF - WALL, HALF + WALL, 0, HEIGHT, DEPTH, DEPTH + WALL)
    span(walls, -DOOR, DOOR, LINTEL, HEIGHT, -WALL, 0)
    for side in (-1, 1):
        span(walls, side * HALF, side * (HALF + WALL), 0, HEIGHT, 0, DEPTH)
        span(walls, side * DOOR, side * (HALF + WALL), 0, HEIGHT, -WALL, 0)
    span(lid, -HALF, HALF, HEIGHT, HEIGHT + WALL, 0, DEPTH)
    return floor, walls


def glazing(frames, glass):
    """Only the glints are drawn: a whole pane would blend every pixel of the street again."""
    def pane(place, width, height):
        for x, thick in ((-.2, .16), (.02, .05)):
            glint = [(width * x + u, height * v)
                     for u, v in ((-.25, .2), (thick - .25, .2), (thick + .35, .85), (.35, .85))]
            glass.flat(place, glint, "white").flat(place @ at(scale=(1, 1, -1)), glint, "white")

    middle, deep = -WALL / 2, WALL + .06
    frames.box(at(0, LINTEL - .22, middle), (2 * DOOR, .22, deep), "deep")
    for side in (-1, 1):
        centre, width = side * sum(WINDOW) / 2, WINDOW[1] - WINDOW[0]
        frames.box(at(centre, SILL - .04, middle), (width + .16, .08, deep + .1), "white", step=1.5)
        frames.box(at(centre, LINTEL - .08, middle), (width, .08, deep), "white", skip="+y", step=1.5)
        frames.box(at(centre, 2.2, middle), (width, .04, .05), "white", step=1.5)
        for i, x in enumerate(np.linspace(*WINDOW, 4)):
            frames.box(at(side * x, SILL, middle), (.08, LINTEL - SILL, deep + .01 if i in (0, 3) else .09), "white",
                       skip="-y +y", step=1.2)
            if i:
                pane(at(side * (x - width / 6), SILL, middle), width / 3, 1.8)
        frames.box(at(side * (DOOR + .04), 0, middle), (.14, LINTEL, deep + .01), "deep", skip="-y +y", step=1)
        # The sliding leaves are parked beside the doorway, which is always open.
        leaf = at(side * (DOOR + .68), 0, .1)
        for x in (-.55, .55):
            frames.box(leaf @ at(x), (.07, 2.55, .04), "deep", skip="-y")
        for y, height in ((.02, .2), (1.02, .06), (2.48, .07)):
            frames.box(leaf @ at(y=y), (1.03, height, .04), "deep", skip="-x +x")
        pane(leaf @ at(y=.8), 1, 1.6)
    frames.box(at(0, 2.55, .1), (5.2, .1, .12), "steel")


def ceiling(trim, lights):
    for z in (.55, 3.85, 7.15, 10.45):
        trim.box(at(0, HEIGHT - .24, z), (2 * HALF, .24, .2), "wood", skip="+y -x +x", step=2)
    for x in (-3.6, 0, 3.6):
        for z in (2.2, 5.5, 8.8):
            skylight = at(x, HEIGHT - .04, z, pitch=90)
            trim.prism(skylight, rounded(0, 0, 1.5, 1.5, .2), .08, "white", back=False)
            lights.flat(skylight @ at(z=.045), rounded(0, 0, 1.32, 1.32, .14), "white")
    for i, (x, z) in enumerate(PENDANTS):
        colour, place = ("orange", "teal")[(i // 3 + i) % 2], at(x, 2.95, z)
        trim.lathe(place, [(.3, 0), (.26, .13, colour), (.14, .24, colour), (.04, .27, colour), (0, .34, "ink")], 10)
        trim.rod(place, (0, .3, 0), (0, HEIGHT - 2.95, 0), .009, "ink", 3)
        lights.lathe(place, [(0, -.05), (.3, 0, "white")], 10)


def murals(root, art):
    """All above the tallest rack."""
    goods = ((motifs.fruit("tomato", 14), "mint"), (motifs.LOAF, "lemon"), (motifs.CHEESE, "sky"),
             (motifs.CARROT, "mint"),
             (motifs.CONE, "ice"), (motifs.bottle("teal", "white"), "pink"), (motifs.PIZZA, "teal"),
             (motifs.BOWL, "orange"))
    spots = [(INNER_WALLS[0][0], x) for x in (-6.6, -4.4, 4.4, 6.6)]
    spots += [(place, x) for place, _ in INNER_WALLS[1:] for x in (-3.3, 0, 3.3)]
    spots = [place @ at(x, 3, .07) for place, x in spots] + [at(x, 3.3, .05, scale=.66)
                                                             for x in (-6.5, -4.65, -2.8, 2.8, 4.65, 6.5)]
    for i, face in enumerate(spots):
        motif, colour = goods[i % len(goods)]
        art.prism(face, circle(0, 0, .6, 20), .08, "white", rim="wood", back=False)
        stamp(art, face @ at(z=.04), [(circle(0, 0, .72, 20), colour)] + motif, .74, .003)
    board = INNER_WALLS[0][0] @ at(0, 2.98, .09)
    art.prism(board, rounded(0, 0, 5.2, 1.1, .3, 4), .1, "cream", rim="wood", back=False)
    art.flat(board @ at(z=.055), rounded(0, 0, 5.04, .94, .23, 4), "deep")
    root.label("ShopNameInside", board @ at(z=.06), 4.5, .8)
    art.prism(at(0, 3.25, .04), rounded(0, 0, .9, .44, .08), .08, "forest", rim="white", back=False)
    stamp(art, at(.2, 3.25, .08), motifs.WALKER, .32)
    stamp(art, at(-.2, 3.25, .08, roll=180), motifs.ARROW, .28, tint="white")


def posters(art):
    """Flat enough for a rack to stand in front of."""
    offers = ((motifs.PIZZA, "tomato"), (motifs.fruit("leaf", 14), "orange"), (motifs.CONE, "sky"),
              (motifs.BEAN, "crust"),
              (motifs.citrus("orange", "gold"), "leaf"), (motifs.COOKIE, "berry"), (motifs.CHEESE, "blue"))
    spots = [(INNER_WALLS[0][0], x) for x in (-5.5, -3.3, 3.3, 5.5)]
    spots += [(place, x) for place, _ in INNER_WALLS[1:] for x in (-1.65, 1.65)]
    for i, (place, x) in enumerate(spots):
        (motif, colour), face = offers[i % len(offers)], place @ at(x, 1.85, .01)
        art.prism(face, rectangle(0, 0, .86, 1.16), .02, "white", rim="steel", back=False)
        stamp(art, face @ at(z=.01), [(rectangle(0, 0, .78, 1.08), colour), (star(0, .12, .36, .29, 10), "cream"),
                                      (rectangle(0, -.34, .54, .06), "white"),
                                      (rectangle(0, -.44, .34, .035), "white")], 1, .002)
        stamp(art, face @ at(0, .12, .018), motif, .42, .0015)


def bunting(art):
    flags = ("tomato", "lemon", "teal", "pink", "sky", "orange")
    for z, starts in ((3.85, (-8, -4, 0, 4)), (7.15, (-8, 4))):
        for start in starts:
            points = [(start + t * 4, 3.66 - 1.5 * t * (1 - t), z) for t in np.linspace(0, 1, 11)]
            for i, (a, b) in enumerate(zip(np.array(points), np.array(points[1:]))):
                flag = [a + (b - a) * .12, b - (b - a) * .12, (a + b) / 2 - (0, .3, 0)]
                cord = [a, b, b + (0, .012, 0), a + (0, .012, 0)]
                for outward in ((0, 0, 1), (0, 0, -1)):
                    art.face(ORIGIN, flag, flags[(i + start) % 6], outward).face(ORIGIN, cord, "slate", outward)


def furniture(root, trim, marks):
    solid = root.child("Furniture")
    for x in (-7.5, 7.5):
        potted_plant(trim, at(x, 0, .55))
        solid.collider((x, .6, .55), (.5, 1.2, .5))
    for i in range(5):
        trim.lathe(at(-5.7, i * .09, .42, scale=(1.35, 1, 1)), [(.18, 0), (.225, .2, "tomato"), (.24, .2, "wine"),
                   (.24, .23, "tomato"), (.21, .23, "tomato"), (0, .1, "wine")], 4, False)
    solid.collider((-5.7, .5, .42), (.48, 1, .36))
    mat = [(rounded(0, 0, 2.3, 1.2, .12), "deep"), (rounded(0, 0, 2.1, 1, .08), "teal")]
    stamp(marks, at(0, .002, .75, yaw=180, pitch=-90), mat, 1, .002)
    stamp(marks, at(0, .006, .75, yaw=180, pitch=-90), motifs.BASKET, .6, .002)
    for i in range(6):
        spot = at(COUNTER[0] + .25 + i * .78, .002, COUNTER[1] + .92, yaw=90 if i else 0, pitch=-90)
        prints = [(circle(x, 0, .045, 8, 2.2), "white") for x in (-.07, .07)]
        stamp(marks, spot, [(circle(0, 0, .22, 16), "F5C56B")] + prints, 1, .002)


def facade(root, trim):
    front, face, half = skinned(root, "Front", "front_teal"), at(z=-WALL, yaw=180), HALF + WALL
    pierced_wall(front.mesh, face, half)
    sheet(front.mesh, face, -half, half, LINTEL, FRONT_HEIGHT, "white", .8)
    trim.box(face @ at(y=FRONT_HEIGHT - .2), (2 * half, .28, .5), "cream", bevel=.04, step=3)
    trim.box(face @ at(y=FRONT_HEIGHT - .34), (2 * half, .14, .2), "deep", skip="+y -z", step=3)
    board = face @ at(0, 3.75, .1)
    trim.prism(board, rounded(0, 0, 6.6, 1.3, .35, 4), .2, "cream", rim="orange", back=False)
    trim.flat(board @ at(z=.11), rounded(0, 0, 6.36, 1.08, .26, 4), "deep")
    stamp(trim, board @ at(2.55, 0, .11), motifs.disc("teal", 18) + motifs.BASKET, .68, .006)
    root.label("ShopName", board @ at(-.4, 0, .12), 4.9, .9)
    for side in (-1, 1):
        awning(trim, face @ at(side * sum(WINDOW) / 2, 3.05), 5.8, .85, ("orange", "cream"), .45)
        for x, motif in ((4.9, motifs.LOAF if side > 0 else motifs.CHEESE),
                         (6.6, motifs.fruit("tomato" if side > 0 else "leaf", 14))):
            trim.prism(face @ at(side * x, 3.9, .04), circle(0, 0, .52, 16), .08, "cream", rim="orange", back=False)
            stamp(trim, face @ at(side * x, 3.9, .08), motif, .68, .006)
    for x in (3.1, 6.2):
        planter(trim, at(x, 0, -.65), 2)
        root.find("Furniture").collider((x, .5, -.62), (2, 1, .6))
    ground(trim, -DOOR, DOOR, -WALL, 0, 0, "steel")
    return front


def zones(root):
    span(root.child("IndoorZone"), -HALF, HALF, 0, HEIGHT, 0, DEPTH, "triggers")
    root.anchor("PlacementZone", 0, 0, DEPTH / 2, size=[2 * HALF, HEIGHT, DEPTH])
    span(root.child("KeepClear"), -DOOR, DOOR, 0, 2, 0, 1, "triggers")
    root.anchor("PlayerStart", 0, 0, -5.4)
    root.anchor("DeliveryPoint", -4.6, 8, -1.9)
    root.anchor("TutorialBox", -.7, .17, 3.9, yaw=20)
    root.anchor("TutorialRack", 0, 0, 6, yaw=180)
    root.anchor("DrunkardPoint", -1, 0, 2.6)
    spots = root.child("TrashSpots")
    for i, (x, z) in enumerate(((-6.6, 1.3), (-4.4, 2.6), (-2.1, 3.9), (2.2, 4.1), (6.2, 4), (6.3, 1), (-3.2, 7.4),
                                (3.2, 7.4))):
        spots.anchor(f"TrashSpot{i}", x, 0, z, yaw=i * 70)


def light_pools(mesh):
    """The floor is a little brighter and warmer under each lamp."""
    distance = np.linalg.norm(mesh.positions[..., None, ::2] - np.array(PENDANTS), axis=-1).min(-1)
    glow = np.clip(1 - distance / 2, 0, 1)[..., None]
    mesh.colours[:] *= linear("F2F1F3") * (1 - glow) + glow


def build(root):
    """Returns what shades the street."""
    trim, outside, frames, art, lights, glass = (Mesh() for _ in range(6))
    floor, walls = shell(root, trim)
    glazing(frames, glass)
    ceiling(trim, lights)
    murals(root, art)
    posters(art)
    bunting(art)
    furniture(root, trim, art)
    front = facade(root, outside)
    zones(root)
    fixtures.open_sign(root, trim, at(-1.85, 0, 1.1, yaw=35))
    root.find("Furniture").collider((-1.85, .55, 1.1), (.1, 1.1, .1))
    pieces = [(node.mesh, node.place) for node in (
        fixtures.checkout(root, *COUNTER), fixtures.terminal(root, at(-3.7, 0, .55)),
        fixtures.garbage_bin(root, at(-6.9, 0, -1, yaw=180)))]

    room = [floor.mesh, walls.mesh, root.find("Ceiling").mesh, trim, frames]
    bake_occlusion(room, distance=1, strength=.46, blockers=pieces)
    bake_occlusion([front.mesh, outside], distance=.8, floor=0, blockers=[frames])
    bake_occlusion(pieces, distance=.3, strength=.5, floor=0)
    light_pools(floor.mesh)
    for node, surface in ((floor, "floor"), (walls, "wall"), (front, "front")):
        project(node.mesh, REPEAT[surface])
    root.child("Hall", trim.add(art))
    root.child("ShopFront", outside.add(frames))
    root.child("HallLights", lights, material=HALL_LIGHT)
    root.child("Glass", glass, material=PANE)
    return [front.mesh, outside, pieces[-1]]

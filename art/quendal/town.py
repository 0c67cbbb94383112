"""A square on a canal: the shop and its yard at -z, home at -x, the supplier at +x, the water at +z."""
import itertools
import random

from kit import Material, Mesh, Node, arc, at, bake_occlusion, circle, rounded, shade
from store import motifs
from store.houses import house, windows
from store.motifs import stamp
from store.scenery import bush, cuts, ground, planter, span
from store.street import COLOURS, bench, crowns, lamp, railing, tree

from . import buildings, prints
from .buildings import POOL, light_pool
from .model import Model, solid

SIDE, BACK, QUAY, FAR_QUAY, FAR_ROW, WATER = 17, -7, 9, 15, 18, -.9
YARD = (6.3, 12.8, -14, BACK)
FOUNTAIN = (0, 2.4)
STONE = "D9D2C5"


class Town:
    def __init__(self):
        self.root = Node("town")
        self.chunks = {name: Mesh() for name in ("ShopRow", "HomeRow", "DepotRow", "FarBank", "Square")}
        self.floor, self.marks, self.glow, self.signs, self.water, self.pools = (Mesh() for _ in range(6))
        self.furniture, self.doors = self.root.child("StreetFurniture"), self.root.child("Doors")
        self.looks = zip(itertools.cycle(COLOURS[:-1]), itertools.cycle(("gable", "pitched", "gable")))

    def house(self, chunk, place, width, storeys, street_level="door", near=True):
        colours, style = next(self.looks)
        house(self.chunks[chunk], self.glow, place, width, storeys, *colours, style, street_level, near)
        if near:
            solid(self.root.child("House", place=place), (0, 0, -5), (width, 8, 10))
        if near and street_level == "door":
            self.doors.child(f"Door{len(self.doors.children) + 1}", place=place @ at(z=.7, yaw=180))

    def put(self, make, x, z, size, yaw=0):
        make(self.chunks["Square"], at(x, 0, z, yaw))
        solid(self.furniture, (x, 0, z), size)

    def rows(self):
        buildings.shop(self.root, at(z=BACK), self.chunks["ShopRow"], self.glow)
        buildings.home(self.root, at(-SIDE, 0, 1, yaw=90), self.chunks["HomeRow"], self.glow, self.signs)
        buildings.depot(self.root, at(SIDE, 0, 1, yaw=-90), self.chunks["DepotRow"], self.glow, self.signs)
        for x, z, width, storeys, level in ((-14.3, BACK, 5.4, 2, "door"), (-8.95, BACK, 5.3, 1, motifs.LOAF),
                                            (9.55, YARD[2], 6.5, 2, "door"), (14.9, BACK, 4.2, 2, "door")):
            self.house("ShopRow", at(x, 0, z), width, storeys, level)
        for chunk, side, z, width, storeys in (("HomeRow", -1, -4.75, 4.5, 1), ("HomeRow", -1, 6.75, 4.5, 2),
                                               ("DepotRow", 1, -5, 4, 1), ("DepotRow", 1, 7, 4, 2)):
            self.house(chunk, at(side * SIDE, 0, z, yaw=-side * 90), width, storeys)
        levels = itertools.cycle(("door", motifs.BEAN, "door", "door", motifs.CONE))
        for index, x in enumerate(range(-30, 31, 6)):
            self.house("FarBank", at(x, 0, FAR_ROW, yaw=180), 6, 1 + index % 2, next(levels), near=False)
        for side, z in itertools.product((-1, 1), (9, 15)):
            self.house("FarBank", at(side * 33, -.9, z, yaw=-side * 90), 6, 2, near=False)

    def paving(self):
        for x0, x1, z0, z1, colours in ((-SIDE, SIDE, BACK, QUAY, ("E9DCC6", "E0D0B8")), (*YARD, ("C9C5BE", "C1BDB6"))):
            for (i, x), (k, z) in itertools.product(enumerate(itertools.pairwise(cuts(x0, x1, 1))),
                                                    enumerate(itertools.pairwise(cuts(z0, z1, 1)))):
                path = z0 == BACK and (abs(sum(x)) < 4 and z[0] < 2 or 0 <= z[0] < 3 or z[1] == QUAY)
                ground(self.floor, *x, *z, 0, shade(("E3B79A", "DBAC8E")[(i + k) % 2]
                                                    if path else colours[(i + k) % 2], random.uniform(.93, 1)))
        ground(self.floor, -33, 33, FAR_QUAY, FAR_ROW, 0, "E0D0B8", 3)
        # Only the map sees the meadows.
        for limits in ((-90, -SIDE, -90, QUAY), (SIDE, 90, -90, QUAY), (-SIDE, SIDE, -90, -16), (-90, 90, FAR_ROW, 90),
                       (-90, -33, QUAY, FAR_ROW), (33, 90, QUAY, FAR_ROW)):
            ground(self.marks, *limits, -.1, "8CC56A")
        span(self.root.child("Ground"), -SIDE - 7, SIDE + 7, -1, 0, -17, QUAY)
        span(self.root.child("Bounds"), -SIDE - 1, SIDE + 1, -1, 12, QUAY - .25, QUAY + 1)

    def canal(self):
        bank = self.chunks["FarBank"]
        ground(self.water, -33, 33, QUAY, FAR_QUAY, WATER, "white")
        for row, (y0, y1) in enumerate(((WATER, -.55), (-.55, -.15))):
            for x0, x1 in itertools.pairwise(cuts(-33 - row * .6, 33 + row * .6, 1.2)):
                bank.grid(at(z=FAR_QUAY, yaw=180), (x0, x1), (y0, y1),
                          shade("BBB2A4", random.uniform(.75, 1) * (.7 + .3 * row)))
        bank.box(at(0, -.15, FAR_QUAY + .1), (66, .17, .4), "F3F0EA", skip="-y")
        railing(self.marks, -SIDE, SIDE, QUAY - .15)
        for side in (-1, 1):
            arch = [(-3.4, WATER), *arc(0, WATER, 2.5, 180, 0, 8, .6), (3.4, WATER), (3.4, .8), (1.2, 1.5), (-1.2, 1.5),
                    (-3.4, .8)]
            bank.prism(at(side * 21, 0, 12, yaw=90), arch, 2.6, "brick", STONE)
            for x, colour in ((4, "leaf"), (14, "F7A8C0")):
                tree(bank, at(side * x, 0, 16.2), colour)
            lamp(bank, self.glow, at(side * 9, 0, 15.6))
        for x, z, yaw, colour in ((-6, 13.9, 86, "tomato"), (8, 13.7, -98, "blue")):
            hull = at(x, WATER, z, yaw, scale=(1, 1, 2.6))
            bank.lathe(hull, [(.45, 0), (.66, .36, colour), (.68, .44, "white"), (.58, .44, "white"), (.45, .1, "wood"),
                              (0, .1, "crust")], 10)
            for offset in (-.2, .22):
                bank.box(hull @ at(0, .3, offset), (1.06, .04, .11), "wood")

    def fountain(self, mesh, place):
        mesh.lathe(place, [(2.1, 0), (2.05, .42, STONE), (2.15, .44, "white"), (2.15, .54, "white"),
                           (1.82, .54, "white"), (1.82, .3, STONE)], 12, False)
        mesh.lathe(place, [(.42, .3), (.2, .7, STONE), (.18, 1.1, STONE), (.85, 1.35, STONE), (.88, 1.45, "white"),
                           (.76, 1.45, "white"), (.76, 1.36, STONE)], 12)
        mesh.lathe(place, [(.14, 1.36), (.08, 1.8, STONE), (.2, 1.95, "gold"), (.14, 2.12, "gold"), (0, 2.22, "gold")],
                   8)
        for radius, y in ((1.9, .4), (.8, 1.41)):
            self.water.flat(place @ at(y=y, pitch=-90), circle(0, 0, radius, 12), "white")
        for yaw in range(0, 360, 60):
            for a, b in itertools.pairwise(((1.4, .85), (1.38, 1.05), (1.12, 1.24), (.4, 1.4))):
                self.marks.rod(place @ at(yaw=yaw), (0, *a), (0, *b), .025, "ice")

    def square(self):
        x, z = FOUNTAIN
        self.fountain(self.chunks["Square"], at(x, 0, z))
        for yaw in (0, 30, 60):
            solid(self.root.child("Fountain", place=at(x, 0, z, yaw)), (0, 0, 0), (3.1, 2.2, 3.1))
        for side in (-1, 1):
            for x, z, colour in ((7.5, 5.4, "F7A8C0"), (12.8, 5.4, "leaf"),
                                 (7.5 if side < 0 else 13.6, -2.2, "8CCB4F")):
                self.put(lambda mesh, place: tree(mesh, place, colour), side * x, z, (.35, 3, .35))
                # A jump lifts the eyes among the leaves, so they stop the head as the trunk stops the body.
                for middle, radius in crowns(at(side * x, 0, z)):
                    solid(self.furniture.child("Leaves", place=middle), (0, -radius, 0), (2 * radius,) * 3)
            for x, z in ((4.2, -2), (10.2, 8.3), (3.4, 8.3), (15, 4.9) if side < 0 else (11.5, -1)):
                self.put(lambda mesh, place: lamp(mesh, self.glow, place), side * x, z, (.24, 3, .24))
                light_pool(self.pools, side * x, min(z, 7), 2)
            self.put(bench, side * 10.15, 5.4, (1.7, 1, .55), 180)
            self.put(lambda mesh, place: planter(mesh, place, 3), side * 6.6, 8.45, (3, .8, .5))
        for x, z, colour in ((-10.6, -3.6, "tomato"), (-13.4, -2.6, "teal")):
            self.put(lambda mesh, place: cafe_table(mesh, place, colour), x, z, (1.9, 1, .9))

    def yard(self):
        x, z = 9.5, -8.5
        for limits in ((-2.3, 2.3, -2.3, -2.18), (-2.3, 2.3, 2.18, 2.3), (-2.3, -2.18, -2.18, 2.18),
                       (2.18, 2.3, -2.18, 2.18)):
            ground(self.marks, x + limits[0], x + limits[1], z + limits[2], z + limits[3], .008, "gold")
        stamp(self.marks, at(x, .006, z, pitch=-90), motifs.disc("deep", 20) + motifs.PARCEL, 1.3, .002)
        for x_wall, yaw, storeys in ((YARD[0], 90, 1), (YARD[1], -90, 2)):
            wall = at(x_wall, 0, -10.5, yaw)
            windows(self.chunks["ShopRow"], self.glow, wall, 6, storeys, "forest", True)
            self.chunks["ShopRow"].box(wall, (7, .5, .06), "BBB2A4", skip="-y -z",
                                       step=1.8).box(wall @ at(y=3.3), (7, .2, .16), "white", skip="-z", step=1.8)
        board = at(YARD[1] - .04, 2.5, -9, yaw=-90)
        self.chunks["ShopRow"].prism(board, rounded(0, 0, 3.2, .86, .1), .08, "ink", back=False)
        self.signs.add(prints.sign(board @ at(z=.045), "DELIVERIES", 3))
        # Boxes fall between 2 m before and 1 m beyond this point, on both axes.
        self.root.anchor("IncomingOrderBoxPoint", x + .5, 0, z + .5)
        self.root.anchor("Bin", 7.55, 0, -12.9)
        self.put(lambda mesh, place: bush(mesh, place @ at(y=.45), .6, "leaf", 7, 4), 12.1, -12, (.9, 1, .9))
        self.root.anchor("MoneyBag", 12.1, 0, -13.35, yaw=-40)

    def points(self):
        self.root.anchor("PlayerStart", -2.4, 0, -.2, yaw=166)
        self.root.anchor("MenuCamera", -4.6, 1.9, 4.4, yaw=140, pitch=-4)
        for group, name, spots in (("SpawnPoints", "Spawn", ((-11, 1.5), (-6, 2), (6, 1.5), (11, 2), (0, -3.2))),
                                   ("TargetPoints", "Target",
                                    ((-14, 1), (-9, -.5), (-5, -4), (0, -4), (4, -4.3), (8, -2.5), (13.5, 1.5),
                                                               (9, 3), (4.5, 6), (0, 7), (-4.5, 6), (-9, 3),
                                     (-14.5, 7.2), (14.5, 7.2)))):
            parent = self.root.child(group)
            for index, (x, z) in enumerate(spots):
                parent.anchor(f"{name}{index + 1}", x, 0, z)

    def finish(self):
        chunks = list(self.chunks.values())
        bake_occlusion([self.floor], distance=3.4, strength=.55, blockers=chunks, rays=96)
        bake_occlusion(chunks, distance=.9, strength=.35, floor=WATER, blockers=[self.floor], rays=32)
        for name, mesh in self.chunks.items():
            self.root.child(name, mesh)
        self.root.child("Paving", self.floor.add(self.marks))
        self.root.child("Signs", self.signs, material=prints.material("signs"))
        self.water.uvs[:] = self.water.positions[..., [0, 2]] / (7, 3.5)
        self.water.uvs[self.water.positions[..., 1] > 0] *= 3
        self.root.child("Water", self.water, material=prints.material("water"))
        self.root.child("Panes", self.glow)
        lit = Mesh().add(self.glow)
        lit.positions[:] += lit.normals * .012
        self.root.child("NightLights", lit,
                        material=Material("NightGlow", glow="FFC95E")).child("LampPools", self.pools, material=POOL)


def cafe_table(mesh, place, colour):
    mesh.lathe(place, [(.25, 0), (.03, .05, "ink"), (.03, .72, "ink"), (.45, .73, "white"), (.45, .76, "white"),
                       (.02, .76, "white"), (.02, 2.5, "wood")], 8)
    corners = circle(0, 0, 1.2, 10)
    for index, ((x0, z0), (x1, z1)) in enumerate(zip(corners, corners[1:] + corners[:1])):
        for side in (1, -1):
            mesh.face(place, [(x0, 2.2, z0), (x1, 2.2, z1), (0, 2.65, 0)], colour
                      if index % 2 else "cream", (0, side, 0))
    for x in (-.75, .75):
        mesh.lathe(place @ at(x), [(.16, 0), (.03, .04, "ink"), (.03, .42, "ink"), (.2, .43, colour), (.2, .48, colour),
                                   (0, .49, colour)], 8)


def model():
    random.seed(7)
    town = Town()
    for step in (town.rows, town.paving, town.canal, town.square, town.yard, town.points, town.finish):
        step()
    return Model(town.root)

"""Small pieces that the hall and the street both use."""
import math
import random

import numpy as np

from kit import at, shade


def cuts(start, end, step):
    return np.linspace(start, end, math.ceil(abs(end - start) / step - 1e-6) + 1)


def sheet(mesh, place, x0, x1, y0, y1, colour, step=1.0):
    """An upright surface that faces +z of `place`."""
    mesh.grid(place, cuts(x0, x1, step), cuts(y0, y1, step), colour)


def ground(mesh, x0, x1, z0, z1, y, colour, step=99.0):
    sheet(mesh, at(y=y, pitch=-90), x0, x1, -z1, -z0, colour, step)


def project(mesh, repeat):
    """Wraps a picture of `repeat` metres over level and upright faces."""
    x, y, z = np.moveaxis(mesh.positions / repeat, 2, 0)
    along, level = np.abs(mesh.normals[..., 0]) > .5, np.abs(mesh.normals[..., 1]) > .5
    mesh.uvs[..., 0], mesh.uvs[..., 1] = np.where(along, z, x), np.where(level, z, 1 - y)


def span(node, x0, x1, y0, y1, z0, z1, kind="boxes"):
    """A collider given by its limits."""
    return node.collider(((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), (abs(x1 - x0), abs(y1 - y0), abs(z1 - z0)),
                         kind)


def bush(mesh, place, radius, colour="leaf", sides=6, rows=4):
    mesh.ball(place @ at(yaw=random.uniform(0, 90), pitch=random.uniform(-15, 15)), radius,
              shade(colour, random.uniform(.8, 1.1)), sides, rows, smooth=False)


def potted_plant(mesh, place, pot="orange"):
    mesh.lathe(place, [(.17, 0), (.24, .4, pot), (.26, .4, "cream"), (.26, .46, "cream"), (.21, .46, "cream"),
                       (0, .42, "cocoa")], 8)
    for i in range(11):
        blade = place @ at(y=.42, yaw=i * 137, pitch=6 + i * 3.4, scale=(1, 1, .25))
        mesh.lathe(blade, [(.015, 0), (.1, .62 - i * .025, "forest"), (0, 1.1 - i * .04, "leaf")], 4, False)


def planter(mesh, place, length, flowers=("pink", "lemon", "white")):
    mesh.box(place, (length, .42, .5), "wood", skip="-y", top="cocoa")
    for y, colour in ((.12, "crust"), (.25, "crust"), (.38, "cream")):
        mesh.box(place @ at(y=y), (length + .02, .05 if colour == "cream" else .012, .52), colour, skip="-y +y")
    count = max(2, round(length / .5))
    for i in range(count):
        spot = place @ at((i + .5) / count * length - length / 2, .55)
        bush(mesh, spot, .31, "leaf", 5, 3)
        for k, colour in enumerate(flowers):
            mesh.lathe(spot @ at(yaw=i * 50 + k * 120, pitch=25 + k * 14) @ at(y=.25), [(.065, 0), (0, .07, colour)], 4)


def awning(mesh, place, width, reach, colours, stripe=.5):
    """Hangs from `place` and slopes down towards +z."""
    count = round(width / stripe) // 2 * 2 + 1
    each, drop = width / count, reach * .45
    for x in (-width / 2, width / 2):
        for side in (1, -1):
            mesh.face(place, [(x, 0, 0), (x, -drop, reach), (x, -drop, 0)], colours[0], (side, 0, 0))
    for i in range(count):
        x0, colour = i * each - width / 2, colours[i % 2]
        x1 = x0 + each
        slope = [(x0, 0, 0), (x1, 0, 0), (x1, -drop, reach), (x0, -drop, reach)]
        scallop = [(x0 + each * u, -drop - v, reach)
                   for u, v in ((0, 0), (1, 0), (1, .12), (.72, .2), (.28, .2), (0, .12))]
        for side in (1, -1):
            mesh.face(place, slope, colour, (0, side, 0)).face(place, scallop, colour, (0, 0, side))

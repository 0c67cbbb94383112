"""A triangle soup, painted per corner, and the shapes that add to it."""
import itertools
import math

import numpy as np

from .outlines import anticlockwise, triangulate
from .palette import linear
from .space import ORIGIN, between, moved, unit

#: Each side of a box: its name, the axis it faces along, and the sign.
SIDES = (("+x", 0, 1), ("-x", 0, -1), ("+y", 1, 1), ("-y", 1, -1), ("+z", 2, 1), ("-z", 2, -1))


class Mesh:
    """Shapes take a placement first and stand on it. A triangle's outside is where (b - a) x (c - a) points."""

    def __init__(self):
        self._chunks = []

    @property
    def corners(self):
        """(triangles, 3, 11): position, normal, linear colour and uv of each corner. Edit it in place at will."""
        if len(self._chunks) != 1:
            self._chunks = [np.concatenate(self._chunks) if self._chunks else np.zeros((0, 3, 11))]
        return self._chunks[0]

    positions = property(lambda self: self.corners[..., 0:3])
    normals = property(lambda self: self.corners[..., 3:6])
    colours = property(lambda self: self.corners[..., 6:9])
    uvs = property(lambda self: self.corners[..., 9:11])

    @property
    def triangle_count(self):
        return len(self.corners)

    def bounds(self):
        return self.positions.min((0, 1)), self.positions.max((0, 1))

    def _append(self, place, corners):
        corners = corners.copy()
        corners[..., 0:3] = moved(place, corners[..., 0:3])
        corners[..., 3:6] = unit(corners[..., 3:6] @ np.linalg.inv(place[:3, :3]))
        self._chunks.append(corners[:, ::-1] if np.linalg.det(place[:3, :3]) < 0 else corners)
        return self

    def add(self, other, place=ORIGIN):
        return self._append(place, other.corners)

    def keep(self, mask):
        """Drops the triangles whose entry of `mask` is false."""
        self._chunks = [self.corners[mask]]
        return self

    def triangles(self, place, points, colour, normals=None):
        """Raw triangles, flat unless `normals` are given. `colour` may be an array of one linear colour a corner."""
        points = np.asarray(points, float).reshape(-1, 3, 3)
        faces = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
        corners = np.zeros((len(points), 3, 11))
        corners[..., 0:3] = points
        corners[..., 3:6] = faces[:, None] if normals is None else np.reshape(normals, (-1, 3, 3))
        corners[..., 6:9] = colour if np.ndim(colour) > 1 else linear(colour)
        return self._append(place, corners[np.linalg.norm(faces, axis=1) > 1e-11])

    def face(self, place, points, colour, outward=None):
        """A convex polygon, turned to look along `outward` when that is given."""
        points = np.asarray(points, float)
        if outward is not None and np.cross(points[1] - points[0], points[2] - points[0]) @ outward < 0:
            points = points[::-1]
        return self.triangles(place, [(points[0], a, b) for a, b in zip(points[1:], points[2:])], colour)

    def flat(self, place, outline, colour):
        """A decal that faces +z. Its reader looks along -z, so the outline's right is -x."""
        return self.triangles(place, [[(-x, y, 0) for x, y in t[::-1]] for t in triangulate(outline)], colour)

    def prism(self, place, outline, depth, colour, rim=None, back=True):
        """An outline given thickness along z, centred on the placement."""
        ring, half = anticlockwise(outline), depth / 2
        caps = np.array([[(-x, y, half) for x, y in t[::-1]] for t in triangulate(ring)])
        self.triangles(place, caps, colour)
        if back:
            self.triangles(place, caps[:, ::-1] * (1, 1, -1), colour)
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            self.face(place, [(-x0, y0, half), (-x1, y1, half), (-x1, y1, -half), (-x0, y0, -half)], rim or colour)
        return self

    def grid(self, place, xs, ys, colour):
        """A sheet that faces +z, cut at the given x and y values."""
        for (x0, x1), (y0, y1) in itertools.product(zip(xs, xs[1:]), zip(ys, ys[1:])):
            self.face(place, [(x0, y0, 0), (x1, y0, 0), (x1, y1, 0), (x0, y1, 0)], colour)
        return self

    def box(self, place, size, colour, bevel=0, skip="", step=None, top=None):
        """`skip` names hidden sides ("-y -z"). `step` cuts the sides, since occlusion is stored per vertex."""
        half = np.array(size, float) / 2
        inner, centre = half - bevel, np.array([0, half[1], 0])
        hidden = {(axis, sign) for name, axis, sign in SIDES if name in skip}

        def point(signs, axis):
            return centre + signs * np.where(np.arange(3) == axis, half, inner)

        for name, axis, sign in SIDES:
            if (axis, sign) in hidden:
                continue
            u, v = (axis + 1) % 3, (axis + 2) % 3
            cuts = [np.linspace(-1, 1, 1 + (math.ceil(size[a] / step) if step else 1)) for a in (u, v)]
            for (u0, u1), (v0, v1) in itertools.product(*(zip(c, c[1:]) for c in cuts)):
                quad = [point(np.roll((sign, a, b), axis), axis) for a, b in ((u0, v0), (u1, v0), (u1, v1), (u0, v1))]
                self.face(place, quad[::sign], top if top and name == "+y" else colour)
        if not bevel:
            return self
        for signs in map(np.array, itertools.product((-1, 1), repeat=3)):
            if not any((axis, signs[axis]) in hidden for axis in range(3)):
                self.face(place, [point(signs, axis) for axis in range(3)], colour, signs)
            for along in np.flatnonzero(signs > 0):
                u, v, far = (along + 1) % 3, (along + 2) % 3, np.where(np.arange(3) == along, -1, signs)
                edge = [point(signs, u), point(signs, v), point(far, v), point(far, u)]
                if not {(u, signs[u]), (v, signs[v])} <= hidden:
                    self.face(place, edge, colour, signs + far)
        return self

    def loft(self, place, rings, colours, smooth=True, crease=50):
        """Skins rings of equal length that run from z towards x, lowest first. One colour, or a list: one a band."""
        rings = np.asarray(rings, float)
        following = np.roll(rings, -1, 1)
        facets = unit(np.cross(following[1:] - rings[:-1], rings[1:] - following[:-1]))
        around = unit(facets + np.roll(facets, 1, 1))

        def normals(band, neighbour):
            if not 0 <= neighbour < len(around):
                return around[band]
            soft = (around[band] * around[neighbour]).sum(1).mean() > math.cos(math.radians(crease))
            return unit(around[band] + around[neighbour]) if soft else around[band]

        def band_of(low, high):
            low_next, high_next = np.roll(low, -1, 0), np.roll(high, -1, 0)
            return np.stack([low, low_next, high_next, low, high_next, high], 1)

        for band in range(len(rings) - 1):
            soft = band_of(normals(band, band - 1), normals(band, band + 1)) if smooth else None
            colour = colours[band] if isinstance(colours, list) else colours
            self.triangles(place, band_of(rings[band], rings[band + 1]), colour, soft)
        return self

    def lathe(self, place, profile, sides=10, smooth=True):
        """Turns rows of (radius, height, colour of the band below) around y. A facet faces +z."""
        angles = (np.arange(sides) + .5) * math.tau / sides
        rings = [[(r * math.sin(a), y, r * math.cos(a)) for a in angles] for r, y, *_ in profile]
        return self.loft(place, rings, [row[2] for row in profile[1:]], smooth)

    def cylinder(self, place, radius, height, colour, sides=10, top=None):
        """Closed above, open below."""
        return self.lathe(place, [(radius, 0), (radius, height, colour), (0, height, top or colour)], sides)

    def ball(self, place, radius, colour, sides=8, rows=5, smooth=True):
        """Centred on the placement; scale the placement for an egg."""
        angles = np.linspace(0, math.pi, rows + 1)
        return self.lathe(place, [(radius * math.sin(a), -radius * math.cos(a), colour) for a in angles], sides, smooth)

    def rod(self, place, start, end, radius, colour, sides=4):
        """An open tube between two points."""
        along, length = between(start, end)
        return self.lathe(place @ along, [(radius, 0), (radius, length, colour)], sides, smooth=sides > 4)

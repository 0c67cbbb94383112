"""Bakes ambient occlusion into vertex colours."""
import numpy as np

from .mesh import Mesh
from .space import ORIGIN, at, unit

#: The back of a face this near is a decal lying on the surface, which casts no shade.
DECAL_REACH = .04


def _hemisphere(count):
    """Directions around +z, denser where they matter more."""
    index = np.arange(count) + .5
    radius, angle = np.sqrt(index / count * .97), index * 2.399963
    return np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius ** 2)])


def _covered(point, normal, triangles, directions, distance):
    a, b, c = np.moveaxis(triangles - point, 1, 0)
    above = np.maximum(np.maximum(a @ normal, b @ normal), c @ normal) > 1e-4
    if not above.any():
        return 0
    a, b, c = a[above], b[above], c[above]
    side = unit(np.cross(normal, (0, 1, 0) if abs(normal[1]) < .9 else (1, 0, 0)))
    rays = np.stack([side, np.cross(normal, side), normal], 1) @ directions
    edges = np.cross(np.stack([a, b, c]), np.stack([b, c, a]))
    weights = edges @ rays
    facing = weights.sum(0)
    with np.errstate(divide="ignore", invalid="ignore"):
        reach = (edges[0] * c).sum(1)[:, None] / facing
    hit = ((weights.min(0) >= 0) & (reach > DECAL_REACH)) | ((weights.max(0) <= 0) & (reach > 0))
    return (1 - (np.where(hit, reach, distance).min(0).clip(0, distance) / distance) ** 2).mean()


def bake_occlusion(meshes, distance=.5, strength=.55, floor=None, blockers=(), rays=48):
    """Darkens `meshes` where they, the `blockers` or a floor at the given height hide the sky.

    Each entry is a mesh or a (mesh, placement).
    """
    def placed(entries):
        return [entry if isinstance(entry, tuple) else (entry, ORIGIN) for entry in entries]

    world = Mesh()
    for mesh, place in placed(meshes) + placed(blockers):
        world.add(mesh, place)
    if floor is not None:
        world.grid(at(y=floor, pitch=-90), (-99, 99), (-99, 99), "white")
    triangles, directions = world.positions, _hemisphere(rays)
    low, high = triangles.min(1) - distance, triangles.max(1) + distance

    for mesh, place in placed(meshes):
        shape = Mesh().add(mesh, place)
        keys, vertex = np.unique(np.round(shape.corners[..., :6].reshape(-1, 6), 4) + 0., axis=0, return_inverse=True)
        # A vertex in a corner lies on its neighbour's plane, so it looks out from a little way into its own faces.
        inward = np.zeros((len(keys), 3))
        towards = shape.positions.mean(1, keepdims=True) - shape.positions
        np.add.at(inward, vertex, (unit(towards) * np.minimum(np.linalg.norm(towards, axis=2)[..., None] / 2, .02))
                  .reshape(-1, 3))
        normals = unit(keys[:, 3:])
        points = keys[:, :3] + inward / np.bincount(vertex)[:, None] + normals * .003
        covered = np.zeros(len(keys))
        for i, (point, normal) in enumerate(zip(points, normals)):
            near = np.flatnonzero((low[:, 0] < point[0]) & (point[0] < high[:, 0]))
            near = near[((low[near] < point) & (point < high[near])).all(1)]
            covered[i] = _covered(point, normal, triangles[near], directions, distance)
        mesh.colours[:] *= 1 - strength * covered[vertex].reshape(-1, 3, 1)

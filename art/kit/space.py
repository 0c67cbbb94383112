"""Placements are 4x4 matrices, chained with `@`."""
import numpy as np


def _turn(degrees, first, second):
    cosine, sine = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    matrix = np.eye(4)
    matrix[[first, first, second, second], [first, second, first, second]] = cosine, -sine, sine, cosine
    return matrix


def at(x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
    """Positive yaw turns z towards x, pitch turns z downwards, roll turns x upwards. Scale may be a triple."""
    matrix = np.diag([*np.broadcast_to(scale, 3), 1.0])
    for degrees, axes in ((roll, (0, 1)), (pitch, (1, 2)), (yaw, (2, 0))):
        if degrees:
            matrix = _turn(degrees, *axes) @ matrix
    matrix[:3, 3] = x, y, z
    return matrix


ORIGIN = at()


def between(start, end):
    """The placement at `start` whose y axis points at `end`, and the distance."""
    x, y, z = np.subtract(end, start)
    return (at(*start, yaw=np.degrees(np.arctan2(x, z)), pitch=np.degrees(np.arctan2(np.hypot(x, z), y))),
            float(np.linalg.norm((x, y, z))))


def moved(place, points):
    return np.asarray(points, float) @ place[:3, :3].T + place[:3, 3]


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def quaternion(rotation):
    """The (x, y, z, w) of a 3x3 rotation."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = rotation
    products = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                         [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                         [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                         [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]])
    return unit(products[np.argmax(np.diag(products))])

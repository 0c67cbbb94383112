"""Flat outlines: lists of (right, up) as seen from the front, for `Mesh.flat` and `Mesh.prism`."""
import math


def arc(x, y, radius, start, end, steps, tall=1):
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + radius * math.cos(a), y + radius * tall * math.sin(a)) for a in angles]


def circle(x, y, radius, sides=10, tall=1):
    return arc(x, y, radius, 90, 450, sides, tall)[:-1]


def rectangle(x, y, width, height):
    return [(x + sx * width / 2, y + sy * height / 2) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def rounded(x, y, width, height, radius, steps=2):
    centres = rectangle(x, y, width - 2 * radius, height - 2 * radius)
    return [p for i, centre in enumerate(centres) for p in arc(*centre, radius, 180 + 90 * i, 270 + 90 * i, steps)]


def star(x, y, outer, inner, points=5):
    tips, dips = circle(x, y, outer, points * 2), circle(x, y, inner, points * 2)
    return [(dips if i % 2 else tips)[i] for i in range(points * 2)]


def _side(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def anticlockwise(outline):
    area = sum(_side((0, 0), a, b) for a, b in zip(outline, outline[1:] + outline[:1]))
    return list(outline) if area > 0 else list(outline)[::-1]


def triangulate(outline):
    """Clips ears, so that the outline may be concave."""
    points, triangles = anticlockwise(outline), []
    while len(points) > 2:
        for i in range(len(points)):
            a, b, c = ear = points[i - 2], points[i - 1], points[i]
            covers = any(min(_side(a, b, p), _side(b, c, p), _side(c, a, p)) > -1e-12 for p in points if p not in ear)
            if _side(a, b, c) > 1e-12 and not covers:
                triangles.append(ear)
                del points[i - 1]
                break
        else:
            break
    return triangles

"""The graph that people and cars follow."""
from kit import arc

from .street import PASSAGES, ROAD_LEVEL

NONE, MARKET, CARS, CHARACTERS = range(4)


def build(root):
    graph = root.child("WayPoints")

    def point(x, z, kind=NONE, *neighbours, y=0):
        index = len(graph.children)
        graph.anchor(f"Point{index}", x, y, z, type=[kind], links=list(neighbours))
        for other in neighbours:
            graph.children[other].extras["links"].append(index)
        return index

    market = point(0, 2.2, MARKET)
    point(-.9, 3, MARKET, market)
    point(.7, 3.2, MARKET, market)
    outside = point(0, -3.4, NONE, point(0, -.8, NONE, market))
    for near, far in (PASSAGES[1::-1], PASSAGES[2:]):
        corner = point(near * .95, -3.5, NONE, outside)
        for x in (near, far):
            point(x, 3.2, CHARACTERS, point(x, -1, NONE, corner))

    # Traffic keeps to the right: the inner lane runs clockwise seen from above, the outer one the other way.
    for radius, direction in ((2.5, -1), (6, 1)):
        corners = [arc(x, z, radius, start, start + 90, 4)
                   for x, z,
                   start in ((18.25, -14.25, 0), (-18.25, -14.25, 90), (-18.25, -28.75, 180), (18.25, -28.75, 270))]
        lap = [(x, z, CARS if i == 2 + direction * 2 else NONE) for corner in corners
               for i, (x, z) in enumerate(corner)]
        first = len(graph.children)
        for i, (x, z, kind) in enumerate(lap[::direction]):
            index = point(x, z, kind, y=ROAD_LEVEL)
            graph.children[index].extras["links"] = [first + (i + step) % len(lap) for step in (1, -1)]

"""The shapes that goods share. Each stands on the origin and faces +z."""
import math

from kit import ORIGIN, Mesh, at, rectangle, shade

from .motifs import stamp


def front(radius, sides=8):
    """How far the front facet of a turned shape is from its axis."""
    return radius * math.cos(math.pi / sides)


def turned(profile, motif=(), height=0, size=.06, sides=8):
    mesh = Mesh().lathe(ORIGIN, profile, sides)
    stamp(mesh, at(0, height, front(max(row[0] for row in profile), sides)), motif, size)
    return mesh


def can(radius, height, colour, band, motif):
    return turned([(radius * .88, 0), (radius, .012, "steel"), (radius, height * .72, colour),
                   (radius, height - .014, band),
                   (radius * .86, height, "steel"), (radius * .76, height - .008, "white"),
                   (0, height - .008, "steel")],
                  motif, height * .4, radius * 1.15)


def bottle(radius, height, colour, label, cap, motif, shoulder=.62):
    return turned([(radius * .9, 0), (radius, height * .16, colour), (radius, height * (shoulder - .12), label),
                   (radius * .96, height * shoulder, colour), (.018, height * .89, colour), (.022, height * .89, cap),
                   (.022, height, cap), (0, height, cap)], motif, height * (shoulder + .04) / 2, radius * 1.15)


def title(mesh, place, width, colour):
    """Two bars that read as a name from the aisle."""
    mesh.flat(place @ at(z=.0015), rectangle(0, .008, width, .018), colour)
    mesh.flat(place @ at(z=.0015), rectangle(0, -.014, width * .6, .008), colour)


def carton(size, colour, band, motif, motif_size, ink="white"):
    width, height, depth = size
    mesh = Mesh().box(ORIGIN, (width, height * .72, depth), colour, skip="+y")
    mesh.box(at(y=height * .72), (width, height * .28, depth), band, skip="-y")
    title(mesh, at(0, height * .86, depth / 2), width * .72, ink)
    stamp(mesh, at(0, height * .37, depth / 2), motif, motif_size)
    mesh.flat(at(0, height * .36, -depth / 2 - .001, yaw=180), rectangle(0, 0, width * .7, height * .5), "cream")
    return mesh


def gable(colour, roof, motif):
    mesh = Mesh().box(ORIGIN, (.11, .045, .11), roof, skip="+y").box(at(y=.045), (.11, .145, .11), colour, skip="+y -y")
    mesh.prism(at(y=.19, yaw=90), [(-.055, 0), (.055, 0), (0, .055)], .11, shade(colour, .8), rim=roof)
    mesh.box(at(y=.24), (.11, .022, .008), roof, skip="-y")
    mesh.cylinder(at(0, .215, .028, pitch=45), .018, .016, "white", 6)
    for yaw in (0, 90, -90):
        stamp(mesh, at(yaw=yaw) @ at(0, .118, .055), motif, .09)
    return mesh


def bag(width, height, depth, colour, seal, motif, motif_size):
    """A pillow, crimped at both ends."""
    def ring(share, swell):
        x, z = width / 2 * (1 - .1 * swell), depth / 2 * swell + .002
        return [(a, share * height, b)
                for a, b in ((x * .62, z), (x, 0), (x * .62, -z), (-x * .62, -z), (-x, 0), (-x * .62, z))]

    rows = ((0, .25), (.07, .35), (.2, 1), (.68, 1), (.9, .05), (1, 0))
    mesh = Mesh().loft(ORIGIN, [ring(*row) for row in rows], [seal, colour, colour, colour, seal])
    stamp(mesh, at(0, height * .44, depth / 2 + .002), motif, motif_size)
    return mesh


def tray(width, depth, height, colour):
    """Flared, with its bed just below the rim."""
    def ring(grow, y):
        return [(x, y, -z) for x, z in rectangle(0, 0, width + grow, depth + grow)]

    mesh = Mesh().loft(ORIGIN, [ring(-.025, 0), ring(0, height), ring(-.02, height * .7)], colour, smooth=False)
    return mesh.face(ORIGIN, ring(-.02, height * .7), shade(colour, .7))


def tube(mesh, place, path, colours, sides=5):
    """Follows rows of (x, y, radius) in the x-y plane."""
    rings = []
    for i, (x, y, radius) in enumerate(path):
        (x0, y0, _), (x1, y1, _) = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        lean = math.atan2(x1 - x0, y1 - y0)
        angles = [math.tau * (k + .5) / sides for k in range(sides)]
        rings.append([(x + radius * math.sin(a) * math.cos(lean), y - radius * math.sin(a) * math.sin(lean),
                       radius * math.cos(a)) for a in angles])
    return mesh.loft(place, rings, colours, crease=70)


def _extent(mesh):
    low, high = mesh.bounds()
    return high[0] - low[0], high[1], high[2] - low[2]


def far_block(colour, top, label):
    def make(near):
        width, height, depth = _extent(near)
        mesh = Mesh().box(ORIGIN, (width, height, depth), colour, skip="-y", top=top)
        mesh.flat(at(z=depth / 2 + .002), rectangle(0, height * .86, width, height * .28), top)
        return mesh.flat(at(z=depth / 2 + .002), rectangle(0, height * .38, width * .52, height * .36), label)
    return make


def far_turned(colour, top, shoulder=.62, neck=.3, foot=1, label=None):
    """Two bands and a lid: a bottle, a tub or a heap, as the shares say. Smooth normals round off its four sides."""
    def make(near):
        width, height, depth = _extent(near)
        place = at(scale=(width * .6, height, depth * .6))
        mesh = Mesh().lathe(place, [(foot, 0), (1, shoulder, colour), (neck, 1, top)], 4)
        mesh.flat(place @ at(y=1, pitch=-90), rectangle(0, 0, *[2 * front(neck, 4)] * 2), top)
        if label:
            mesh.flat(place @ at(z=front(1.03, 4)), rectangle(0, shoulder * .55, 1.3 * foot, shoulder * .5), label)
        return mesh
    return make


def far_heap(colour, top=None):
    return far_turned(colour, top or colour, .45, .6, .8)


def far_cutout(outline, colour, depth=.6):
    """For goods known by their silhouette, given in a square from -.5 to .5 across and 0 to 1 up."""
    def make(near):
        width, height, deep = _extent(near)
        return Mesh().prism(at(scale=(width, height, deep)), outline, depth, colour)
    return make

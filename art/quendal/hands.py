"""The player's hands and tools. Their origin is the eye, so each is a child of the camera as it stands."""
from math import sin, tau

from kit import ORIGIN, Mesh, Node, at
from kit.clips import eased

from .model import Model

#: Made smaller and nearer than life, which looks the same and keeps them out of walls.
NEARER = .55


def _finger(mesh, place, length, radius=.0125):
    mesh.lathe(place, [(radius, -.008), (radius, length - .008, "skin"), (radius * .7, length, "skin"),
                       (0, length + .004, "skin")], 7)
    return place @ at(y=length - .004)


def _hand(curl):
    """A right hand with its wrist at the origin, its fingers along +z and its back up."""
    mesh, along = Mesh(), at(pitch=90)
    mesh.lathe(along @ at(scale=(1, 1, .85)), [(.064, -.6), (.048, -.09, "teal"), (.051, -.088, "cream"),
                                               (.048, -.045, "cream"), (.033, -.044, "cream"), (.03, .02, "skin")], 10)
    mesh.lathe(along @ at(scale=(1, 1, .48)),
               [(.028, -.01), (.046, .025, "skin"), (.052, .065, "skin"), (.046, .092, "skin"), (0, .1, "skin")], 10)
    for i, length in enumerate((.042, .046, .042, .033)):
        knuckle = _finger(mesh, at(-.035 + i * .0235, .002, .085, yaw=(i - 1.5) * 4, pitch=90 + curl * .8), length)
        _finger(mesh, knuckle @ at(pitch=curl), length * .85, .012)
    _finger(mesh, _finger(mesh, at(-.028, -.006, .022, yaw=-42, pitch=100 + curl * .25), .045, .016)
            @ at(roll=-20 - curl * .3), .032, .014)
    return mesh


def _fist(handle):
    """The hand closed round a handle that runs along y through `handle`."""
    return Mesh().add(_hand(80), handle @ at(yaw=-16, pitch=-30) @ at(.034, 0, -.075, roll=-90))


def _held(name, mesh, rest, clip, seconds, motion):
    """`motion` gives a placement on top of `rest`, in life-size metres."""
    root = Node(name)
    root.child("Eye", place=at(scale=NEARER)).child("Arm", mesh, rest)
    return Model(root, {clip: (seconds, lambda t: {"Arm": rest @ motion(t)})}).baked(.04, None, .35)


def hands():
    mesh = Mesh()
    for side in (-1, 1):
        mesh.add(_hand(18), at(scale=(side, 1, 1)) @ at(.28, -.275, .5, yaw=-12, pitch=-38, roll=-8))
    return _held("hands", mesh, ORIGIN, "Walk", .5, lambda t: at(.006 * sin(tau * t), -.016 * sin(tau * t / 2) ** 2))


def hammer():
    mesh = _fist(ORIGIN).lathe(ORIGIN, [(0, -.09), (.02, -.085, "tomato"), (.018, .08, "tomato"), (.014, .082, "wood"),
                                        (.014, .27, "wood"), (0, .27, "wood")], 8)
    head = at(y=.235, yaw=-35)
    mesh.box(head @ at(y=-.024), (.044, .048, .07), "slate", bevel=.006)
    mesh.lathe(head @ at(pitch=90),
               [(.017, .03), (.017, .055, "slate"), (.027, .06, "steel"), (.027, .09, "steel"), (0, .092, "white")], 10)
    for x in (-.012, .012):
        mesh.prism(head @ at(x, yaw=90), [(-.03, .022), (-.075, .012), (-.115, -.035), (-.07, -.012), (-.03, -.016)],
                   .016, "steel")
    keys = (0, (0, 0, 0, 0)), (.18, (.02, .05, -.03, -24)), (.36, (-.1, .03, .13, 34)), (.5, (-.09, .04, .11,
                                                                                              26)), (1, (0, 0, 0, 0))

    def strike(t):
        x, y, z, pitch = eased(t * 2 % 1, *keys)
        return at(x, y, z, pitch=pitch)

    return _held("hammer", mesh, at(.29, -.22, .56, pitch=2, roll=6), "Swing", .8, strike)


def broom():
    shaft = at(yaw=-24, pitch=88)
    mesh = Mesh().add(_hand(80), at(.03, .04, -.07, yaw=-36, pitch=-8, roll=-35))
    mesh.lathe(shaft, [(0, -.2), (.016, -.2, "wood"), (.016, .62, "wood")], 8)
    head = shaft @ at(y=.6, pitch=-12, scale=(1, 1, .4))
    mesh.lathe(head, [(.02, -.03), (.075, .02, "teal"), (.085, .08, "teal"), (0, .08, "teal")], 10)
    for i in range(7):
        tone = "lemon" if i % 2 else "gold"
        mesh.lathe(head @ at((i - 3) * .019, .06, roll=(3 - i) * 5, scale=(1, 1, 2.4)),
                   [(.02, 0), (.026, .26, tone), (0, .27, tone)], 5)
    return _held("broom", mesh, at(.3, -.27, .55, pitch=-2), "Sweep", .8,
                 lambda t: at(-.05 * sin(tau * t), yaw=-17 * sin(tau * t), pitch=9 * sin(tau * t / 2) ** 2))


def models():
    return [hands(), hammer(), broom()]

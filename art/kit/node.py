"""The tree that a model file holds."""
from dataclasses import dataclass

import numpy as np

from .space import ORIGIN, at


@dataclass(frozen=True)
class Material:
    name: str
    colour: object = "white"
    alpha: float = 1
    #: The colour that it gives off, if any.
    glow: object = None
    #: A PNG, as a path under assets/.
    texture: str = None


PAINT = Material("Paint")
GLASS = Material("Glass", alpha=.16)


class Node:
    """Extras are numbers or flat lists of numbers, in the node's own space."""

    def __init__(self, name, mesh=None, place=ORIGIN, material=PAINT, **extras):
        self.name, self.mesh, self.place, self.material, self.extras = name, mesh, place, material, extras
        self.children = []

    def child(self, name, mesh=None, place=ORIGIN, material=PAINT, **extras):
        self.children.append(Node(name, mesh, place, material, **extras))
        return self.children[-1]

    def anchor(self, name, x=0, y=0, z=0, yaw=0, pitch=0, **extras):
        return self.child(name, place=at(x, y, z, yaw, pitch), **extras)

    def label(self, name, surface, width, height):
        """Where code writes on a surface that faces +z of `surface`. The anchor looks into it, as its reader does."""
        return self.child(name, place=surface @ at(z=.003, yaw=180), size=[width, height])

    def collider(self, centre, size, kind="boxes"):
        self.extras.setdefault(kind, []).extend([*centre, *size])
        return self

    def trigger(self, centre, size):
        return self.collider(centre, size, "triggers")

    def fit_collider(self, least=0):
        """One box around the mesh, no side shorter than `least`."""
        low, high = self.mesh.bounds()
        return self.collider((low + high) / 2, np.maximum(high - low, least))

    def walk(self, parent=ORIGIN):
        """Each node that the game shows, with its placement in the model."""
        place = parent @ self.place
        yield self, place
        for child in self.children:
            if child.name != "Far":
                yield from child.walk(place)

    def find(self, name):
        return next(node for node, _ in self.walk() if node.name == name)

    @property
    def triangle_count(self):
        return sum(node.mesh.triangle_count for node, _ in self.walk() if node.mesh)

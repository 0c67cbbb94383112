"""What the second game's model files share."""
from dataclasses import dataclass, field

from kit import PAINT, Gltf, Node, bake_occlusion
from kit.clips import add_clip


@dataclass
class Model:
    root: Node
    #: Name -> (seconds, function from the share of the clip to {node name: placement}).
    clips: dict = field(default_factory=dict)

    def baked(self, distance=.3, floor=0, strength=.45):
        bake_occlusion([(node.mesh, place) for node, place in self.root.walk() if node.mesh and node.material is PAINT],
                       distance, strength, floor)
        return self

    def save(self, folder=""):
        gltf = Gltf()
        gltf.add_root(self.root)
        for name, clip in self.clips.items():
            add_clip(gltf, name, *clip)
        gltf.save(f"quendal/{folder}{self.root.name}")


def solid(node, centre_of_base, size):
    """A collider given as `Mesh.box` takes a box."""
    x, y, z = centre_of_base
    return node.collider((x, y + size[1] / 2, z), size)

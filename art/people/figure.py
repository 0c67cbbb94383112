"""A body in the making: meshes, each with a rule that shares its vertices among the bones."""
import numpy as np
from kit import PAINT, Gltf, Mesh, Node, at, bake_occlusion

from .poses import pose
from .skeleton import BONES, REST, in_model, skeleton_nodes

TRIANGLE_LIMIT = 2500


def above(y, height, softness):
    return np.clip((y - height) / (2 * softness) + .5, 0, 1)


def rigid(bone):
    return lambda x, y: {bone: np.ones_like(y)}


def trunk(x, y):
    """Below the hips, hems and skirts follow the thigh on their side."""
    spine, chest, thighs = above(y, .88, .06), above(y, 1.01, .07), (1 - above(y, .69, .13)) * .9
    right = above(x, 0, .07)
    return {"Chest": chest, "Spine": spine - chest, "Hips": 1 - spine - thighs,
            "RightUpperLeg": thighs * right, "LeftUpperLeg": thighs * (1 - right)}


def limb(*bones):
    def weights(x, y):
        upper, middle = (above(y, REST[bone][1] + lift, .04) for bone, lift in zip(bones[1:], (0, .02)))
        return dict(zip(bones, (upper, middle - upper, 1 - middle)))
    return weights


class Figure:
    def __init__(self, dress):
        self._parts = []
        self.trunk, self.head = self.part(trunk), self.part(rigid("Head"))
        #: Painted on the head and left out of the occlusion, to keep the face clear.
        self.face = self.part(rigid("Head"))
        dress(self)
        self._finish()

    def part(self, rule):
        self._parts.append((Mesh(), rule))
        return self._parts[-1][0]

    def _finish(self):
        """Sets `mesh` and `weights`, which has a column for each bone."""
        bake_occlusion([mesh for mesh, _ in self._parts if mesh is not self.face], distance=.1, strength=.36)
        self.mesh, weights = Mesh(), []
        for mesh, rule in self._parts:
            self.mesh.add(mesh)
            x, y = mesh.positions[..., 0], mesh.positions[..., 1]
            shares = rule(x, y)
            weights.append(np.stack([shares.get(bone, 0 * y) for bone in BONES], -1))
        self.weights = np.concatenate(weights)
        assert self.mesh.triangle_count <= TRIANGLE_LIMIT, self.mesh.triangle_count

    def posed(self, controls):
        places = in_model(pose(**controls))
        skin = np.tensordot(self.weights, [places[bone] @ at(*-REST[bone]) for bone in BONES], 1)
        mesh = Mesh().add(self.mesh)
        mesh.positions[:] = np.einsum("...ij,...j", skin[..., :3, :3], mesh.positions) + skin[..., :3, 3]
        mesh.normals[:] = np.einsum("...ij,...j", skin[..., :3, :3], mesh.normals)
        return Node("Body", mesh)

    def save(self, name, anchors):
        root, gltf = skeleton_nodes(name), Gltf()
        for anchor, (bone, place) in anchors.items():
            root.find(bone).child(anchor, place=place)
        body = root.child("Body")
        gltf.add_root(root)
        joints = np.argsort(-self.weights, -1, kind="stable")[..., :4]
        weights = np.take_along_axis(self.weights, joints, -1)
        unbind = [at(*REST[bone] * (1, -1, -1)).T for bone in BONES]
        gltf.document["nodes"][gltf.node_index[body]].update(
            mesh=gltf.mesh(self.mesh, PAINT, JOINTS_0=(joints * (weights > 0), "uint8"),
                           WEIGHTS_0=(weights, "float32")),
            skin=gltf.append("skins", dict(joints=[gltf.node_index[root.find(bone)] for bone in BONES],
                                           inverseBindMatrices=gltf.accessor(unbind))))
        gltf.save(f"people/{name}")

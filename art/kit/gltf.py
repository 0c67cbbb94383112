"""Writes .glb files. glTF is right-handed, so x is negated here and again by the game's loader."""
import json
import struct

import numpy as np

from .files import ASSETS, asset_path
from .palette import linear
from .space import quaternion

MIRROR = np.diag([-1., 1, 1, 1])
COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963


def _numbers(values, digits=5):
    return (np.round(np.asarray(values, float), digits) + 0.).tolist()


class Gltf:
    """One file in the making. Skins and clips can be added to `document` with `append` and `accessor`."""

    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.node_index = {}
        self._binary = bytearray()
        self._materials, self._meshes = {}, {}

    def append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def _view(self, data, **fields):
        view = self.append("bufferViews", dict(buffer=0, byteOffset=len(self._binary), byteLength=len(data), **fields))
        self._binary += data + bytes(-len(data) % 4)
        return view

    def accessor(self, array, dtype="float32", **view_fields):
        """Stores rows that are already in glTF's space."""
        array = np.asarray(array).astype(dtype).reshape(len(array), -1)
        return self.append("accessors", dict(
            bufferView=self._view(array.tobytes(), **view_fields), componentType=COMPONENTS[dtype], count=len(array),
            type=TYPES[array.shape[1]], min=array.min(0).tolist(), max=array.max(0).tolist()))

    def material(self, material):
        if material in self._materials:
            return self._materials[material]
        surface = dict(baseColorFactor=_numbers([*linear(material.colour), material.alpha]), metallicFactor=0)
        entry = dict(name=material.name, pbrMetallicRoughness=surface)
        if material.alpha < 1:
            entry["alphaMode"] = "BLEND"
        if material.glow:
            entry["emissiveFactor"] = _numbers(linear(material.glow))
        if material.texture:
            view = self._view((ASSETS / material.texture).read_bytes())
            image = self.append("images", dict(bufferView=view, mimeType="image/png"))
            surface["baseColorTexture"] = dict(index=self.append("textures", dict(source=image)))
        self._materials[material] = self.append("materials", entry)
        return self._materials[material]

    def mesh(self, mesh, material, **more):
        """`more` are further attributes as (values of each corner, dtype), such as JOINTS_0."""
        if (mesh, material) in self._meshes:
            return self._meshes[mesh, material]
        opaque = np.ones((mesh.triangle_count, 3, 1))
        columns = dict(POSITION=(mesh.positions * (-1, 1, 1), "float32"), NORMAL=(mesh.normals * (-1, 1, 1), "float32"),
                       COLOR_0=(np.concatenate([np.clip(mesh.colours, 0, 1), opaque], 2), "float32"), **more)
        if material.texture:
            columns["TEXCOORD_0"] = (mesh.uvs, "float32")
        # The mirror turns triangles inside out, so their corners are reversed.
        rows = {name: values[:, ::-1].reshape(-1, values.shape[2]) for name, (values, _) in columns.items()}
        _, first, indices = np.unique(np.round(np.hstack(list(rows.values())), 5) + 0., axis=0,
                                      return_index=True, return_inverse=True)
        order = np.argsort(first)
        attributes = {name: self.accessor(rows[name][first[order]], dtype, target=VERTICES)
                      for name, (_, dtype) in columns.items()}
        indices = self.accessor(np.argsort(order)[indices], "uint16" if len(first) < 65535 else "uint32",
                                target=INDICES)
        primitive = dict(attributes=attributes, indices=indices, material=self.material(material))
        self._meshes[mesh, material] = self.append("meshes", dict(primitives=[primitive]))
        return self._meshes[mesh, material]

    def node(self, node):
        place = MIRROR @ node.place @ MIRROR
        scale = np.linalg.norm(place[:3, :3], axis=0)
        entry = dict(name=node.name, translation=_numbers(place[:3, 3]),
                     rotation=_numbers(quaternion(place[:3, :3] / scale), 7), scale=_numbers(scale))
        self.node_index[node] = self.append("nodes", entry)
        if node.mesh:
            entry["mesh"] = self.mesh(node.mesh, node.material)
        if node.extras:
            entry["extras"] = {name: _numbers(np.ravel(values), 4) for name, values in node.extras.items()}
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return self.node_index[node]

    def add_root(self, node):
        self.document["scenes"][0]["nodes"].append(self.node(node))

    def save(self, name):
        self.document["buffers"] = [dict(byteLength=len(self._binary))]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._binary), b"BIN") + self._binary
        asset_path(f"models/{name}.glb").write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def save_model(name, root):
    """Writes assets/models/NAME.glb."""
    gltf = Gltf()
    gltf.add_root(root)
    gltf.save(name)

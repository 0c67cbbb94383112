"""The modelling kit: meshes painted per vertex, baked occlusion, a glTF writer and a small renderer.

Everything is in the engine's space: metres, x right, y up, z forward; a model's front faces +z.

    mesh = Mesh()
    mesh.box(at(0, 0, 0), (1, .8, .5), "teal", bevel=.02)
    bake_occlusion([mesh], floor=0)
    save_model("props/crate", Node("Crate", mesh).collider((0, .4, 0), (1, .8, .5)))
"""
from .files import ASSETS, save_json, save_picture
from .gltf import Gltf, save_model
from .mesh import Mesh
from .node import GLASS, PAINT, Material, Node
from .occlusion import bake_occlusion
from .outlines import arc, circle, rectangle, rounded, star
from .palette import PALETTE, linear, mix, rgb, shade
from .render import contact_sheet, render, render_icon
from .space import ORIGIN, at, between, moved

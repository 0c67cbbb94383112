"""Writes the second game's models and pictures. With a folder as its argument it also draws previews there."""
import sys

from kit import Mesh, Node, at, render_icon, save_picture

from . import equipment, hands, previews, prints, props, town
from .model import Model


def box_of(name, box):
    """An order box with its product standing large in front of it."""
    group = Node("Icon", Mesh().add(equipment.product(name).mesh, at(.1, 0, .55, scale=2.6)))
    group.children.append(box)
    return group


prints.build()
models = {model.root.name: model for model in (*equipment.models(), *props.models(), *hands.models(), town.model())}
for model in models.values():
    model.save()
for name in equipment.GOODS:
    Model(equipment.product(name)).save("products/")
    save_picture(f"quendal/equipment/{name}", render_icon(box_of(name, models["orderBox"].root), yaw=-18))
for name in ("shelfStand", "shelfWood", "shelfTall", "register", "plant", "floorLamp", "armchair", "gumballs",
             *prints.POSTERS):
    save_picture(f"quendal/equipment/{name}",
                 render_icon(previews.shown(models[name].root), yaw=75 if name in prints.POSTERS else -25))
save_picture("quendal/menu", previews.menu_picture(models))
print("town:", models["town"].root.triangle_count, "triangles")

if sys.argv[1:]:
    previews.draw_sheets(models, sys.argv[1])

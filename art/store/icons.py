"""Icons of racks and licences. A licence shows the goods that the catalogue says it unlocks."""
import json
from pathlib import Path

from kit import ASSETS, Mesh, Node, at, rectangle, render_icon, save_picture

from . import boxes, fixtures, racks, showcase
from .products import CELL_HEIGHT


def group(names):
    root, x = Node("Group"), 0
    for i, name in enumerate(names[::-1]):
        mesh = showcase.product(name).mesh
        low, high = mesh.bounds()
        scale = (.24 / (high - low).max()) ** .7
        width = (high[0] - low[0]) * scale * .72
        behind = i % 2 == len(names) % 2
        root.child(name, mesh, at(x + width / 2, 0, -.2 * behind, scale=scale) @ at(y=CELL_HEIGHT / 2))
        x += width
    return root


def cashier():
    mesh = Mesh().box(at(), (.8, .2, .55), "teal", bevel=.03).box(at(0, .04, .3), (.68, .11, .1), "deep", bevel=.01)
    mesh.flat(fixtures.register(mesh, at(0, .02, -.1)), rectangle(0, 0, .6, .38), "mint")
    for i in range(8):
        mesh.box(at(-.24 + i % 4 * .16, .2, .04 + i // 4 * .12), (.12, .03, .09), "orange" if i == 4 else "white")
    return Node("Register", mesh)


def merchandiser():
    root = Node("Stack")
    for size, place in (("huge", at()), ("small", at(0, .32, 0, yaw=22))):
        root.child(size, place=place).children.append(boxes.product_box(size))
    return root


def build():
    for name in racks.RACKS:
        rack = showcase.stocked(name)
        save_picture(f"racks/{name}", render_icon(rack, yaw=-22, pitch=10))
    unlocked = {}
    for record in json.loads((ASSETS / "Configurations/StoreProductList.json").read_text())["productList"]:
        if record["visualPrefab"] and record["licenseIdForUnlock"]:
            unlocked.setdefault(record["licenseIdForUnlock"], []).append(Path(record["visualPrefab"]).stem)
    for licence, names in unlocked.items():
        save_picture(f"licenses/{licence}", render_icon(group(names), yaw=0, pitch=26))
    save_picture("licenses/NPC_Cashier", render_icon(cashier()))
    save_picture("licenses/NPC_Merchandiser", render_icon(merchandiser()))

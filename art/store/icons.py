"""Icons of racks and licences. A licence shows the goods that the catalogue says it unlocks."""
import json
from pathlib import Path

from PIL import Image, ImageDraw

from kit import ASSETS, Node, at, render, render_icon, rgb, save_picture
from people.cast import CAST
from people.figure import Figure

from . import racks, showcase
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


def portrait(role):
    bust = render([Node(role, Figure(CAST[role]).mesh)], at(y=1.29, yaw=165, pitch=3) @ at(z=-5), (1024, 1024), 10.5,
                  background="lemon", oversample=1)
    disc = Image.new("L", bust.size)
    ImageDraw.Draw(disc).ellipse((24, 24, 1000, 1000), 255)
    ImageDraw.Draw(bust).ellipse((22, 22, 1002, 1002), outline=rgb("ink"), width=22)
    bust.putalpha(disc)
    return bust.resize((256, 256), Image.LANCZOS)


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
    for role in ("cashier", "merchandiser"):
        save_picture(f"licenses/NPC_{role.title()}", portrait(role))

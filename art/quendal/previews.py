"""Pictures of the models as the game puts them together."""
import copy
import itertools

from kit import ORIGIN, Material, Mesh, Node, at, circle, contact_sheet, render, render_icon
from people.cast import CAST
from people.figure import Figure
from people.motions import CLIPS
from PIL import Image

from . import prints
from .equipment import GOODS, product

HIDDEN = ("Wrong", "Done", "NightLights", "ShopLight")
#: The model that stands on each of the town's anchors, whatever its number.
PLACED = dict(ShopDoor="shopDoor", HomeDoor="homeDoor", HangingSign="hangingSign", Bed="bed", Bin="bin",
              MoneyBag="moneyBag")
NEGLECT = dict(Boards="boards", OldPaper="oldPaper", Dirt="dirt2", LooseBox="looseBox")


def shown(node, hidden=HIDDEN, places={}):
    """A copy without the nodes that start hidden, and with some nodes moved."""
    twin = copy.copy(node)
    twin.place = places.get(node.name, node.place)
    twin.children = [shown(child, hidden, places) for child in node.children if child.name not in hidden]
    return twin


def stocked(root):
    root, goods = shown(root), itertools.cycle(map(product, GOODS))
    for level in [node for node in root.children if node.name.startswith(("Level", "Slots"))]:
        item = next(goods)
        for slot in level.children:
            slot.children += [item] * slot.name.startswith("Slot")
    return root


def furnished(models, rented):
    town = shown(models["town"].root, HIDDEN + ("Keys",) * rented)
    for node, _ in list(town.walk()):
        name = {**PLACED, **({} if rented else NEGLECT)}.get(node.name.rstrip("0123456789"))
        node.children += [models[name].root] if name else []
    if rented:
        for name, x, z, yaw in (("shelfTall", -2.4, -8.7, 0), ("shelfTall", 2.4, -8.7, 0), ("shelfWood", -.7, -8.7, 0),
                                ("shelfStand", 0, -5, 0),
                                ("register", 3.4, -3, -90), ("plant", -5.3, -8.3, 0), ("gumballs", -4, -8.5, 0)):
            town.find("Shop").anchor(name, x, 0, z, yaw).children.append(stocked(models[name].root))
    return town


def _on_sky(picture):
    sky = Image.composite(Image.new("RGBA", (256, 256), "#E6F5FF"), Image.new("RGBA", (256, 256), "#58B4F0"),
                          Image.linear_gradient("L"))
    return Image.alpha_composite(sky.resize(picture.size), picture).convert("RGB")


def menu_picture(models):
    town = furnished(models, rented=True)
    town.find("Sign").material = Material("Sign", "teal")
    town.find("Sign").child("Name", prints.sign(at(z=.01), "MARKET", 3.7), material=prints.material("signs"))
    for anchor, name, clip in (("HangingSign", "hangingSign", "HangingSign_Flip"),
                               ("ShopDoor", "shopDoor", "DoorOpen")):
        town.find(anchor).children = [shown(models[name].root, places=models[name].clips[clip][1](1))]
    for look, clip, share, x, z, yaw in (("regular2", "Talk0", .33, -2.9, -.6, -22),
                                         ("regular1", "Walk", .05, -.4, -3, 20),
                                         ("regular6", "Walk", .55, 2.6, -4.4, -75),
                                         ("cashier", "Idle", 0, .25, -6.9, -20)):
        town.child("Shadow", Mesh().flat(at(x, .01, z, pitch=-90), circle(0, 0, .36, 16), "ink"),
                   material=Material("Shadow", alpha=.3))
        town.child(look, Figure(CAST[look]).posed(CLIPS[clip][1](share)).mesh, at(x, 0, z, yaw, scale=1.15))
    return _on_sky(render([town], town.find("MenuCamera").place, (1600, 900), 52))


def draw_sheets(models, folder):
    pieces = {name: render_icon(stocked(model.root), 220, 75 if "poster" in name else -25)
              for name, model in models.items() if name != "town"}
    for name, model in models.items():
        for clip, (_, pose) in model.clips.items():
            pieces[f"{name} {clip}"] = render_icon(shown(model.root, places=pose(1)), 220)
    contact_sheet(pieces).save(f"{folder}/quendal-pieces.png")

    size, new, rented = (800, 450), furnished(models, False), furnished(models, True)
    views = dict(start=(new, new.find("PlayerStart").place @ at(y=1.65)), neglected=(new, at(0, 1.65, -7.8, 170, 8)),
                 stocked=(rented, at(-3, 1.65, -8.5, 155, 8)),
                 yard=(new, at(7, 1.65, -2, 165)), depot=(new, at(10, 1.65, 1.5, 95)),
                 canal=(new, at(-4, 1.65, 5, 20, 4)),
                 west=(new, at(-6, 1.65, 1, -95)), lit=(shown(models["town"].root, ()), at(-8, 1.65, 3, 130)),
                 back=(rented, at(0, 1.65, -14.5, 10)), home=(new, at(-17.6, 1.65, 2.6, -115, 12)))
    pictures = {name: _on_sky(render([town], camera, size, oversample=1)) for name, (town, camera) in views.items()}
    contact_sheet(pictures, 2).save(f"{folder}/quendal-town.png")

    box = Node("Carried", place=at(0, -.35, .4, scale=.4))
    box.children.append(shown(stocked(models["orderBox"].root), places=models["orderBox"].clips["Open"][1](1)))
    held = {f"{name} {t}": shown(models[name].root, places=pose(t))
            for name, shares in (("hands", (0,)), ("hammer", (0, .2)), ("broom", (0, .3, .7)))
            for _, pose in models[name].clips.values() for t in shares}
    pictures = {name: render([root], ORIGIN, (600, 338), background="steel")
                for name, root in {**held, "box": box}.items()}
    pictures["register"] = render([shown(models["register"].root)], at(0, 1.65, -.95, pitch=32), (600, 338),
                                  background="steel")
    pictures["map"] = render([new], at(0, 120, 0, pitch=90), (600, 338), 26)
    contact_sheet(pictures, 3).save(f"{folder}/quendal-held.png")

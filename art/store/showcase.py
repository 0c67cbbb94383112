"""Stocked racks, for icons and previews."""
import functools
import itertools

from kit import at

from . import products, racks

GOODS = dict(
    shelving="cereal chips soup pasta cookies honey detergent coffee", fridge="milk cheese yogurt eggs ham sausages",
    freezer="pizza ice_cream fish peas ice_lolly chicken",
             produce="apple bananas watermelon pineapple carrots broccoli",
    bakery="donut baguette bread cupcake cake croissant",
             drinks="cola orange_juice water lemonade energy_drink iced_tea")
product = functools.cache(products.model)


def fill(grid, name, far=False):
    goods = product(name)
    room, cell = grid.extras["size"], goods.extras["size"]
    counts = [int(room[axis] / cell[axis]) for axis in (0, 2)]
    for column, row in itertools.product(*map(range, counts)):
        place = at((column + .5) * room[0] / counts[0], cell[1] / 2, (row + .5) * room[2] / counts[1], yaw=180)
        grid.child(name, (goods.children[0] if far else goods).mesh, place)


def stocked(name, far=False):
    rack = racks.model(name)
    grids = [node for node, _ in rack.walk() if node.name == "Grid"]
    for grid, goods in zip(grids, itertools.cycle(GOODS[name.split("_")[0]].split())):
        fill(grid, goods, far)
    return rack

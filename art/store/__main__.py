"""The main game's world and goods: art/build store [STEP...]"""
import sys

from . import boxes, cars, icons, money, products, props, racks, skins, world

STEPS = dict(skins=skins, products=products, racks=racks, boxes=boxes, money=money, props=props, cars=cars, world=world,
             icons=icons)

for name in sys.argv[1:] or STEPS:
    print(name, flush=True)
    STEPS[name].build()

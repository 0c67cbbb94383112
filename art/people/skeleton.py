"""The one skeleton. No bone is turned at rest, so a bone is a parent and a position."""
import numpy as np
from kit import Node, at

SIDES = {"Left": -1, "Right": 1}
BONES = {"Hips": (None, (0, .78, 0)), "Spine": ("Hips", (0, .88, 0)), "Chest": ("Spine", (0, 1.02, 0)),
         "Head": ("Chest", (0, 1.23, 0))}
for _side, _x in SIDES.items():
    BONES.update({
        f"{_side}UpperArm": ("Chest", (_x * .18, 1.13, 0)),
        f"{_side}LowerArm": (f"{_side}UpperArm", (_x * .23, .92, 0)),
        f"{_side}Hand": (f"{_side}LowerArm", (_x * .275, .73, 0)),
        f"{_side}UpperLeg": ("Hips", (_x * .082, .74, 0)),
        f"{_side}LowerLeg": (f"{_side}UpperLeg", (_x * .082, .41, 0)),
        f"{_side}Foot": (f"{_side}LowerLeg", (_x * .082, .08, 0))})
#: Carries the cleaner's broom: on the back, but for sweeping.
BONES["Tool"] = ("Chest", (0, 1.02, -.16))
REST = {name: np.array(position, float) for name, (_, position) in BONES.items()}


def offset(bone):
    parent = BONES[bone][0]
    return REST[bone] - (REST[parent] if parent else 0)


def skeleton_nodes(name):
    nodes = {None: Node(name)}
    for bone, (parent, _) in BONES.items():
        nodes[bone] = nodes[parent].child(bone, place=at(*offset(bone)))
    return nodes[None]


def in_model(local):
    """Every bone's placement in the model, from those relative to their parents."""
    places = {None: at()}
    for bone, (parent, _) in BONES.items():
        places[bone] = places[parent] @ local[bone]
    return places

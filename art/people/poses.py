"""Turns a few controls into the placement of every bone; elbows and knees are solved from hands and feet."""
import numpy as np
from kit import at, moved
from kit.space import unit

from .skeleton import BONES, REST, SIDES, offset

#: Turns are (yaw, pitch, roll). Feet are (x, y, z, pitch) of the ankle in the model. Hands are the wrist and the
#: elbow's outward swing in degrees, as if the chest were at rest. For both, x counts outwards from the middle.
STANDING = dict(hips=(0, .775, 0), pelvis=(0, 0, 0), back=(0, 0, 0), head=(0, 0, 0),
                LeftHand=(.262, .737, .035, 10), RightHand=(.262, .737, .035, 10), LeftWrist=(0, 0, 0),
                RightWrist=(0, 0, 0),
                LeftFoot=(.095, .08, 0, 0), RightFoot=(.095, .08, 0, 0))
#: How the broom, modelled upright with its bristles down, hangs on the back.
SLUNG = at(roll=140) @ at(y=.2)


def _frame(along, hinge):
    along = unit(along)
    hinge = unit(hinge - along * (hinge @ along))
    return np.stack([hinge, along, np.cross(hinge, along)], 1)


def _reach(places, bones, target, hinge, bend):
    """Places an upper and a lower bone so that the third lies on `target`, or as near as it can."""
    upper, lower, end = bones
    start = moved(places[BONES[upper][0]], offset(upper))
    first, second = np.linalg.norm(offset(lower)), np.linalg.norm(offset(end))
    along, span = unit(target - start), min(np.linalg.norm(target - start), first + second - 1e-5)
    near = (first ** 2 - second ** 2 + span ** 2) / (2 * span)
    joint = start + along * near + unit(np.cross(along, hinge)) * bend * np.sqrt(max(first ** 2 - near ** 2, 0))
    hinge = hinge - along * (hinge @ along)
    for bone, child, origin, tip in ((upper, lower, start, joint), (lower, end, joint, start + along * span)):
        places[bone] = at(*origin)
        places[bone][:3, :3] = _frame(tip - origin, hinge) @ _frame(offset(child), np.array([1., 0, 0])).T
    return start + along * span


def pose(broom=None, **controls):
    """Each bone's placement in its parent. A `broom`, placed in the model, takes both hands to its handle."""
    c = {**STANDING, **controls}
    places = {None: at(), "Hips": at(*c["hips"], *c["pelvis"])}
    for bone, turn in (("Spine", np.divide(c["back"], 2)), ("Chest", np.divide(c["back"], 2)), ("Head", c["head"])):
        places[bone] = places[BONES[bone][0]] @ at(*offset(bone), *turn)
    chest = places["Chest"] @ at(*-REST["Chest"])
    places["Tool"] = chest @ at(*REST["Tool"]) if broom is None else broom @ np.linalg.inv(SLUNG)
    for name, side in SIDES.items():
        x, y, z, swing = c[f"{name}Hand"]
        wrist = moved(chest, (side * x, y, z)) if broom is None else moved(broom, (side * .035, .2 - side * .12, -.035))
        hinge = (chest @ at(yaw=-side * swing, roll=side * swing))[:3, 0]
        _reach(places, [name + bone for bone in ("UpperArm", "LowerArm", "Hand")], wrist, hinge, -1)
        places[f"{name}Hand"] = places[f"{name}LowerArm"] @ at(*offset(f"{name}Hand"),
                                                               *np.multiply(c[f"{name}Wrist"], (side, 1, side)))
        x, y, z, pitch = c[f"{name}Foot"]
        ankle = _reach(places, [name + bone for bone in ("UpperLeg", "LowerLeg", "Foot")], np.array([side * x, y, z]),
                       at(yaw=side * 5)[:3, 0], 1)
        places[f"{name}Foot"] = at(*ankle, pitch=pitch) @ at(yaw=side * 5)
    return {bone: np.linalg.inv(places[parent]) @ places[bone] for bone, (parent, _) in BONES.items()}

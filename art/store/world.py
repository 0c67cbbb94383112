"""The shop and its street, as one model."""
import random

from kit import Node, save_model

from . import hall, street, waypoints


def model():
    random.seed(4)
    root = Node("Store")
    street.build(root, hall.build(root))
    waypoints.build(root)
    return root


def build():
    save_model("store", model())

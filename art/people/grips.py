"""Where held things sit on a bone: upright, in the pose in which they are shown."""
import numpy as np
from kit import at

from .motions import CARRYING, OFFERING
from .poses import pose
from .skeleton import in_model


def upright(bone, controls, point, start=None):
    """A placement on `bone` that stands upright in the given pose, at `point` from the bone or from `start`."""
    place = in_model(pose(**controls))[bone]
    return np.linalg.inv(place) @ at(*np.add(place[:3, 3] if start is None else start, point))


#: The middle of a carried box, in front of the chest.
CARRY_HANDS = upright("Chest", CARRYING, (0, .8, .36), start=0)
#: On the left hand: the basket's handle as the arm hangs, and the payment as it is held out.
BASKET_GRIP = upright("LeftHand", {}, (-.01, -.07, .015))
PAYMENT_GRIP = upright("LeftHand", OFFERING, (.01, .03, .11))

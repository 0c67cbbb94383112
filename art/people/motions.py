"""The clips, as name -> (seconds, function from the share of the clip to the controls of a pose)."""
from dataclasses import dataclass
from math import cos, pi, sin, tau

import numpy as np
from kit import at, moved
from kit.clips import eased

from .poses import STANDING

HEEL, TOE = -.06, .13


def both(part, value):
    return {f"Left{part}": value, f"Right{part}": value}


def keyed(*keys):
    """Eases between (share, controls) keys; a control that a key leaves out is as when standing."""
    return lambda t: {name: eased(t, *[(share, controls.get(name, rest)) for share, controls in keys])
                      for name, rest in STANDING.items()}


@dataclass
class Gait:
    """One cycle of two steps, starting as the left heel lands. A planted foot moves back at exactly `speed`."""
    speed: float
    seconds: float
    stance: float
    landing: float
    lift: float
    height: float
    bounce: float
    lowest: float
    lean: float
    hand_back: tuple
    hand_middle: tuple
    hand_front: tuple

    def _planted(self, phase):
        pitch = float(eased(phase / self.stance, (0, -16), (.22, 0), (.55, 0), (1.25, 52)))
        pivot = TOE if pitch > 0 else HEEL
        rolled = at(z=self.landing - self.speed * self.seconds * phase + pivot, pitch=pitch)
        return np.array([*moved(rolled, (.078, .08, -pivot)), pitch])

    def foot(self, phase):
        if phase <= self.stance:
            return self._planted(phase)
        swing = (phase - self.stance) / (1 - self.stance)
        foot = eased(swing, (0, self._planted(self.stance)), (1, self._planted(0)))
        follow_through = -.35 * self.speed * self.seconds * (1 - self.stance) * swing * (1 - swing) * (1 - 2 * swing)
        return foot + (0, self.lift * sin(pi * swing ** .8), follow_through, 12 * sin(pi * swing))

    def hand(self, forward):
        back, middle, front = map(np.array, (self.hand_back, self.hand_middle, self.hand_front))
        return middle + forward * (front - back) / 2 + forward ** 2 * ((front + back) / 2 - middle)

    def __call__(self, t):
        stride, dip = cos(tau * t), cos(2 * tau * (t - self.lowest))
        return dict(hips=(-.012 * sin(tau * t), self.height - self.bounce * dip, 0),
                    pelvis=(6 * stride, self.lean / 2, -2 * sin(tau * t)),
                    back=(-13 * stride, self.lean / 2, 3 * sin(tau * t)), head=(6 * stride, -self.lean * .8 + dip, 0),
                    LeftFoot=self.foot(t % 1), RightFoot=self.foot((t + .5) % 1), LeftHand=self.hand(-stride),
                    RightHand=self.hand(stride))


WALK = Gait(1.3, .8, .56, .25, .04, .759, .02, .03, 4, (.26, .77, -.13, 10), (.265, .74, .03, 10), (.24, .81, .2, 10))
JOG = Gait(2.4, 2 / 3, .34, .21, .14, .748, .022, .16, 10, (.27, .86, -.04, 12), (.255, .87, .14, 12),
           (.19, 1.0, .25, 12))
CARRYING = dict(both("Hand", (.21, .92, .28, 8)), back=(0, -4, 0), head=(0, 2, 0))
OFFERING = dict(LeftHand=(.13, 1.06, .36, 12), LeftWrist=(0, -8, 0), back=(8, 5, 0), head=(-8, -3, 5))


def idle(t):
    sway, breath = sin(tau * t), sin(2 * tau * t)
    return dict(both("Hand", (.262 + .003 * breath, .738, .035 + .008 * breath, 10)), hips=(.012 * sway, .773, 0),
                pelvis=(0, 0, 1.2 * sway),
                back=(2 * sway, 1.2 * breath, -2 * sway),
                head=(eased(t, (.1, 0), (.25, 11), (.45, 11), (.62, -8), (.8, -8), (.95, 0)), -breath, 2 * sway))


def holding(controls):
    return lambda t: {**controls, "hips": (.004 * sin(tau * t), .773 + .002 * cos(tau * t), 0)}


def carrying(gait):
    return lambda t: {**gait(t), **CARRYING, "back": (-6 * cos(tau * t), -gait.lean / 2 - 3, 2 * sin(tau * t))}


pick_up = keyed(
    (0, {}), (.25, dict(RightHand=(.14, 1.16, .39, 10), back=(-14, 14, 0), pelvis=(0, 6, 0), head=(12, -8, 0),
                        hips=(0, .765, .02))),
    (.34, dict(RightHand=(.13, 1.18, .37, 10), RightWrist=(0, 15, -20), back=(-14, 15, 0), pelvis=(0, 6, 0),
               head=(12, -6, 0), hips=(0, .765, .02))),
    (.58, dict(RightHand=(.1, 1.06, .25, 25), RightWrist=(30, -20, 0), head=(8, 16, 6))),
    (.8, dict(RightHand=(-.02, .9, .22, 40), back=(-14, 6, 0), head=(-18, 18, 0))), (1, {}))

stand_up = keyed(
    (0, dict(both("Foot", (.11, .1, .62, -60)), **both("Hand", (.3, .76, -.02, 10)), hips=(0, .125, 0),
             pelvis=(0, -88, 0), head=(0, 12, 0))),
    (.27, dict(both("Foot", (.12, .08, .36, 0)), **both("Hand", (.28, .76, -.1, 10)), hips=(0, .13, -.02),
               pelvis=(0, -30, 0), back=(0, 28, 0), head=(0, 12, 0))),
    (.55, dict(both("Foot", (.11, .08, 0, 0)), **both("Hand", (.22, .93, .3, 10)), hips=(0, .38, -.17),
               pelvis=(0, 28, 0), back=(0, 26, 0), head=(0, -25, 0))),
    (.82, dict(back=(0, 8, 0), head=(18, 5, 8))), (.91, dict(head=(-12, 0, -5))), (1, {}))

_GUARD = dict(LeftHand=(.14, 1.06, .2, 15))
hit = keyed(
    (0, {}), (.32, dict(_GUARD, RightHand=(.3, 1.14, .12, 35), back=(32, -6, 0), pelvis=(12, 0, 0), head=(-38, 4, 0),
                        hips=(0, .75, -.04))),
    (.46, dict(_GUARD, RightHand=(.33, 1.2, .36, 25), back=(-34, 14, 0), pelvis=(-14, 6, 0), head=(42, -12, 0),
               hips=(0, .74, .08))),
    (.62, dict(_GUARD, RightHand=(.3, 1.16, .33, 25), back=(-30, 12, 0), pelvis=(-12, 6, 0), head=(38, -10, 0),
               hips=(0, .74, .07))), (1, {}))


def _bent(degrees):
    return dict(both("Hand", (.17, .87, .25, 25)), hips=(0, .69, -.1), pelvis=(0, 24, 0), back=(0, degrees, 0),
                head=(0, 30 - degrees, 0))


vomit = keyed((0, {}), (.14, dict(RightHand=(.05, 1.2, .22, 20), LeftHand=(.09, .88, .17, 40), back=(0, -8, 0),
                                  head=(0, 6, 0))),
              (.28, _bent(42)), (.42, _bent(22)), (.52, _bent(44)), (.64, _bent(26)), (.74, _bent(38)), (1, {}))

_PLATE = dict(LeftHand=(.1, .95, .26, 20), LeftWrist=(80, 0, 0))
_SCOOP = dict(_PLATE, RightHand=(.06, 1.0, .25, 30), head=(0, 14, 0))
eat = keyed((0, _SCOOP), (.35, dict(_PLATE, RightHand=(.06, 1.22, .22, 25), RightWrist=(0, -25, 0), head=(0, 4, 0))),
            (.55, dict(_PLATE, RightHand=(.07, 1.19, .23, 25), head=(0, -3, 0))), (1, _SCOOP))


def sweep(t):
    stroke = sin(tau * t)
    broom = at(-.02 + .03 * stroke, 1.0, .25, pitch=-22, roll=14 + 15 * stroke) @ at(y=-.2 + .025 * cos(tau * t))
    broom[1, 3] += .01 - moved(broom, (0, -.86, 0))[1] + .025 * max(cos(tau * t), 0)
    return dict(both("Hand", (0, 0, 0, 30)), broom=broom, hips=(.02 * stroke, .75, -.03), pelvis=(4 * stroke, 8, 0),
                back=(8 * stroke, 10, 0), head=(4 * stroke, 10, 0), LeftFoot=(.12, .08, .04, 0),
                RightFoot=(.12, .08, -.04, 0))


def _waving(x):
    return dict(RightHand=(x, 1.33, .14, 10), RightWrist=(60, 0, 0), head=(0, -3, 7), back=(0, 0, 4))


def _explaining(spread, nod):
    return dict(both("Hand", (spread, .95 + spread / 5, .25, 5)), **both("Wrist", (65, 0, 0)),
                head=(0, nod, spread * 30 - 7), back=(0, nod / 3, 0))


wave = keyed((0, {}), *[(.2 + i * .11, _waving(.42 if i % 2 else .3)) for i in range(6)], (1, {}))
explain = keyed((0, {}), (.2, _explaining(.2, 7)), (.4, _explaining(.36, -5)), (.58, _explaining(.22, 8)),
                (.76, _explaining(.33, -3)), (1, {}))


def _scanning(x):
    return dict(RightHand=(.14 + x, 1.03, .31, 25), LeftHand=(.15, 1.0, .27, 25), **both("Wrist", (-60, 0, 0)),
                back=(x * 70, 9, 0), head=(x * 50, 12, 0))


work = keyed((0, {}), (.18, _scanning(.14)), (.4, _scanning(-.1)), (.6, _scanning(.14)), (.82, _scanning(-.1)), (1, {}))

CLIPS = {
    "Idle": (5, idle), "Walk": (WALK.seconds, WALK), "Jog": (JOG.seconds, JOG),
    "CarryOnHands": (2, holding(CARRYING)), "CarryWalk": (WALK.seconds, carrying(WALK)),
    "CarryJog": (JOG.seconds, carrying(JOG)),
    "PickUp": (1.8, pick_up), "HoldingOnHand": (2, holding(OFFERING)), "StandUpFromGround": (1.5, stand_up),
    "Hit": (1, hit),
    "Clean": (1, sweep), "Vomit": (2.5, vomit), "Eating": (1.6, eat),
    "Grab": (1.8, pick_up), "Talk0": (2.2, wave), "Talk1": (3, explain), "Work": (2, work),
}

"""The sound effects of both games, as name -> (recipe, loudness in dB relative to the common level)."""
from .synth import (band, bell, burst, crinkle, decay, glide, knock, marimba, metal, mix, noise, random, room, run,
                   swell, thump, whoosh)


def clinks(count, gap):
    return mix(*[(i * gap + random.uniform(0, .015), .8 ** i * metal(random.uniform(2100, 3000), .04))
                 for i in range(count)])


def grab():
    return mix(.35 * whoosh(.13, 500, 2600), (.06, knock(210, .022)), (.06, .6 * glide(.1, 300, 520) * decay(.1, .03)))


def coin():
    return room(mix(.35 * clinks(2, .04), .8 * bell(83, .07), (.075, bell(88, .14))), .12)


def step():
    pitch = random.uniform(.85, 1.2)
    return mix(thump(105 * pitch, .11), .3 * burst(.09, 250 * pitch, 1700 * pitch, .018),
               (random.uniform(.04, .06), .13 * burst(.08, 700, 3400, .02)))


def jump():
    return mix(.6 * step(), .16 * whoosh(.25, 400, 1800, .3), .35 * glide(.18, 190, 260, 400) * swell(.18, .2))


def scrub(strokes):
    return mix(*[(i * .27, whoosh(.3, 900 + 500 * (i % 2), 3600 + 1000 * (i % 2), .35)) for i in range(strokes)])


def bubbles(count, seconds, low, high):
    pitches = random.uniform(low, high, count)
    return mix(*[(random.uniform(0, seconds), glide(.07, f, f * 1.9) * decay(.07, .02)) for f in pitches])


def puke():
    voice = glide(.55, 150, 175, 120, 85, harmonics=[1 / n for n in range(1, 16)]) * (1 + .6 * glide(.55, 30, 22))
    return mix((band(voice, 400, 750) + .5 * band(voice, 1000, 1400)) * swell(.55, .25),
               (.4, .25 * burst(.5, 300, 2200, .12)), (.35, .3 * bubbles(12, .45, 180, 500)))


def beep():
    return glide(.11, 1760, 1760, harmonics=(1, .08, .1)) * decay(.11, 1, .004)


def creak(seconds, *frequencies):
    hinge = glide(seconds, *frequencies, harmonics=[1 / n for n in range(1, 10)]) * (1 + .5 * glide(seconds, 34, 47))
    return band(hinge, 400, 1600) * swell(seconds, .4)


def latch():
    return mix(.6 * knock(900, .008), (.05, knock(620, .012)))


def fanfare():
    chord = mix(*[bell(note, .35) for note in (72, 79, 84, 88)])
    return room(mix(run(marimba, (67, 72, 76, 79), .1), (.44, .5 * chord), (.44, .7 * marimba(60, .3)),
                    (.6, .18 * run(bell, (91, 96, 100), .07, ring=.12))), .25, 1.0)


def till():
    return room(mix(latch(), (.06, .15 * whoosh(.16, 300, 2000)), (.14, bell(93, .25)), (.2, .35 * clinks(4, .05))),
                .12)


def sparkle():
    return room(mix(.15 * whoosh(.2, 2000, 6000), (.05, run(bell, (84, 88, 91, 96), .055, ring=.1))))


def paper():
    return crinkle(random.uniform(.4, .6), 26)


def banknote():
    return mix(crinkle(random.uniform(.14, .2), 4, 1500, 5500), (.12, .8 * burst(.05, 900, 4000, .01)))


def numbered(name, count, recipe, level):
    return {f"{name}{i + 1}": (recipe, level) for i in range(count)}


VELMORA = {
    "bagCarry": (grab, -3),
    "buttonSound": (lambda: mix(glide(.09, 520, 760, 800) * decay(.09, .022), .2 * knock(1200, .005)), -5),
    "addCoin": (coin, -2),
    "spendCoin": (lambda: room(mix(.6 * clinks(4, .055), .8 * run(marimba, (79, 74), .09, ring=.08)), .1), -2),
    "spendHardCoin": (lambda: room(run(bell, (95, 91, 86), .07, ring=.14), .3), 0),
    "cleanSound": (sparkle, -2),
    "deliveryArrived": (lambda: room(mix(thump(90), .6 * knock(170), (.16, .6 * run(bell, (79, 76), .24, ring=.28)))),
                        0),
    "puke": (puke, -1),
    "levelUp": (fanfare, 2),
    "onTrashBagInteract": (lambda: mix(crinkle(.55, 30, 700, 4500), .9 * thump(120)), -4),
    "onSplatterInteract": (lambda: mix(.4 * scrub(2), bubbles(7, .45, 400, 900)), -4),
    "onBellInteract": (lambda: room(mix(.4 * knock(800, .006), bell(93, .3), .5 * bell(93.06, .34))), -2),
    "WeaponAttackSound": (lambda: mix(whoosh(.28, 250, 900, .5), (.07, .6 * whoosh(.15, 900, 2800))), -3),
    "PanHitSound": (lambda: room(mix(metal(440, .16), .5 * metal(446, .2), 1.4 * thump(140)), .12), 1),
    "BeepProductInOfficeBox": (beep, 1),
    "jump": (jump, -5),
    **numbered("footstep", 4, step, -3),
}

# The second game also plays the main game's footsteps, ambience and music.
QUENDAL = {
    "Coin": (coin, 0),
    "Experience": (lambda: room(run(bell, (79, 83, 86, 91), .06, ring=.12)), -3),
    "Cleaning": (lambda: scrub(3), -7),
    "Building": (lambda: room(mix(*[(.15 + i * .4, mix(knock(260 + 20 * i), .3 * metal(1700, .025)))
                                    for i in range(2)])), -2),
    "BinOpen": (lambda: mix(.5 * knock(320, .015), (.03, .5 * creak(.3, 240, 330)), (.32, .4 * knock(190))), -5),
    "BinClose": (lambda: room(mix(.1 * whoosh(.25, 200, 900, .8), (.22, knock(130, .05)), (.33, .3 * knock(150))), .1),
                 -3),
    **numbered("PaperCrease", 3, paper, -6),
    **numbered("Banknotes", 3, banknote, -7),
    "Beep": (beep, -8),
    "KeyboardPress": (lambda: mix(knock(700, .009), (.055, .4 * knock(980, .006))), -9),
    "CashRegisterDone": (till, -1),
    "CashRegisterError": (lambda: mix(*[(i * .17, glide(.2, f, f,
                                                        harmonics=(1, .3, .35, .1, .1)) * decay(.2, .15, .008))
                                        for i, f in enumerate((262, 196))]), -3),
    "Locate": (lambda: mix(knock(330, .02), .6 * thump(150, .1)), -5),
    "ObjectiveCompleted": (fanfare, 0),
    "ObjectiveAssigned": (lambda: room(run(marimba, (72, 79), .13, ring=.2)), -2),
    "PressAndHoldMaintainDone": (sparkle, -2),
    "Jump": (jump, -6),
    "Breathing": (lambda: mix(.6 * whoosh(.5, 900, 2200, .7), (.55, whoosh(.7, 450, 1400, .2))), -12),
    "Cabinet_Open": (lambda: mix(latch(), (.08, .5 * creak(.3, 380, 470))), -6),
    "Drawer_Open": (lambda: mix(.25 * noise(.36, 180, 1300) * swell(.36, .6), (.32, knock(220))), -5),
    "Door_Wooden_Open": (lambda: room(mix(latch(), (.12, .45 * creak(.6, 210, 290, 260, 340))), .1), -5),
    "Door_Close": (lambda: room(mix(.08 * whoosh(.45, 150, 700, .8), (.42, knock(110, .05)), (.44, .5 * latch())), .15),
                   -3),
    "Item_Grab": (grab, -4),
    "SignFlip": (lambda: mix(.2 * whoosh(.25, 500, 2200), (.22, knock(480, .02)), (.34, .4 * knock(520, .015))), -5),
}

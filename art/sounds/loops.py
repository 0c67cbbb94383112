"""The ambiences and the music. Each is built on a circle, so it repeats without a seam."""
import numpy as np
from .synth import (TAU, bell, decay, glide, hertz, marimba, mix, noise, piano, random, room, swell, thump,
                    times, whoosh)


def drift(seconds, cycles, depth):
    return 1 + depth * np.sin(TAU * cycles * times(seconds) / seconds + random.uniform(0, TAU))


def birdsong():
    pitch, gap = random.uniform(2300, 3600), random.uniform(.11, .2)
    shape = random.uniform(.8, 1.25, 3)
    return mix(*[(i * gap, glide(.09, *(shape * pitch * (1 - .02 * i))) * swell(.09, .3))
                 for i in range(random.integers(2, 6))])


def outside(seconds=32):
    birds = [(start + random.uniform(0, 1.6), random.uniform(.3, 1.1) * birdsong())
             for start in np.arange(0, seconds, 2.3)]
    cars = [(start, .7 * whoosh(7, 90, 600)) for start in (4, 21)]
    breeze = .5 * noise(seconds, 80, 500) * drift(seconds, 3, .3) + .13 * noise(seconds, 1200, 4500) * drift(seconds, 5,
                                                                                                             .6)
    return room(mix(breeze, *birds, *cars, loop=seconds), .35, 1.0, loop=True)


def inside(seconds=20):
    t = times(seconds)
    fridges = (.3 * np.sin(TAU * 100 * t) + .12 * np.sin(TAU * 200 * t)) * drift(seconds, 3, .2)
    return noise(seconds, 70, 420) * drift(seconds, 2, .1) + .07 * noise(seconds, 700, 2400) + fridges


# Bass note and voicing.
CHORDS = {"F": (41, (57, 60, 64, 67)), "Dm": (38, (57, 60, 64, 65)), "Gm": (43, (58, 62, 65, 69)),
          "C": (36, (58, 62, 64, 67)), "Am": (45, (55, 60, 64, 67)), "Bb": (46, (57, 62, 65, 69))}
# A bar is its chord and its tune as (beat, note).
VERSE = [("F", [(0, 72), (1, 69), (1.5, 72), (2.5, 76)]), ("Dm", [(0, 74), (2, 69), (3, 72)]),
         ("Gm", [(0, 70), (1, 74), (1.5, 77), (2.5, 74)]), ("C", [(0, 72), (2.5, 67), (3, 70)]),
         ("Am", [(0, 69), (1, 72), (1.5, 76), (2.5, 79)]), ("Dm", [(0, 77), (1.5, 76), (2, 74)]),
         ("Gm", [(0, 74), (1, 70), (2, 69), (3, 67)])]
TURN = [("C", [(0, 67), (2.5, 69), (3, 70)])]
CLOSE = [("F", [(0, 65), (2.5, 69), (3, 72)])]
BRIDGE = [("Bb", [(0, 77), (1.5, 74), (3, 77)]), ("C", [(0, 79), (1.5, 76)]),
          ("Am", [(0, 76), (1.5, 72), (3, 76)]), ("Dm", [(0, 77), (1, 76), (2, 74)]),
          ("Gm", [(0, 74), (1.5, 70), (3, 74)]), ("Am", [(0, 72), (1.5, 76)]),
          ("Bb", [(0, 77), (1, 74), (2, 70), (3, 69)]), ("C", [(0, 67)])]
BEAT = 60 / 88


def music():
    """A slow bossa nova in stereo: the piano sits left, the tune and the shaker right."""
    bars = VERSE + TURN + VERSE + CLOSE + BRIDGE + VERSE + TURN
    keys, tune, low, shaker = [], [], [], []
    for index, (chord, notes) in enumerate(bars):
        def at(beat):
            return (index * 4 + beat) * BEAT + random.uniform(0, .008)

        root, voicing = CHORDS[chord]
        for beat, length in ((0, 1.4), (1.5, 1.2), (3, .9)) if index % 2 == 0 else ((.5, 1.4), (2, 1.9)):
            keys += [(at(beat) + i * .012, random.uniform(.1, .13) * piano(note, length * BEAT))
                     for i, note in enumerate(voicing)]
        for beat, note, length in ((0, root, 1.4), (1.5, root + 7, .45), (2, root + 7, 1.4), (3.5, root, .45)):
            pitch, seconds = hertz(note), length * BEAT
            low.append((at(beat), .3 * glide(seconds, pitch, pitch, harmonics=(1, .5, .15)) * decay(seconds, .5, .01)))
        low += [(at(beat), .12 * thump(65)) for beat in (0, 2)]
        shaker += [(at(i / 2), (.016 if i % 2 else .008) * whoosh(.09, 4500, 9000, .25)) for i in range(8)]
        # The second verse leaves out its first half's tune, so that the ear gets a rest.
        if not 8 <= index < 12:
            tune += [(at(beat), .24 * bell(note, .45) if 16 <= index < 24 else .34 * marimba(note, .3))
                     for beat, note in notes]
    keys, tune, low, shaker = (mix(*part, loop=len(bars) * 4 * BEAT) for part in (keys, tune, low, shaker))
    return np.stack([low + room(keys * (1 - .25 * side) + (tune + shaker) * (1 + .2 * side), .28, 1.6, loop=True)
                     for side in (-1, 1)], axis=1)


LOOPS = {"ambienceOutside": (outside, -6), "ambienceInside": (inside, -13), "music": (music, -3)}

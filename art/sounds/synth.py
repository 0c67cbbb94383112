"""A small synthesiser: oscillators, filters, instruments and a room. A signal is a float array at RATE."""
import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
random = np.random.default_rng(0)


def reseed(name):
    """Makes a clip independent of the clips made before it."""
    random.bit_generator.state = np.random.PCG64(list(name.encode())).state


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def curve(seconds, *values):
    """Passes through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, time_constant, attack=.002):
    t = times(seconds)
    return np.exp(-t / time_constant) * np.minimum(t / attack, 1) * np.minimum((seconds - t) / (seconds * .15), 1)


def swell(seconds, peak=.5):
    return np.sin(np.interp(times(seconds), [0, seconds * peak, seconds], [0, np.pi / 2, np.pi])) ** 2


def glide(seconds, *frequencies, harmonics=(1,)):
    phase = TAU * np.cumsum(curve(seconds, *frequencies)) / RATE
    return sum(level * np.sin(phase * (i + 1)) for i, level in enumerate(harmonics))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "band", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    """Band-limited noise of unit power. It is shaped as a spectrum, so its end joins its start."""
    count = len(times(seconds))
    f = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    shape = 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6) * f)
    sound = np.fft.irfft(np.fft.rfft(random.normal(size=count)) * shape, count)
    return sound / sound.std()


def mix(*parts, loop=None):
    """Adds sounds or (start, sound) pairs. With `loop` seconds, what runs over the end wraps to the start."""
    placed = [(round(p[0] * RATE), p[1]) if isinstance(p, tuple) else (0, p) for p in parts]
    out = np.zeros(round(loop * RATE) if loop else max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        out[(start + np.arange(len(sound))) % len(out)] += sound
    return out


def room(sound, wet=.2, seconds=.6, loop=False):
    response = noise(seconds, 300, 5000) * decay(seconds, seconds / 6, .015)
    echo = signal.fftconvolve(sound, response / np.linalg.norm(response)) * wet
    if not loop:
        return mix(sound, echo)
    tail = echo[len(sound):]
    return mix(sound, echo[:len(sound)], tail)


def struck(frequency, ring, partials):
    """A struck body; partials are (frequency ratio, level, share of the ring time)."""
    t = times(ring * 6)
    return sum(level * np.sin(TAU * frequency * ratio * t) * decay(ring * 6, ring * share, .0015)
               for ratio, level, share in partials if frequency * ratio < 14000)


def bell(note, ring=.22):
    return struck(hertz(note), ring, [(1, 1, 1), (2, .22, .6), (2.76, .16, .35), (5.4, .06, .15)])


def marimba(note, ring=.16):
    return struck(hertz(note), ring, [(1, 1, 1), (4, .2, .25), (9.2, .04, .08)])


def metal(frequency, ring):
    return struck(frequency, ring, [(1, 1, 1), (1.59, .7, .8), (2.14, .5, .6), (2.65, .4, .5), (3.6, .25, .3)])


def knock(frequency, ring=.03):
    return mix(struck(frequency, ring, [(1, 1, 1), (1.7, .6, .7), (2.9, .35, .5), (4.6, .2, .3)]),
               .25 * burst(.04, frequency * 2, min(frequency * 12, 9000), .006))


def piano(note, seconds):
    """A soft electric piano."""
    t = times(seconds)
    phase = TAU * hertz(note) * t
    return np.sin(phase + 1.1 * np.exp(-t / .35) * np.sin(phase)) * decay(seconds, .9, .006)


def burst(seconds, low, high, time_constant):
    return noise(seconds, low, high) * decay(seconds, time_constant)


def whoosh(seconds, low, high, peak=.5):
    return noise(seconds, low, high) * swell(seconds, peak)


def thump(frequency, seconds=.18):
    return glide(seconds, frequency * 1.6, frequency, frequency * .8, frequency * .7) * decay(seconds, seconds / 4)


def crinkle(seconds, grains, low=1200, high=6000):
    return mix(.3 * whoosh(seconds, low, high, .3),
               *[(random.uniform(0, seconds * .85), random.uniform(.2, .9) * burst(.03, low, high, .006))
                 for _ in range(grains)])


def run(instrument, notes, gap, **options):
    return mix(*[(i * gap, instrument(note, **options)) for i, note in enumerate(notes)])

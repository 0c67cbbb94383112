"""Writes assets/sounds, then decodes every file and fails on clipping, a click at its ends or a seam in a loop."""
import subprocess
import sys

import numpy as np
from kit.files import asset_path
from scipy import ndimage

from .effects import QUENDAL, VELMORA
from .loops import LOOPS
from .synth import RATE, band, reseed

COMMON_LEVEL = -17
PEAK_LIMIT = .8


def loudness(sound):
    """The level of the loudest fifth of a second, without the bass that ears and phones miss, in dB."""
    mono = np.pad(sound if sound.ndim == 1 else sound.mean(axis=1), RATE // 5)
    return 10 * np.log10(ndimage.uniform_filter1d(band(mono, 120, 12000) ** 2, RATE // 5).max())


def trimmed(sound):
    sound = band(sound, 30, 15000)
    sound = sound[:np.flatnonzero(abs(sound) > abs(sound).max() * .002)[-1]]
    index = np.arange(len(sound))
    return np.pad(sound * np.minimum(index / 40, 1) * np.minimum(index[::-1] / 600, 1), 256)


def encode(path, sound):
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(sound.ndim), "-R", str(RATE), "-q", "4", "--serial", "1", "-o",
                    path, "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def make(name, recipe, level):
    reseed(name)
    sound = recipe() if name in LOOPS else trimmed(recipe())
    sound *= min(10 ** ((COMMON_LEVEL + level - loudness(sound)) / 20), PEAK_LIMIT / abs(sound).max())
    path = asset_path(f"sounds/{name}.ogg")
    encode(path, sound)

    heard = decode(path, sound.ndim)
    peak = abs(heard).max()
    if name in LOOPS:
        edge, allowed = abs(heard[0] - heard[-1]).max(), max(4 * np.diff(heard, axis=0).std(), .004)
    else:
        edge, allowed = abs(heard[[0, -1]]).max(), .004
    print(f"{name:36}{len(heard) / RATE:6.2f} s{loudness(heard):7.1f} dB  peak {peak:.2f}  edge {edge:.4f}")
    if peak > .95 or edge > allowed:
        sys.exit(f"{name} clips or clicks")


for clip, entry in {**VELMORA, **{f"quendal/{name}": entry for name, entry in QUENDAL.items()}, **LOOPS}.items():
    make(clip, *entry)

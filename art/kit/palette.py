"""The one palette. A colour is a palette name, six hex digits, or a linear (r, g, b)."""
import numpy as np

PALETTE = dict(
    cream="FFF4E0", tile="EADFCB", white="FFFFFF", teal="19A99B", deep="17606B", ink="26323F",
    steel="B9C6CE", wood="D9A066", card="D8AE74", tomato="F0533F", orange="FF9A24", lemon="FFD23F",
    leaf="62BF4B", sky="7CCBF5", berry="9B5DE5", pink="FF8FAB", skin="F2B88F", cocoa="7A4A32",
    slate="5B6B7A", blue="2F80ED", navy="27447A", forest="2E8B4F", mint="A8E6CF", ice="DDF3FF",
    wine="A82845", crust="C97B35", sand="F2D59B", brick="C8634B", gold="F2B632",
)


def linear(colour):
    if not isinstance(colour, str):
        return np.asarray(colour, float)[:3]
    channels = np.array(list(bytes.fromhex(PALETTE.get(colour, colour)))) / 255
    return np.where(channels <= .04045, channels / 12.92, ((channels + .055) / 1.055) ** 2.4)


def encoded(values):
    """Linear values as sRGB, both in 0..1."""
    values = np.clip(values, 0, 1)
    return np.where(values <= .0031308, values * 12.92, 1.055 * values ** (1 / 2.4) - .055)


def rgb(colour):
    """The three sRGB bytes, for drawing pictures."""
    return tuple(int(round(c * 255)) for c in encoded(linear(colour)))


def mix(first, second, share):
    return tuple(linear(first) * (1 - share) + linear(second) * share)


def shade(colour, factor):
    return tuple(np.minimum(linear(colour) * factor, 1))

"""Writes the flat icons of assets/pictures/icons: stickers drawn on a 100-unit square, with a white rim."""
import math

import numpy as np
from kit import rgb, save_picture
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

FONT = "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"
UNIT, SIZE = 8, 256
INK, WHITE, CREAM, STEEL, WOOD, SKIN = map(rgb, ("ink", "white", "cream", "steel", "wood", "skin"))
LEMON, ORANGE, TOMATO, LEAF, TEAL, SKY, BERRY = map(rgb, ("lemon", "orange", "tomato", "leaf", "teal", "sky", "berry"))


class Sticker:
    def __init__(self):
        self.image = Image.new("RGBA", (100 * UNIT, 100 * UNIT))
        self.draw = ImageDraw.Draw(self.image)

    def oval(self, x, y, rx, ry, colour):
        self.draw.ellipse([v * UNIT for v in (x - rx, y - ry, x + rx, y + ry)], colour)

    def disc(self, x, y, radius, colour):
        self.oval(x, y, radius, radius, colour)

    def box(self, left, top, right, bottom, radius, colour):
        self.draw.rounded_rectangle([v * UNIT for v in (left, top, right, bottom)], radius * UNIT, colour)

    def line(self, points, width, colour):
        self.draw.line([(x * UNIT, y * UNIT) for x, y in points], colour, round(width * UNIT))
        for x, y in points:
            self.disc(x, y, width / 2, colour)

    def shape(self, points, colour, rounding=0):
        self.draw.polygon([(x * UNIT, y * UNIT) for x, y in points], colour)
        if rounding:
            self.line([*points, points[0]], rounding * 2, colour)

    def text(self, x, y, text, size, colour):
        self.draw.text((x * UNIT, y * UNIT), text, colour, ImageFont.truetype(FONT, size * UNIT), "mm")

    def place(self, drawing, x, y, scale, turn=0):
        part = Sticker()
        drawing(part)
        side = round(100 * UNIT * scale)
        layer = Image.new("RGBA", self.image.size)
        layer.paste(part.image.rotate(turn).resize((side, side)), (x * UNIT - side // 2, y * UNIT - side // 2))
        self.image.alpha_composite(layer)

    def finished(self):
        distance = ndimage.distance_transform_edt(np.array(self.image)[..., 3] < 128)
        sheet = Image.new("RGBA", self.image.size, "#26323F00")
        sheet.paste((*INK, 64), mask=Image.fromarray(distance < 4.2 * UNIT))
        sheet.paste(WHITE, mask=Image.fromarray(distance < 3.2 * UNIT))
        return Image.alpha_composite(sheet, self.image).resize((SIZE, SIZE), Image.LANCZOS)


def arc(x, y, rx, ry, start, end):
    return [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in np.radians(np.linspace(start, end, 24))]


def spikes(x, y, outer, inner, count=5):
    return [(x + r * math.sin(i * math.pi / count), y - r * math.cos(i * math.pi / count))
            for i, r in enumerate((outer, inner) * count)]


def coin(s):
    s.disc(50, 53, 41, "#E08616")
    s.disc(50, 48, 41, LEMON)
    s.disc(50, 48, 31, "#FFB52E")
    s.text(50, 47, "$", 48, CREAM)


def cash(s):
    s.box(7, 33, 93, 79, 7, "#358A3C")
    s.box(7, 23, 93, 70, 7, LEAF)
    s.box(14, 30, 86, 63, 4, "#9BDE7E")
    s.disc(50, 46.5, 19, "#358A3C")
    s.text(50, 46, "$", 29, WHITE)
    for x in (22, 78):
        s.disc(x, 46.5, 3.5, "#358A3C")


def gem(s):
    s.shape([(28, 18), (72, 18), (91, 41), (50, 88), (9, 41)], BERRY, 2)
    s.shape([(8, 41), (33, 41), (50, 89)], "#B583F2")
    s.shape([(92, 41), (67, 41), (50, 89)], "#7440BF")
    s.shape([(50, 17), (67, 41), (33, 41)], "#E2CCFF")
    s.shape([(27, 17), (33, 41), (8, 41)], "#CBA6FA")
    s.shape([(73, 17), (67, 41), (92, 41)], "#B583F2")


def star(s):
    s.shape(spikes(50, 55, 39, 21), ORANGE, 6)
    s.shape(spikes(50, 51, 39, 21), LEMON, 6)
    s.shape(spikes(50, 51, 25, 13), "#FFE788", 3)


def face(s, colour, shade):
    s.disc(50, 52, 42, shade)
    s.disc(50, 48, 41.5, colour)
    for x in (35, 65):
        s.oval(x, 43, 4.5, 6.5, INK)
        s.disc(x + 1.3, 40.5, 1.7, WHITE)


def happy(s):
    face(s, LEMON, ORANGE)
    s.shape(arc(50, 58, 18, 18, 0, 180), INK, 1.5)
    s.oval(50, 71, 9, 5, TOMATO)
    for x in (21, 79):
        s.oval(x, 56, 6, 4, ORANGE)


def angry(s):
    face(s, TOMATO, "#BE3628")
    s.line(arc(50, 76, 17, 12, 210, 330), 5, INK)
    for side in (-1, 1):
        s.line([(50 + side * 8, 36), (50 + side * 25, 28)], 5, INK)


def sad(s):
    face(s, SKY, "#4A9FD4")
    s.line(arc(50, 76, 15, 12, 210, 330), 5, INK)
    for side in (-1, 1):
        s.line([(50 + side * 10, 26), (50 + side * 24, 32)], 4, INK)
    s.shape([(73, 51), *arc(73, 63, 5.5, 5.5, -25, 205)], WHITE)


def hand(s, heights):
    for colour, grow in (("#C9835A", 3), (SKIN, 0)):
        for i, top in enumerate(heights):
            s.line([(39 + i * 12, top), (39 + i * 12, 62)], 10.5 + grow, colour)
        s.line([(20, 53), (39, 75)], 12 + grow, colour)
        s.box(34 - grow / 2, 52, 80 + grow / 2, 84, 13, colour)
    s.box(36, 81, 77, 94, 4, TEAL)


def broom(s):
    s.line([(82, 12), (50, 52)], 8, WOOD)
    s.shape([(38, 51), (56, 65), (45, 90), (26, 83), (11, 66)], LEMON, 3)
    s.line([(39, 48), (58, 63)], 10, TEAL)
    for start, end in (((35, 63), (22, 76)), ((43, 69), (35, 85))):
        s.line([start, end], 2.5, ORANGE)


def hammer(s):
    s.line([(20, 84), (60, 36)], 11, WOOD)
    s.line([(20, 84), (34, 67)], 14, TOMATO)
    s.shape([(36, 24), (50, 11), (87, 42), (74, 57)], "#7F93A1", 3)
    s.line([(50, 17), (80, 42)], 5, STEEL)


def shield(s):
    outline = [(50, 10), *arc(50, 36, 35, 53, -15, 195)]
    s.shape(outline, "#17606B", 3)
    s.shape([(50 + (x - 50) * .82, 48 + (y - 48) * .82) for x, y in outline], TEAL, 2)
    s.shape(spikes(50, 47, 18, 9), LEMON, 2)


def chef(s):
    for x, y in ((28, 40), (50, 30), (72, 40)):
        s.disc(x, y, 20, "#EADFCB")
    s.box(26, 40, 74, 86, 6, "#EADFCB")
    s.box(26, 70, 74, 86, 4, TOMATO)


def mug(s):
    s.line(arc(66, 55, 19, 17, -90, 90), 8, STEEL)
    s.box(18, 26, 68, 89, 8, ORANGE)
    for x in (25, 43, 61):
        s.line([(x * .75 + 11, 48), (x * .75 + 11, 78)], 5, LEMON)
        s.disc(x, 26, 13, CREAM)


def parcel(s):
    s.shape([(50, 10), (88, 28), (88, 71), (50, 90), (12, 71), (12, 28)], "#D8AE74", 2)
    s.shape([(50, 47), (90, 28), (90, 72), (50, 92)], "#B98B52")
    s.shape([(50, 8), (90, 27), (50, 47), (10, 27)], "#EBC994")
    s.shape([(64, 15), (75, 20), (36, 40), (36, 56), (25, 51), (25, 34)], CREAM)


def gift(s):
    for x in (37, 63):
        s.line(arc(x, 22, 12, 9, 0, 360), 6, ORANGE)
    s.box(17, 44, 83, 90, 6, "#D4402F")
    s.box(11, 31, 89, 50, 5, TOMATO)
    s.box(42, 31, 58, 90, 0, LEMON)


def video(s):
    s.box(8, 20, 92, 80, 14, TEAL)
    s.shape([(41, 36), (65, 50), (41, 64)], WHITE, 3)


def sun(s):
    s.shape(spikes(50, 50, 41, 30, 10), ORANGE, 2)
    s.disc(50, 50, 26, LEMON)


def moon(s):
    s.disc(48, 52, 38, LEMON)
    s.disc(68, 38, 31, "#00000000")
    s.shape(spikes(70, 36, 12, 5, 4), SKY, 1)


def heap(drawing):
    def draw(s):
        for x, y, turn in ((50, 32, 0), (30, 62, 14), (70, 64, -14)):
            s.place(drawing, x, y, .56, turn)
    return draw


ICONS = {
    "soft": cash, "hard": gem, "coin": coin, "star": star, "box": parcel, "video": video, "sun": sun, "moon": moon,
    "moodHappy": happy, "moodAngry": angry, "moodSad": sad, "broom": broom, "hammer": hammer, "shield": shield,
    "cook": chef, "bartender": mug, "offerSoft": heap(cash), "offerHard": heap(gem), "offerExperience": heap(star),
    "offerGift": gift, "finger": lambda s: hand(s, (13, 43, 46, 51)), "hand": lambda s: hand(s, (20, 14, 18, 29)),
    "pointer": lambda s: s.shape([(36, 12), (64, 12), (64, 46), (84, 46), (50, 88), (16, 46), (36, 46)], ORANGE, 4),
}

for name, drawing in ICONS.items():
    sticker = Sticker()
    drawing(sticker)
    save_picture(f"icons/{name}", sticker.finished())

"""Printed things: signs, key caps, posters and the water, as textures."""
import numpy as np
from kit import Material, Mesh, render_icon, rgb, save_picture
from PIL import Image, ImageDraw, ImageFont
from store import products

FONT = "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"
KEYS = [*"0123456789", "DEL", "OK"]
#: The rows of the signs' texture: text, ground and ink. The hanging sign shows the middle of the first two.
SIGNS = [("OPEN", "forest", "white"), ("CLOSED", "tomato", "white"), ("SUPPLIES", "deep", "cream"),
         ("HOME", "cream", "cocoa"),
         ("DELIVERIES", "lemon", "ink"), ("FOR RENT", "tomato", "white"), ("MARKET", "teal", "white")]
POSTERS = {"posterFresh": ("FRESH", "every morning", "leaf", "forest", ("bananas", "carrots", "apple")),
           "posterSale": ("SALE", "treat yourself", "tomato", "wine", ("chips", "cookies", "cereal")),
           "posterDrinks": ("ICE COLD", "take a break", "sky", "navy", ("water", "orange_juice", "cola"))}


def material(name):
    return Material(name.capitalize(), texture=f"pictures/quendal/{name}.png")


def write(image, x, y, text, size, colour):
    ImageDraw.Draw(image).text((x, y), text, rgb(colour), ImageFont.truetype(FONT, size), "mm")


def sheet(place, width, height, region=(0, 0, 1, 1)):
    """A rectangle centred on `place` that faces +z and shows the (left, top, right, bottom) of a texture."""
    mesh = Mesh().grid(np.eye(4), (-width / 2, width / 2), (-height / 2, height / 2), "white")
    mesh.uvs[:] = region[:2] + (.5 - mesh.positions[..., :2] / (width, height)) * np.subtract(region[2:], region[:2])
    return Mesh().add(mesh, place)


def sign(place, text, width, crop=1):
    """Four times as wide as tall, unless only the middle share `crop` of its width is shown."""
    row = [entry[0] for entry in SIGNS].index(text)
    return sheet(place, width, width / crop / 4 * .9,
                 (.5 - crop / 2, (row + .05) / len(SIGNS), .5 + crop / 2, (row + .95) / len(SIGNS)))


def key_cap(place, text, size):
    row, column = divmod(KEYS.index(text), 4)
    return sheet(place, size, size, (column / 4, row / 4, (column + 1) / 4, (row + 1) / 4))


def _poster(title, line, ground, dark, goods):
    image = Image.new("RGBA", (768, 1024), rgb(ground))
    draw = ImageDraw.Draw(image)
    for angle in range(0, 360, 30):
        draw.pieslice((-500, -320, 1268, 1448), angle, angle + 15, tuple(c + (255 - c) // 5 for c in rgb(ground)))
    draw.ellipse((104, 280, 664, 840), rgb("cream"))
    draw.rectangle((0, 860, 768, 1024), rgb(dark))
    for name, (x, y, side, turn) in zip(goods, ((20, 400, 380, 14), (368, 400, 380, -14), (154, 350, 460, 0))):
        picture = render_icon(products.model(name), side, yaw=-18)
        image.alpha_composite(picture.rotate(turn, Image.BICUBIC), (x, y))
    for drop, colour in ((10, dark), (0, "white")):
        write(image, 384, 140 + drop, title, 200 if len(title) < 6 else 150, colour)
    write(image, 384, 938, line, 80, "white")
    return image.convert("RGB").resize((384, 512), Image.LANCZOS)


def _water():
    x, y = np.meshgrid(*[np.arange(256) / 256 * 2 * np.pi] * 2)
    waves = np.sin(5 * y + 1.1 * np.sin(2 * x)
                   + np.sin(x + 2 * y)) + .6 * np.sin(3 * x - 3 * y) + .4 * np.sin(x + 7 * y)
    pixels = np.stack([np.interp(waves, (-2, .2, 1.25, 1.5), levels)
                       for levels in zip(*map(rgb, ("2F9BD0", "45B4E0", "5CC4EA", "C9F0FF")))], -1)
    return Image.fromarray(pixels.astype("uint8"))


def build():
    signs, keys = Image.new("RGB", (512, 128 * len(SIGNS))), Image.new("RGB", (512, 512), "white")
    for row, (text, ground, ink) in enumerate(SIGNS):
        signs.paste(rgb(ground), (0, row * 128, 512, row * 128 + 128))
        write(signs, 256, row * 128 + 62, text, 66 if row < 2 else 80, ink)
    for index, text in enumerate(KEYS):
        write(keys, index % 4 * 128 + 64, index // 4 * 128 + 62, text, 104 if text.isdigit() else 58, "ink")
    pictures = {"signs": signs, "keys": keys, "water": _water(),
                **{name: _poster(*design) for name, design in POSTERS.items()}}
    for name, picture in pictures.items():
        save_picture(f"quendal/{name}", picture)

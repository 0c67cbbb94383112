"""Five notes and five coins, lying flat. Their pictures serve the cash panel's buttons too."""
from PIL import Image, ImageDraw, ImageFont

from kit import Material, Mesh, Node, at, circle, mix, rectangle, rgb, save_model, save_picture, shade

FONT = "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"
NOTES = {1: "leaf", 5: "sky", 10: "orange", 20: "pink", 50: "berry"}
COINS = {1: ("crust", .022), 5: ("crust", .025), 10: ("steel", .025), 25: ("steel", .028), 50: ("gold", .031)}
NOTE_SIZE = (.17, .085)


def note_picture(value, colour):
    image = Image.new("RGBA", (1024, 512), rgb(mix(colour, "white", .6)))
    draw, dark = ImageDraw.Draw(image), rgb(shade(colour, .22))
    draw.rounded_rectangle((36, 36, 988, 476), 40, rgb(colour), dark, 10)
    for x in (140, 884):
        draw.regular_polygon((x, 256, 56), 4, 45, rgb(mix(colour, "white", .6)))
    draw.ellipse((232, 70, 792, 442), rgb(mix(colour, "white", .8)))
    draw.text((512, 256), f"{value}$", dark, ImageFont.truetype(FONT, 250), anchor="mm")
    return image.resize((256, 128), Image.LANCZOS)


def coin_picture(value, colour):
    image = Image.new("RGBA", (512, 512), (*rgb(shade(colour, .6)), 0))
    draw = ImageDraw.Draw(image)
    for inset, paint in ((0, shade(colour, .6)), (14, mix(colour, "white", .35)), (52, shade(colour, .75)),
                         (62, mix(colour, "white", .15))):
        draw.ellipse((inset, inset, 511 - inset, 511 - inset), rgb(paint))
    draw.text((256, 256), f"{value}¢", rgb(shade(colour, .12)), ImageFont.truetype(FONT, 190), anchor="mm")
    return image.resize((128, 128), Image.LANCZOS)


def piece(name, outline, size, thickness):
    """It reads the right way up for someone who looks along +z."""
    mesh = Mesh().prism(at(y=thickness / 2, yaw=180, pitch=-90), outline, thickness, "white")
    mesh.uvs[:] = .5 + mesh.positions[..., ::2] / size * (.97, -.97)
    return Node(name, mesh, material=Material(name, texture=f"pictures/money/{name}.png"))


def build():
    for value, colour in NOTES.items():
        save_picture(f"money/dollar{value}", note_picture(value, colour))
        save_model(f"money/dollar{value}", piece(f"dollar{value}", rectangle(0, 0, *NOTE_SIZE), NOTE_SIZE, .001))
    for value, (colour, radius) in COINS.items():
        save_picture(f"money/cent{value}", coin_picture(value, colour))
        save_model(f"money/cent{value}", piece(f"cent{value}", circle(0, 0, radius, 14), 2 * radius, .0024))

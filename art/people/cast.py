"""Everybody's looks. Each function dresses the figure it is given."""
from kit import at, shade

from . import head as h
from .body import Body
from .figure import rigid
from .poses import SLUNG
from .skeleton import REST

FAIR, PEACH, TAN, BROWN, DEEP = "FBD0B2", "skin", "D9976A", "B0714A", "8A5538"
BLACK, CHESTNUT, GINGER, BLOND, GREY = "33292E", "6B3E26", "D2622B", "F2C25B", "DDDDE2"
DENIM = "3F6BA8"


def student(f):
    h.head(f, PEACH, CHESTNUT, grin=True)
    h.quiff(f.head, CHESTNUT)
    body = Body(f, "average", PEACH, "tomato")
    body.arms("tomato", long=True, cuff="white")
    body.legs(DENIM, "ink")
    body.hood(shade("tomato", .75))


def dancer(f):
    h.head(f, DEEP, BLACK, grin=True, lashes=True)
    h.curls(f.head, BLACK)
    h.earrings(f.head, "gold")
    body = Body(f, "slim", DEEP, "lemon")
    body.arms("lemon")
    body.legs(DEEP, "teal", hem=1)
    body.skirt("lemon", .47, "white")
    body.neckline()
    body.belt("teal", .88)


def grandfather(f):
    h.head(f, FAIR, GREY)
    h.fringe(f.head, GREY)
    h.glasses(f.face, "cocoa")
    h.moustache(f.face, GREY)
    body = Body(f, "stout", FAIR, "forest")
    body.arms("cream", long=True)
    body.legs("9A7B5A", "cocoa", sole="ink")
    body.collar("cream")
    body.buttons("gold")


def runner(f):
    h.head(f, FAIR, shade(GINGER, .7), grin=True, lashes=True)
    h.ponytail(f.head, GINGER)
    body = Body(f, "slim", FAIR, ["mint"] * 3 + ["white"] + ["teal"] * 4)
    body.arms("teal")
    body.legs("navy", "pink", hem=.3)
    body.neckline()


def clerk(f):
    h.head(f, BROWN, BLACK, grin=True)
    h.cropped(f.head, BLACK)
    h.beard(f.head, BLACK)
    body = Body(f, "average", BROWN, "blue")
    body.arms("blue", long=True, cuff="white")
    body.legs("slate", "cocoa", sole="ink")
    body.open_front("white", "navy")
    body.tie("orange")


def grandmother(f):
    h.head(f, TAN, GREY, lashes=True)
    h.bun(f.head, GREY)
    h.glasses(f.face, "wine")
    h.earrings(f.head, "white")
    body = Body(f, "stout", TAN, "berry")
    body.arms("berry", long=True)
    body.legs(TAN, "wine", hem=1, sole="ink")
    body.skirt("navy", .42)
    body.open_front("cream", shade("berry", .7))


def skater(f):
    h.head(f, TAN, BLACK, grin=True)
    h.fringe(f.head, BLACK)
    h.cap(f.head, "blue", "lemon")
    body = Body(f, "slim", TAN, ["orange", "white"] * 3 + ["orange"] * 2)
    body.arms("orange")
    body.legs("deep", "tomato", hem=.43)


def painter(f):
    h.head(f, PEACH, BLACK, lashes=True)
    h.bob(f.head, BLACK)
    body = Body(f, "slim", PEACH, "pink")
    body.arms("pink", long=True, cuff="cream")
    body.legs("cream", "cocoa", hem=.17, sole="ink")
    body.scarf("teal")
    body.buttons("white")


def drunkard(f):
    h.head(f, PEACH, "8A7A6A", sleepy=True, nose="E8604F")
    h.fringe(f.head, "8A7A6A")
    h.beard(f.head, "8A7A6A")
    h.beanie(f.head, "wine", "cream")
    body = Body(f, "stout", PEACH, "7D8048")
    body.arms("7D8048", long=True)
    body.legs("slate", "cocoa", hem=.2, sole="ink")
    body.open_front("tile", "5E6136")
    body.badge("crust", 48, .85)
    bottle = [(0, -.16), (.036, -.16, "forest"), (.036, -.12, "forest"), (.036, -.06, "cream"), (.014, -.01, "forest"),
              (.014, .07, "forest"), (0, .07, "gold")]
    f.part(rigid("RightHand")).lathe(at(*REST["RightHand"] + (0, -.06, 0), pitch=60), bottle, 6)


def cashier(f):
    h.head(f, FAIR, shade(BLOND, .5), grin=True, lashes=True)
    h.long_hair(f.head, BLOND)
    body = Body(f, "slim", FAIR, "white")
    body.arms("white")
    body.legs("ink", "orange")
    body.apron("teal")
    body.collar("orange")
    body.badge("lemon", -20, 1.04)


def merchandiser(f):
    h.head(f, DEEP, BLACK, grin=True)
    h.fringe(f.head, BLACK)
    h.cap(f.head, "teal", "orange")
    body = Body(f, "average", DEEP, "orange")
    body.arms("orange", hands="cream")
    body.legs("teal", "cocoa", sole="ink")
    body.dungarees("teal")


def cleaner(f):
    h.head(f, BROWN, BLACK, lashes=True)
    h.bun(f.head, CHESTNUT)
    body = Body(f, "average", BROWN, "sky")
    body.arms("sky", hands="lemon")
    body.legs("navy", "lemon")
    body.apron("white")
    broom, slung = f.part(rigid("Tool")), at(*REST["Tool"]) @ SLUNG
    broom.lathe(slung, [(.014, -.66), (.014, .42, "wood"), (0, .43, "wood")], 6)
    broom.lathe(slung @ at(scale=(1, 1, .35)),
                [(0, -.86), (.13, -.86, "gold"), (.095, -.7, "lemon"), (.085, -.65, "teal"), (0, -.62, "teal")], 8)


def guard(f):
    h.head(f, TAN, BLACK)
    h.fringe(f.head, BLACK)
    h.moustache(f.face, BLACK)
    h.peaked_cap(f.head, "navy")
    body = Body(f, "stout", TAN, ["ink"] + ["navy"] * 7)
    body.arms("navy")
    body.legs("ink", "ink", sole="slate")
    body.belt("cocoa", buckle="gold")
    body.collar("sky")
    body.tie("ink")
    body.badge("gold", -36)


def supplier(f):
    h.head(f, PEACH, GINGER, grin=True)
    h.fringe(f.head, GINGER)
    h.beard(f.head, GINGER)
    h.straw_hat(f.head, "sand")
    body = Body(f, "stout", PEACH, "tomato")
    body.arms("tomato")
    body.legs(DENIM, "cocoa", sole="ink")
    body.dungarees(DENIM)


def burglar(f):
    h.head(f, FAIR, BLACK, sly=True)
    h.eye_mask(f.face)
    h.fringe(f.head, BLACK)
    h.beanie(f.head, "slate")
    body = Body(f, "average", FAIR, ["ink", "white"] * 3 + ["ink"] * 2)
    body.arms("ink", long=True, cuff="white")
    body.legs("ink", "slate")


def pickpocket(f):
    h.head(f, TAN, BLACK, sly=True, lashes=True)
    h.eye_mask(f.face)
    h.ponytail(f.head, "6A3FA0")
    body = Body(f, "slim", TAN, "slate")
    body.arms("slate", long=True, hands="ink")
    body.legs("ink", "berry")
    body.hood("46525F")


REGULARS = (student, dancer, grandfather, runner, clerk, grandmother, skater, painter)
CAST = {**{f"regular{i + 1}": look for i, look in enumerate(REGULARS)},
        "drunkard": drunkard, "cashier": cashier, "merchandiser": merchandiser, "cleaner": cleaner, "guard": guard,
        "supplier": supplier, "thief1": burglar, "thief2": pickpocket}

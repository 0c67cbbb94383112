"""A small rasteriser, lit as the game is, for icons and for looking at models."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from .files import ASSETS
from .mesh import Mesh
from .palette import encoded, linear, rgb
from .space import at, moved, unit

SKY, GROUND, SUN = np.array([.76, .78, .82]), np.array([.64, .61, .57]), np.array([.36, .33, .28])
TO_SUN = unit((-.35, .75, .55))
NEAR = .05


def _clipped(triangle):
    """The pieces of a triangle that lie beyond the near plane."""
    if triangle[:, 2].min() >= NEAR:
        return [triangle]
    kept = []
    for a, b in zip(triangle, np.roll(triangle, -1, 0)):
        if a[2] >= NEAR:
            kept.append(a)
        if (a[2] >= NEAR) != (b[2] >= NEAR):
            kept.append(a + (b - a) * (NEAR - a[2]) / (b[2] - a[2]))
    return [np.array([kept[0], a, b]) for a, b in zip(kept[1:], kept[2:])]


def _fill(frame, nearness, focal, triangle, texture, alpha):
    height, width = nearness.shape
    inverse = 1 / triangle[:, 2]
    x, y = width / 2 + triangle[:, 0] * inverse * focal, height / 2 - triangle[:, 1] * inverse * focal
    left, right = max(int(x.min()), 0), min(int(x.max()) + 1, width)
    top, bottom = max(int(y.min()), 0), min(int(y.max()) + 1, height)
    area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])
    if left >= right or top >= bottom or area <= 1e-9:
        return
    columns, rows = np.arange(left, right) + .5, np.arange(top, bottom)[:, None] + .5
    weights = np.stack([(x[j] - columns) * (y[k] - rows) - (x[k] - columns) * (y[j] - rows)
                        for j, k in ((1, 2), (2, 0), (0, 1))]) * (inverse / area)[:, None, None]
    near, window = weights.sum(0), (slice(top, bottom), slice(left, right))
    shown = (weights.min(0) >= 0) & (near > nearness[window])
    values = (weights[:, shown] / near[shown]).T @ triangle[:, 3:]
    if texture is not None:
        u, v = (values[:, 4:6] % 1 * (np.array(texture.shape[1::-1]) - 1e-6)).astype(int).T
        values[:, :3] *= texture[v, u]
    frame[window][shown] = frame[window][shown] * (1 - alpha) + values[:, :4] * alpha
    if alpha == 1:
        nearness[window][shown] = near[shown]


def render(roots, camera, size=(1280, 720), fov=60, background=None, oversample=2):
    """Draws node trees as seen from the placement `camera`. Without a background the picture is transparent."""
    width, height = size[0] * oversample, size[1] * oversample
    frame, nearness = np.zeros((height, width, 4)), np.zeros((height, width))
    if background:
        frame[:] = *linear(background), 1
    view, focal = np.linalg.inv(camera), height / 2 / math.tan(math.radians(fov) / 2)
    shown = [(node, place) for root in roots for node, place in root.walk() if node.mesh]
    for node, place in sorted(shown, key=lambda entry: -entry[0].material.alpha):
        mesh, material = Mesh().add(node.mesh, place), node.material
        light = GROUND + (SKY - GROUND) * (mesh.normals[..., 1:2] + 1) / 2
        light = light + SUN * np.maximum(mesh.normals @ TO_SUN, 0)[..., None]
        colours = mesh.colours * linear(material.colour) * light + linear(material.glow or (0, 0, 0))
        seen = moved(view, mesh.positions)
        facing = (np.cross(seen[:, 1] - seen[:, 0], seen[:, 2] - seen[:, 0]) * seen[:, 0]).sum(1) < 0
        texture = None
        if material.texture:
            texture = (np.asarray(Image.open(ASSETS / material.texture).convert("RGB")) / 255) ** 2.2
        triangles = np.concatenate([seen, colours, np.ones_like(seen[..., :1]), mesh.uvs], 2)
        for triangle in triangles[facing & (seen[..., 2].max(1) > NEAR)]:
            for piece in _clipped(triangle):
                _fill(frame, nearness, focal, piece, texture, material.alpha)
    frame[..., :3] = encoded(frame[..., :3] / np.maximum(frame[..., 3:], 1e-6))
    return Image.fromarray((frame.clip(0, 1) * 255).round().astype("uint8"), "RGBA").resize(size, Image.BOX)


def render_icon(root, size=256, yaw=-25, pitch=18, outline="ink"):
    """A model seen from the front, filling a transparent square, with a thin outline."""
    points = np.concatenate([moved(place, node.mesh.positions).reshape(-1, 3)
                             for node, place in root.walk() if node.mesh])
    turn = at(yaw=180 + yaw, pitch=pitch)
    seen = moved(turn.T, points)
    centre = (seen.min(0) + seen.max(0)) / 2
    distance = np.ptp(seen, axis=0).max() * 5
    seen -= centre - (0, 0, distance)
    fov = 2 * math.degrees(math.atan(np.abs(seen[:, :2] / seen[:, 2:]).max() / .9))
    picture = render([root], turn @ at(*centre) @ at(z=-distance), (size * 3, size * 3), fov, oversample=1)
    if outline:
        rim = Image.new("RGBA", picture.size, rgb(outline))
        spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(size / 50))
        rim.putalpha(spread.point(lambda value: 255 * (value > 16)))
        picture = Image.alpha_composite(rim, picture)
    return picture.resize((size, size), Image.LANCZOS)


def contact_sheet(pictures, columns=8, background="cream"):
    """Lays out a dictionary of caption to picture."""
    width, height = (max(p.size[axis] for p in pictures.values()) + margin for axis, margin in ((0, 4), (1, 16)))
    sheet = Image.new("RGBA", (width * columns, height * math.ceil(len(pictures) / columns)), rgb(background))
    for i, (caption, picture) in enumerate(pictures.items()):
        left, top = i % columns * width, i // columns * height
        sheet.alpha_composite(picture.convert("RGBA"), (left, top))
        ImageDraw.Draw(sheet).text((left + 4, top + height - 14), caption, rgb("ink"))
    return sheet

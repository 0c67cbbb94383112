"""Writes assets/models/people. With a folder as its argument it also draws contact sheets there."""
import sys

from kit import Gltf, at, contact_sheet, render
from kit.clips import add_clip

from .cast import CAST
from .figure import Figure
from .grips import CARRY_HANDS
from .motions import CLIPS
from .poses import pose
from .skeleton import skeleton_nodes

ANCHORS = {"CarryHandsPoint": ("Chest", CARRY_HANDS)}


def draw_sheets(figures, folder):
    def picture(figure, controls, yaw, size, height=.85, fov=21):
        return render([figure.posed(controls)], at(y=height, yaw=180 + yaw, pitch=5) @ at(z=-5), size, fov)

    for sheet, view in dict(fronts=(-20, (230, 460)), backs=(140, (230, 460)),
                            faces=(-15, (230, 260), 1.38, 7)).items():
        contact_sheet({name: picture(figure, {}, *view)
                       for name, figure in figures.items()}).save(f"{folder}/people-{sheet}.png")
    actors = dict(Clean="cleaner", Hit="guard", Vomit="drunkard", Jog="regular2", Work="cashier", CarryWalk="regular6")
    frames = {f"{name} {t}": picture(figures[actors.get(name, "regular1")], motion(t), -55, (156, 210))
              for name, (_, motion) in CLIPS.items() for t in (0, .15, .3, .45, .6, .8)}
    contact_sheet(frames, 12).save(f"{folder}/people-clips.png")


figures = {}
for name, dress in CAST.items():
    figures[name] = Figure(dress)
    figures[name].save(name, ANCHORS)
    print(name, figures[name].mesh.triangle_count, "triangles")

clips = Gltf()
clips.add_root(skeleton_nodes("Person"))
for name, (seconds, motion) in CLIPS.items():
    add_clip(clips, name, seconds, lambda share: pose(**motion(share)))
clips.save("people/clips")

if sys.argv[1:]:
    draw_sheets(figures, sys.argv[1])

"""Animation clips for a glTF file."""
import numpy as np

from .gltf import MIRROR
from .space import quaternion

FRAME_RATE = 30


def add_clip(gltf, name, seconds, pose):
    """Samples `pose(share of the clip)`, which gives {node name: local placement}, for nodes already in the file."""
    shares = np.linspace(0, 1, round(seconds * FRAME_RATE) + 1)
    frames = [pose(share) for share in shares]
    indices = {node.name: index for node, index in gltf.node_index.items()}
    times, samplers, channels = gltf.accessor(shares * seconds), [], []
    for node in frames[0]:
        places = np.array([MIRROR @ frame[node] @ MIRROR for frame in frames])
        turns = np.array([quaternion(place[:3, :3]) for place in places])
        # Of the two quaternions of a rotation, the one nearer the frame before makes the short way round.
        turns[1:] *= np.cumprod(np.where((turns[1:] * turns[:-1]).sum(1) < 0, -1, 1))[:, None]
        for path, values in (("translation", places[:, :3, 3]), ("rotation", turns)):
            channels.append(dict(sampler=len(samplers), target=dict(node=indices[node], path=path)))
            samplers.append(dict(input=times, output=gltf.accessor(values), interpolation="LINEAR"))
    gltf.append("animations", dict(name=name, samplers=samplers, channels=channels))


def eased(share, *keys):
    """The value at `share` of a curve that rests at each (share, value) key. Values may be tuples."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if share <= end:
            blend = max(share - start, 0) / (end - start)
            return np.add(first, np.subtract(second, first) * blend * blend * (3 - 2 * blend))
    return np.asarray(keys[-1][1], float)

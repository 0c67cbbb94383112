/*
 * Links animation tracks to nodes, samples clips into poses and writes poses back to the nodes.
 * Bind comes first: it turns each track's target name into an index into a bone list shared by the
 * clips bound to this rig, and records the rest pose. From there a clip can be sampled into a pose
 * that is mixed before it is applied, or be applied straight to the nodes. Mixed rotations are
 * plain sums, brought back to unit length only when written.
 */
#include "engine/animation/detail/Rig.h"

namespace engine::detail
{
namespace
{

using Property = AnimationTrack::Property;

Vec4 ValueAt(const AnimationTrack& track, float time)
{
    // Finds the first key later than the time, so times outside the track hold its first or last
    // value. With keys at 0, 1 and 3, a time of 2 gives next = 2 and a mix half-way between the
    // last two. The times must be sorted, and there must be at least one value.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    if (next == 0)
        return track.values.front();
    const Vec4 from = track.values[next - 1];
    if (next == track.times.size() || track.stepped)
        return from;

    // A quaternion and its negative are the same rotation; flipping the sign makes the mix take
    // the shorter way round.
    Vec4 to = track.values[next];
    if (track.property == Property::Rotation && glm::dot(from, to) < 0)
        to = -to;
    return Lerp(from, to, InverseLerp(track.times[next - 1], track.times[next], time));
}

Quat RotationOf(Vec4 value)
{
    // The track stores w last while Quat takes it first, and mixing two keys shortens the result.
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

}

void BonePose::Add(const BonePose& other, float weight)
{
    position += other.position * weight;
    scale += other.scale * weight;
    // Opposite signs would cancel out instead of averaging. An empty sum has a dot product of 0,
    // so the first rotation goes in with its own sign.
    rotation += other.rotation * (glm::dot(rotation, other.rotation) < 0 ? -weight : weight);
}

Rig::BoundClip Rig::Bind(const AnimationClip& clip, Node& root)
{
    BoundClip bound{&clip, {}};
    for (const AnimationTrack& track : clip.tracks)
    {
        auto bone =
            std::ranges::find_if(_bones, [&](const Ref<Node>& each) { return each && each->name == track.target; });
        if (bone == _bones.end())
        {
            const Ref<Node> node = root.name == track.target ? root : root.Find(track.target);
            if (!node)
            {
                // Keeps the list parallel to the clip's tracks, which Sample and Apply walk by the
                // same index.
                bound.bones.push_back(-1);
                continue;
            }
            // Added together with the bone, so that both lists share their indices.
            _rest.push_back({node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
            bone = _bones.insert(_bones.end(), node);
        }
        bound.bones.push_back(static_cast<int>(bone - _bones.begin()));
    }
    return bound;
}

void Rig::Sample(const BoundClip& clip, float time, std::vector<BonePose>& pose)
{
    for (std::size_t i = 0; i < clip.bones.size(); ++i)
    {
        if (clip.bones[i] < 0)
            continue;
        const AnimationTrack& track = clip.clip->tracks[i];
        // The pose must have an entry for every bone bound so far, as a copy of RestPose does.
        BonePose& bone = pose[clip.bones[i]];
        if (track.property == Property::Rotation)
            bone.rotation = RotationOf(ValueAt(track, time));
        else
            (track.property == Property::Position ? bone.position : bone.scale) = Vec3(ValueAt(track, time));
    }
}

void Rig::Apply(const std::vector<BonePose>& pose) const
{
    // Bones whose node is gone are skipped, and their entries stay so that the other indices still
    // hold.
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (Node* bone = _bones[i].Get())
            bone->SetLocalPosition(pose[i].position)
                .SetLocalRotation(glm::normalize(pose[i].rotation))
                .SetLocalScale(pose[i].scale);
}

void Rig::Apply(const BoundClip& clip, float time) const
{
    for (std::size_t i = 0; i < clip.bones.size(); ++i)
    {
        Node* bone = clip.bones[i] < 0 ? nullptr : _bones[clip.bones[i]].Get();
        if (!bone)
            continue;
        const AnimationTrack& track = clip.clip->tracks[i];
        const Vec4 value = ValueAt(track, time);
        if (track.property == Property::Position)
            bone->SetLocalPosition(Vec3(value));
        else if (track.property == Property::Rotation)
            bone->SetLocalRotation(RotationOf(value));
        else
            bone->SetLocalScale(Vec3(value));
    }
}

}

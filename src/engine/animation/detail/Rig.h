#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace engine::detail
{

/// A local pose, or a weighted sum of such poses.
struct BonePose
{
    Vec3 position{0};
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{0};

    void Add(const BonePose& other, float weight);
};

/// The nodes that a set of clips moves.
class Rig
{
public:
    /// A clip with the bone of each of its tracks; -1 where the rig has no node of that name.
    struct BoundClip
    {
        const AnimationClip* clip = nullptr;
        std::vector<int> bones;
    };

    BoundClip Bind(const AnimationClip& clip, Node& root);

    /// Each bone's pose when it was first bound.
    const std::vector<BonePose>& RestPose() const { return _rest; }
    const Ref<Node>& Bone(std::size_t index) const { return _bones[index]; }

    /// Overwrites in `pose` what the clip moves.
    static void Sample(const BoundClip& clip, float time, std::vector<BonePose>& pose);
    void Apply(const std::vector<BonePose>& pose) const;
    /// Sets only the properties that the clip moves.
    void Apply(const BoundClip& clip, float time) const;

private:
    std::vector<Ref<Node>> _bones;
    std::vector<BonePose> _rest;
};

}

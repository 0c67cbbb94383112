#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"

/// Plays a step whenever a foot of the running character on its node comes down.
class Footsteps : public Behaviour
{
public:
    enum class Foot
    {
        LEFT,
        RIGHT
    };

    std::vector<AudioClip> stepClips;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Below this height a foot is down.
    float Threshold() const;
    void PlayFootStep();

    Ref<Animator> anim;
    Ref<Node> lFoot, rFoot;
    /// Of the clip played last.
    int index = 0;
    bool grounded = false;
    Foot step = Foot::LEFT;
    /// The highest that the watched foot has been, a frame ago and now.
    float oldDist = 0, maxDist = 0;
    /// The clips play in place, so the speed is read from the node.
    Vec3 _lastPosition{0};
};

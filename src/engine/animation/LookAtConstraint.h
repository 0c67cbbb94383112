#pragma once

#include "engine/scene/Node.h"

namespace engine
{

/// Keeps its node's forward axis on a target.
class LookAtConstraint : public Behaviour
{
public:
    Ref<Node> target;
    /// Turns about the vertical axis only.
    bool staysUpright = false;
    /// Applied on top: a yaw of 180 makes a world label readable from the target.
    Vec3 offsetAngles{0};

private:
    void OnLateUpdate() override
    {
        if (!target)
            return;
        const Vec3 direction = target->Position() - node->Position();
        node->SetRotation(LookRotation(staysUpright ? Flat(direction) : direction) * Euler(offsetAngles));
    }
};

}

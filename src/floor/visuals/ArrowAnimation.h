#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

/// Makes its node hop on the spot for ever.
class ArrowAnimation : public Behaviour
{
public:
    float jumpHeight = 0.5f;
    float jumpDuration = 1;

private:
    void OnStart() override
    {
        Tweens::Jump(node, node->Position(), jumpHeight, 1, jumpDuration).Looped(Tween::Forever).OwnedBy(this);
    }
};

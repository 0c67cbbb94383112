#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Quendal
{

/// Keeps the camera on its node straight above the player, and turned as they are.
class Minimap final : public Behaviour
{
public:
    void Click_ZoomIn()
    {
        if (Size() > 30)
            Size() -= 5;
    }

    void Click_ZoomOut()
    {
        if (Size() < 70)
            Size() += 5;
    }

    Ref<Node> player;

private:
    float& Size() { return node->Require<Camera>().orthographicSize; }

    void OnLateUpdate() override
    {
        node->SetPose(Flat(player->Position()) + Axis::Up * node->Position().y, Euler(90, player->Angles().y, 0));
    }
};

}

#pragma once

#include "engine/scene/Behaviour.h"

namespace engine
{

/// Something that agents step round as they do each other, such as the player. Unlike a NavObstacle it leaves the mesh
/// alone, so it may move freely and never blocks a way for good.
class NavBystander final : public Behaviour
{
public:
    explicit NavBystander(float radius) : radius(radius) {}

    float radius;
    /// Agents that are held up for long pass through a bystander, but never through a solid one, such as the player.
    bool isSolid = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}

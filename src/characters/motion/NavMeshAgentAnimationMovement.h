#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

/// Moves the character after its agent, and tells the animator how fast that is.
class NavMeshAgentAnimationMovement : public Behaviour
{
public:
    static constexpr float DefaultSpeedDivide = 3;

    void SetLayerWeightSmooth(int layerIndex, float toWeight, float speed);

    float animationSpeedDivide = DefaultSpeedDivide;
    /// Whether the animator gets "X" and "Y", or "Speed".
    bool velocity2D = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowVelocity(Vec2 velocity, float speed);
    Routine BlendLayer(int layerIndex, float toWeight, float speed);

    Ref<Animator> _animator;
    Vec2 _smoothDeltaPosition{0};
    Ref<NavAgent> _navMeshAgent;
    Routine _setLayerWeightSmooth;
    float _lustToWeightValue = 0;
};

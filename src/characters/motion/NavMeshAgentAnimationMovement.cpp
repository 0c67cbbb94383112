/*
 * Moves the node along the path of its navigation agent and feeds the animator to match. OnUpdate
 * takes the agent's next position, turns the step into a smoothed velocity along the character's
 * own axes, hands it to ShowVelocity and then moves the node. Layer weights are blended
 * separately, by a routine that a later request replaces.
 */
#include "characters/motion/NavMeshAgentAnimationMovement.h"

#include "characters/avatars/CharacterAvatar.h"

void NavMeshAgentAnimationMovement::OnCreate()
{
    _navMeshAgent = node->Get<NavAgent>();
    _animator = node->Require<CharacterAvatar>().Animator();
}

void NavMeshAgentAnimationMovement::OnStart()
{
    if (!_navMeshAgent || !_animator)
        throw InvalidOperation("_navMeshAgent");
    // With the default divide of 3, full speed reaches the animator as 0.5 to 1.
    _navMeshAgent->speed = Random::Between(1.5f, 3);
    // Moving the node is left to OnUpdate, which measures each step from the node to the agent.
    _navMeshAgent->updatePosition = false;
}

void NavMeshAgentAnimationMovement::OnUpdate()
{
    constexpr float SmoothingSeconds = 0.005f;
    if (!_navMeshAgent || !_navMeshAgent->IsEnabled())
        return _animator->SetFloat("Speed", 0);
    // Time stands still: the character stands still too.
    if (Time::Delta() == 0)
        return ShowVelocity({}, 0);

    const Vec3 next = _navMeshAgent->NextPosition();
    // Height is left out of what the animator sees, but SetPosition below still applies it.
    const Vec3 step = Flat(next - node->Position());
    // A step straight ahead gives (0, length), one to the right (length, 0).
    const Vec2 localStep(glm::dot(node->Right(), step), glm::dot(node->Forward(), step));
    _smoothDeltaPosition = Lerp(_smoothDeltaPosition, localStep, Time::Delta() / SmoothingSeconds);

    Vec2 velocity = _smoothDeltaPosition / Time::Delta();
    // Fades the walk out near the goal: with a stopping distance of 0.4 and 0.1 left, a quarter of
    // the velocity remains.
    if (_navMeshAgent->RemainingDistance() <= _navMeshAgent->stoppingDistance)
        velocity *= InverseLerp(0, _navMeshAgent->stoppingDistance, _navMeshAgent->RemainingDistance());
    ShowVelocity(velocity, glm::length(_navMeshAgent->Velocity()));
    node->SetPosition(next);
}

void NavMeshAgentAnimationMovement::ShowVelocity(Vec2 velocity, float speed)
{
    if (!velocity2D)
        return _animator->SetFloat("Speed", speed / animationSpeedDivide);
    _animator->SetFloat("X", velocity.x / animationSpeedDivide);
    _animator->SetFloat("Y", velocity.y / animationSpeedDivide);
}

void NavMeshAgentAnimationMovement::SetLayerWeightSmooth(int layerIndex, float toWeight, float speed)
{
    // Small changes do not restart the blend: after a target of 1, a call for 0.8 is ignored and
    // one for 0.7 goes through.
    if (std::abs(toWeight - _lustToWeightValue) < 0.25f)
        return;
    _lustToWeightValue = toWeight;
    _setLayerWeightSmooth.Stop();
    _setLayerWeightSmooth = BlendLayer(layerIndex, toWeight, speed);
}

Routine NavMeshAgentAnimationMovement::BlendLayer(int layerIndex, float toWeight, float speed)
{
    for (float progress = 0; progress < 1; co_await NextFrame())
    {
        progress = Clamp01(progress + Time::Delta() * speed);
        // Blends from the present weight, not the first one, so it runs ahead of progress: from 0
        // to 1 in four steps it gives 0.25, 0.625, 0.906 and 1.
        _animator->SetLayerWeight(layerIndex, Lerp(_animator->LayerWeight(layerIndex), toWeight, progress));
    }
}

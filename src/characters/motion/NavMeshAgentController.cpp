/*
 * Walks and turns a character through its navigation agent and reports arrival. MoveTo clears the
 * arrival flag and sets the path; OnUpdate compares the remaining distance with the stopping
 * distance, raises the flag and calls the stored callback, while WalkTo waits for the flag. The
 * shared list _everybody lets FreeSpotAt see where others are heading.
 */
#include "characters/motion/NavMeshAgentController.h"

#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"

void NavMeshAgentController::OnCreate()
{
    Agent = node->Require<NavAgent>();
    // Kept because MoveTo overwrites the agent's value; a walk without a distance of its own goes
    // back to this one.
    _defaultStoppingDistanceValue = Agent->stoppingDistance;
    _everybody->push_back(this);
}

void NavMeshAgentController::MoveTo(Vec3 position, Callback arrivingCallback, Callback arrivedCallback,
                                    std::optional<float> stoppingDistance)
{
    _destinationInited = false;
    _hasReachedDestination = false;
    Agent->stoppingDistance = stoppingDistance.value_or(_defaultStoppingDistanceValue);
    _onArrived = std::move(arrivedCallback);
    if (arrivingCallback)
        arrivingCallback();
    // _destinationInited stays false, so OnUpdate reports no arrival and an awaited WalkTo keeps
    // waiting.
    if (_isKnockedDown)
        return;
    FindPath(position);
}

Routine NavMeshAgentController::FindPath(Vec3 position)
{
    SetDestination(position);
    // Not reached if SetDestination throws, and then no arrival is reported for this walk.
    _destinationInited = true;
    co_return;
}

void NavMeshAgentController::SetDestination(Vec3 position)
{
    if (!Agent || !Agent->IsEnabled())
        throw InvalidOperation("Agent is disabled");
    Agent->isStopped = false;
    Agent->ResetPath();
    if (!Agent->SetDestination(position))
        Log::Warning("Agent could not generate a valid path!");
}

void NavMeshAgentController::OnUpdate()
{
    if (_hasReachedDestination || !_destinationInited || !Agent || !Agent->IsEnabled())
        return;
    if (Agent->RemainingDistance() > Agent->stoppingDistance)
        return;
    _hasReachedDestination = true;
    // The flag is set and the callback taken out before the call, so a callback may itself start a
    // new walk with MoveTo without having its settings overwritten.
    if (const Callback onArrived = std::exchange(_onArrived, {}))
        onArrived();
}

Tween NavMeshAgentController::TurnTo(Quat rotation, float duration, Callback onFinished)
{
    if (_isKnockedDown)
        return {};
    _turn = Tweens::Rotate(node, rotation, duration).With(Ease::InOutSine);
    return onFinished ? _turn.OnComplete(this, std::move(onFinished)) : _turn;
}

Tween NavMeshAgentController::LookAt(Vec3 position, float duration, Callback onFinished)
{
    // The height difference is dropped, so that the character turns without tilting.
    return TurnTo(LookRotation(Normalized(Flat(position - node->Position()))), duration, std::move(onFinished));
}

Vec3 NavMeshAgentController::FreeSpotAt(Vec3 wanted, Vec3 facing) const
{
    constexpr float Elbowroom = 0.65f, MeshTolerance = 0.1f;
    // Tried in this order, with x to the side and negative z a step back from the facing.
    // Neighbouring spots are about 0.7 apart, just over Elbowroom, so someone exactly on one does
    // not block the next.
    static const Vec3 Steps[] = {{0, 0, 0},          {0.7f, 0, 0},      {-0.7f, 0, 0},     {0.35f, 0, -0.6f},
                                 {-0.35f, 0, -0.6f}, {1.05f, 0, -0.6f}, {-1.05f, 0, -0.6f}};

    for (const Vec3& step : Steps)
    {
        const Vec3 spot = wanted + LookRotation(Flat(facing)) * step;
        const auto isClaimedBy = [&](const Ref<NavMeshAgentController>& other) {
            // Destinations are compared, not positions, so a character still on its way already
            // claims its spot.
            return other.Get() != this && other->Agent &&
                   glm::length(Flat(other->Agent->Destination() - spot)) < Elbowroom;
        };
        if (NavMesh::NearestPoint(spot, MeshTolerance) && std::ranges::none_of(*_everybody, isClaimedBy))
            return spot;
    }
    // With every spot taken or off the mesh, the place is shared rather than refused.
    return wanted;
}

void NavMeshAgentController::SetRandomDestination(float radius)
{
    if (Agent->IsEnabled())
        Agent->SetDestination(RandomNavmeshLocation(radius));
}

Vec3 NavMeshAgentController::RandomNavmeshLocation(float radius) const
{
    return NavMesh::NearestPoint(node->Position() + Random::InSphere() * radius, radius).value_or(Vec3(0));
}

void NavMeshAgentController::SetKnockedDown(bool isKnockedDown)
{
    _isKnockedDown = isKnockedDown;
    // Makes OnUpdate ignore the broken-off walk even after the agent is enabled again; walking on
    // takes a new MoveTo.
    _destinationInited = false;
    _turn.Kill();
    Agent->SetEnabled(!isKnockedDown);
}

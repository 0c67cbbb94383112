#pragma once

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"

/// The one way in which states move and turn a character.
///
///     co_await motion.WalkTo(place.Position(), 0.1f);
///     co_await motion.TurnTo(place.Rotation());
class NavMeshAgentController : public Behaviour
{
public:
    using Callback = std::function<void()>;
    static constexpr float TurnSeconds = 0.3f;

    /// Calls `arrivingCallback` at once and `arrivedCallback` on arrival, unless a later walk has replaced this one.
    void MoveTo(Vec3 position, Callback arrivingCallback = {}, Callback arrivedCallback = {},
                std::optional<float> stoppingDistance = {});
    bool HasArrived() const { return _hasReachedDestination; }

    /// MoveTo, to be awaited.
    auto WalkTo(Vec3 position, std::optional<float> stoppingDistance = {})
    {
        MoveTo(position, {}, {}, stoppingDistance);
        return WaitUntil([this] { return HasArrived(); });
    }

    Tween TurnTo(Quat rotation, float duration = TurnSeconds, Callback onFinished = {});
    Tween LookAt(Vec3 position, float duration = TurnSeconds, Callback onFinished = {});

    /// A place to stand at `wanted`, or else beside it or a step back from it as seen along `facing`, where nobody
    /// else stands or is heading.
    Vec3 FreeSpotAt(Vec3 wanted, Vec3 facing) const;

    void SetDestination(Vec3 position);
    void SetRandomDestination(float radius);
    Vec3 RandomNavmeshLocation(float radius) const;

    void DisableAgent() { Agent->SetEnabled(false); }
    void EnableAgent() { Agent->SetEnabled(true); }
    void DestroyNavMeshAgent() { Agent->Remove(); }
    /// Whoever is down does not walk or turn, whatever its state asks for.
    void SetKnockedDown(bool isKnockedDown);

    Ref<NavAgent> Agent;

private:
    void OnCreate() override;
    void OnDestroy() override { std::erase(*_everybody, Ref(this)); }
    void OnUpdate() override;
    /// A disabled agent ends only this, not the caller's walk.
    Routine FindPath(Vec3 position);

    static inline RunLocal<std::vector<Ref<NavMeshAgentController>>> _everybody;

    Callback _onArrived;
    bool _hasReachedDestination = true;
    float _defaultStoppingDistanceValue = 0;
    bool _destinationInited = false;
    bool _isKnockedDown = false;
    Tween _turn;
};

#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>

namespace engine
{

namespace detail
{
class NavWorld;
class WalkMesh;
struct Neighbour;
}

/// Walks its node over the navigation mesh, around obstacles and other agents. Nobody ever pushes it.
/// Disabling it drops its path; enabled again, it starts from where its node is.
class NavAgent final : public Behaviour
{
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 2;
    float acceleration = 8;
    /// Degrees per second.
    float angularSpeed = 480;
    /// It halts once the remaining distance is no more than this.
    float stoppingDistance = 0;
    /// The room it wants among other agents.
    float radius = 0.3f;
    /// It stands still but keeps its path.
    bool isStopped = false;
    /// Whether it moves its node itself; if not, the game follows NextPosition.
    bool updatePosition = true;
    bool updateRotation = true;

    /// The path is ready at once, and is found again whenever the mesh changes. It leads to the reachable point that
    /// is nearest to `destination`. False when the agent is disabled or far from any mesh.
    bool SetDestination(Vec3 destination);
    /// As it was asked for; without a path, where the agent is.
    Vec3 Destination() { return _destination.value_or(NextPosition()); }
    void ResetPath();

    /// True until it is at the very end of the path, so a stopping distance above 0 usually leaves it true.
    bool HasPath() const { return _remaining > 0; }
    PathStatus Status() const { return _status; }
    /// Along the path to its end; 0 without one.
    float RemainingDistance() const { return _remaining; }
    /// The corners still ahead, the end included.
    std::span<const Vec3> Corners() const;

    /// Where the agent is on the mesh.
    Vec3 NextPosition();
    Vec3 Velocity() const { return _velocity; }
    /// What the velocity would be with nobody in the way.
    Vec3 DesiredVelocity() const;

    /// Puts agent and node on the mesh at once and drops the path; works while disabled too.
    /// False when there is no mesh near `position`.
    bool Warp(Vec3 position);
    /// Slides it over the mesh, as far as walls allow. It keeps its path.
    void Move(Vec3 offset);

private:
    friend class detail::NavWorld;
    struct Walk;

    void OnEnable() override;
    void OnDisable() override;

    /// The mesh, once the agent has found its place on it; null when it has none.
    detail::WalkMesh* Attach();
    void Plan(detail::WalkMesh& mesh);
    void LookAhead(detail::WalkMesh& mesh);
    void Advance(detail::WalkMesh& mesh, std::span<const detail::Neighbour> neighbours, float deltaTime);
    void Steer(Vec3 target, float deltaTime);
    void Show(float deltaTime);

    std::unique_ptr<Walk> _walk;
    std::optional<Vec3> _destination;
    PathStatus _status = PathStatus::Complete;
    float _remaining = 0;
    Vec3 _position;
    Vec3 _velocity;
};

}

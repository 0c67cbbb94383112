#pragma once

#include "engine/navigation/detail/WalkMesh.h"

namespace engine::detail
{

/// Somebody else, as a walker sees them. All vectors are flat.
struct Neighbour
{
    Vec3 offset;
    Vec3 velocity;
    /// The distance between the two centres at which they touch.
    float clearance = 0;
    /// Nobody passes through it, however long they are held up.
    bool isSolid = false;
};

/// How one walker gets past the others. It steps aside or slows down, and never pushes. When that gets it nowhere
/// (a doorway, a full aisle) it passes ever closer, down to where the bodies touch. Only after a long wait does it pass
/// through those who are in the way, so nobody can be held up for good; never through one who is solid.
class Avoidance
{
public:
    /// Neighbours further away than this need not be listed.
    static constexpr float Range = 4;
    /// The share of the clearance that the two bodies take up.
    static constexpr float BodyShare = 0.75f;

    /// The velocity to take instead of `wanted`. `remaining` is how far there is still to go.
    Vec3 Steer(WalkMesh& mesh, const Place& place, Vec3 wanted, float remaining, std::span<const Neighbour> neighbours,
               float deltaTime);
    /// Shortens or bends `step` so that it takes the walker no nearer to anybody than their bodies allow. Who is
    /// too near already may only move away.
    Vec3 KeepApart(Vec3 step, std::span<const Neighbour> neighbours) const;

private:
    float FreeDistance(Vec3 direction, float speed, float limit, std::span<const Neighbour> neighbours) const;
    /// The distance between the centres that the walker keeps from `other` when it plans its way.
    float Room(const Neighbour& other) const;
    /// The distance between the centres that it never goes below.
    float Nearest(const Neighbour& other) const;
    /// 0 while it keeps to the bodies' room, 1 once it passes through those who are no solid.
    float Ghosting() const;

    /// 0 keeps the full clearance, 1 only the bodies' room.
    float _squeeze = 0;
    float _heldUpSeconds = 0;
    /// Degrees to the right of the wanted direction.
    float _swerve = 0;
};

}

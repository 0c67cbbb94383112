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
};

/// How one walker gets past the others. It steps aside or slows down, and never pushes. When that gets it nowhere
/// (a doorway, a full aisle) it passes ever closer, so nobody can be held up for good.
class Avoidance
{
public:
    /// Neighbours further away than this need not be listed.
    static constexpr float Range = 4;

    /// The velocity to take instead of `wanted`. `remaining` is how far there is still to go.
    Vec3 Steer(WalkMesh& mesh, const Place& place, Vec3 wanted, float remaining, std::span<const Neighbour> neighbours,
               float deltaTime);

private:
    float FreeDistance(Vec3 direction, float speed, float limit, std::span<const Neighbour> neighbours) const;

    /// 0 keeps the full clearance, 1 none.
    float _squeeze = 0;
    /// Degrees to the right of the wanted direction.
    float _swerve = 0;
};

}

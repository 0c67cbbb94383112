#pragma once

#include "engine/core/Geometry.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

/// Where people can walk; a scene has one. It is made from the solid colliders on its node and below it, as they are
/// when it is enabled, leaving out those that belong to a body, an agent or an obstacle. It has one storey: box
/// colliders that end less than 0.4 m above its node are floors, and everything else blocks. It keeps 0.3 m from walls.
class NavMesh final : public Behaviour
{
public:
    /// Limits the mesh, in world x and z, where the ground is much larger than the walks.
    std::optional<Bounds> area;

    /// Reads the colliders again. For things that come, go or move, a NavObstacle is far cheaper.
    void Rebuild();

    /// The nearest point of the mesh, if there is one within `radius`, measured along the ground.
    static std::optional<Vec3> NearestPoint(Vec3 point, float radius);
    /// The way to the reachable point that is nearest to `to`. False, and no corners, when `from` is far from any mesh.
    static bool CalculatePath(Vec3 from, Vec3 to, NavPath& path);

private:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override;
};

}

/*
 * Turns the colliders below a node into the scene's WalkMesh and answers queries on it. Rebuild
 * gathers their world shapes and hands a new mesh to the NavWorld, with this component as its
 * owner; disabling drops it under the same owner. The static queries ask the NavWorld for the mesh
 * each time, because that call may first cut waiting obstacles and rebuild it.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/detail/NavWorld.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/RigidBody.h"

namespace engine
{

using detail::NavWorld;
using detail::WalkMesh;

static bool IsScenery(const Collider& collider)
{
    const Node& node = *collider.node;
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.Body() && !node.GetInParents<NavObstacle>() &&
           !node.GetInParents<NavAgent>() && !node.GetInParents<CharacterCollider>();
}

void NavMesh::Rebuild()
{
    std::vector<Shape> scenery;
    for (const Ref<Collider>& collider : node->GetAllInTree<Collider>())
        if (IsScenery(*collider))
            scenery.push_back(collider->WorldShape());
    NavWorld::Get().SetMesh(this, std::make_unique<WalkMesh>(scenery, node->Position().y, area));
}

void NavMesh::OnDisable()
{
    NavWorld::Get().DropMesh(this);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius)
{
    WalkMesh* mesh = NavWorld::Get().Mesh();
    const detail::Place place = mesh ? mesh->Nearest(point, radius) : detail::Place{};
    return place ? std::optional(place.point) : std::nullopt;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path)
{
    // Reset first, so a path that is used again keeps nothing of its old route when the search
    // fails.
    path.corners.clear();
    path.status = PathStatus::Invalid;
    WalkMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh)
        return false;

    const detail::Place start = mesh->Nearest(from, WalkMesh::StartReach);
    const detail::Route route = mesh->FindRoute(start, to);
    if (route.status == PathStatus::Invalid)
        return false;
    path.status = route.status;
    mesh->FindCorners(start, route, path.corners);
    return true;
}

}

/*
 * Holds the running scene's mesh and moves the agents over it in the frame's Navigation phase.
 * Obstacles are updated first, then the mesh, then the agents that stand on it. Rebuilding waits
 * until somebody asks for the mesh: Invalidate only marks areas, and Mesh recuts a stale mesh with
 * the holes of all obstacles.
 */
#include "engine/navigation/detail/NavWorld.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"

namespace engine::detail
{

NavWorld::NavWorld()
{
    Frame::On(Phase::Navigation).Subscribe(this, &NavWorld::Update);
}

NavWorld& NavWorld::Get()
{
    static RunLocal<NavWorld> world;
    return *world;
}

void NavWorld::SetMesh(Lifetime owner, std::unique_ptr<WalkMesh> mesh)
{
    _meshOwner = owner;
    _mesh = std::move(mesh);
}

void NavWorld::DropMesh(Lifetime owner)
{
    // If a second mesh has taken over before the first is disabled, the first one's late drop must
    // not remove it.
    if (owner == _meshOwner)
        _mesh.reset();
}

WalkMesh* NavWorld::Mesh()
{
    for (NavObstacle* obstacle : obstacles)
        obstacle->Cut();
    if (!_mesh || !_mesh->IsStale())
        return _mesh.get();

    std::vector<Shape> holes;
    for (const NavObstacle* obstacle : obstacles)
        holes.insert(holes.end(), obstacle->_holes.begin(), obstacle->_holes.end());
    _mesh->Rebuild(holes);
    ++_meshVersion;
    return _mesh.get();
}

void NavWorld::Invalidate(std::span<const Shape> holes)
{
    if (_mesh)
        for (const Shape& hole : holes)
            _mesh->Invalidate(hole.WorldBounds());
}

void NavWorld::Update()
{
    // A new obstacle is cut first, so that being put in place does not count as moving.
    for (NavObstacle* obstacle : obstacles)
    {
        obstacle->Cut();
        obstacle->Follow(Time::RealDelta());
    }
    WalkMesh* mesh = Mesh();
    // Obstacles count real seconds, so holes still open and close while game time stands still;
    // only the agents wait.
    if (!mesh || Time::Delta() <= 0)
        return;

    _walkers.clear();
    // An agent for which Attach gives null is left out both as a walker and as a neighbour.
    std::ranges::copy_if(agents, std::back_inserter(_walkers), &NavAgent::Attach);
    for (NavAgent* agent : _walkers)
    {
        _neighbours.clear();
        for (const NavAgent* other : _walkers)
        {
            const Vec3 offset = Flat(other->_position - agent->_position);
            if (other != agent && glm::length(offset) < Avoidance::Range)
                _neighbours.push_back({offset, other->_velocity, agent->radius + other->radius});
        }
        for (const NavBystander* other : bystanders)
        {
            // The velocity stays zero below, so avoidance takes a bystander as standing where it
            // is now.
            const Vec3 offset = Flat(other->node->Position() - agent->_position);
            if (glm::length(offset) < Avoidance::Range)
                _neighbours.push_back({offset, {}, agent->radius + other->radius, other->isSolid});
        }
        agent->Advance(*mesh, _neighbours, Time::Delta());
    }
}

}

/*
 * Walks a node along a route over the walk mesh. `Attach` ties the agent to the current mesh,
 * `Plan` searches a route and stores it in the corridor, and `LookAhead` derives from that the
 * next corners and the remaining distance. Each `Advance` turns these into a wanted velocity, lets
 * avoidance and `Steer` bend it, moves the corridor and shows the result on the node. `_position`
 * is the agent's own idea of where it is, and the node follows it only if `updatePosition` is set.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/detail/NavWorld.h"

#include <DetourPathCorridor.h>

namespace engine
{
namespace
{

using detail::WalkMesh;

/// Stopping is this much quicker than starting.
constexpr float BrakingFactor = 2.5f;
constexpr float SteerDegreesPerSecond = 600;
/// Slower than this, or nearer to its end, an agent changes course on the spot rather than in a curve.
constexpr float PivotSpeed = 0.3f;
constexpr float PivotDistance = 0.5f;
constexpr float TurnSharpness = 12;
constexpr float ClimbSpeed = 1.5f;
constexpr float ShortcutSeconds = 0.25f;
constexpr float ShortcutRange = 20;
/// A node that is this far from where the agent put it has been moved by the game.
constexpr float MovedDistance = 0.01f;

}

// The corridor holds the position on the mesh. Its polygon references are good only for the mesh
// of `meshVersion`, which is why `Attach` compares versions before anything uses it.
struct NavAgent::Walk
{
    Walk() { corridor.init(detail::Route::MaxPolygons + 1); }

    detail::Place Place() const { return {corridor.getFirstPoly(), Point(corridor.getPos())}; }
    static Vec3 Point(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

    dtPathCorridor corridor;
    /// Of the mesh that the corridor belongs to; 0 while the agent is on none.
    int meshVersion = 0;
    std::array<Vec3, WalkMesh::MaxCorners> corners;
    int cornerCount = 0;
    float timeToShortcut = 0;
    detail::Avoidance avoidance;
    Vec3 heading;
    float pace = 0;
};

NavAgent::NavAgent() : _walk(std::make_unique<Walk>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable()
{
    detail::NavWorld::Get().agents.push_back(this);
}

void NavAgent::OnDisable()
{
    std::erase(detail::NavWorld::Get().agents, this);
    ResetPath();
    // Makes the next `Attach` start from wherever the node is by then.
    _walk->meshVersion = 0;
    _walk->pace = 0;
    _velocity = {};
}

bool NavAgent::SetDestination(Vec3 destination)
{
    WalkMesh* mesh = Attach();
    if (!mesh)
    {
        ResetPath();
        _status = PathStatus::Invalid;
        return false;
    }
    // Asking again for the same destination costs no new search. After a failed search
    // `_destination` is empty, so the next request does search.
    if (std::exchange(_destination, destination) != destination)
        Plan(*mesh);
    return _status != PathStatus::Invalid;
}

void NavAgent::ResetPath()
{
    _destination.reset();
    _status = PathStatus::Complete;
    _remaining = 0;
    _walk->cornerCount = 0;
}

std::span<const Vec3> NavAgent::Corners() const
{
    return std::span(_walk->corners).first(_walk->cornerCount);
}

Vec3 NavAgent::NextPosition()
{
    return Attach() ? _position : node->Position();
}

Vec3 NavAgent::DesiredVelocity() const
{
    if (isStopped || !HasPath() || _remaining <= stoppingDistance)
        return {};
    // The speed from which a constant `acceleration` stops within the remaining distance: with 8
    // and a distance of 1 it is sqrt(16) = 4.
    const float brakingSpeed = std::sqrt(2 * acceleration * _remaining);
    return Normalized(Flat(_walk->corners[0] - _position)) * std::min(speed, brakingSpeed);
}

// Moves the node even when no mesh is near; it then goes to the exact position asked for, and the
// result is false.
bool NavAgent::Warp(Vec3 position)
{
    WalkMesh* mesh = detail::NavWorld::Get().Mesh();
    const detail::Place place = mesh ? mesh->Nearest(position, WalkMesh::StartReach) : detail::Place{};
    ResetPath();
    // Forces the next `Attach` to take up the node's new position, also when `updatePosition` is
    // off.
    _walk->meshVersion = 0;
    _walk->pace = 0;
    node->SetPosition(place ? place.point : position);
    return bool(place);
}

void NavAgent::Move(Vec3 offset)
{
    WalkMesh* mesh = Attach();
    if (!mesh || !IsFinite(offset))
        return;
    const Vec3 next = _walk->Place().point + offset;
    // The corridor keeps the move on the mesh, so an offset into a wall ends at the wall.
    _walk->corridor.movePosition(&next.x, &mesh->query, &mesh->filter);
    // Keeps the old height; `Advance` brings it to the floor gradually.
    _position = Flat(_walk->Place().point) + Axis::Up * _position.y;
    Show(0);
    if (_destination)
        LookAhead(*mesh);
}

// Returns the mesh with the corridor valid on it, or null if the agent is inactive or no mesh is
// within reach. Call it before using the corridor. It finds the polygon anew, and plans again if
// there is a destination, when the agent is on no mesh, when the mesh was replaced or when the
// game moved the node.
WalkMesh* NavAgent::Attach()
{
    detail::NavWorld& world = detail::NavWorld::Get();
    WalkMesh* mesh = IsEnabled() && node->IsActiveInHierarchy() ? world.Mesh() : nullptr;
    if (!mesh)
        return nullptr;

    if (_walk->meshVersion == 0 ||
        (updatePosition && node->Position() != _position && glm::distance(node->Position(), _position) > MovedDistance))
    {
        _position = node->Position();
        _walk->meshVersion = 0;
    }
    if (_walk->meshVersion == world.MeshVersion())
        return mesh;

    const detail::Place place = mesh->Nearest(_position, WalkMesh::StartReach);
    if (!place)
        return nullptr;
    // Set only after a polygon was found, so a failed attempt is repeated at the next call.
    _walk->meshVersion = world.MeshVersion();
    _walk->corridor.reset(place.polygon, &place.point.x);
    _position = place.point;
    // A time of 0 places the node without turning it.
    Show(0);
    if (_destination)
        Plan(*mesh);
    return mesh;
}

void NavAgent::Plan(WalkMesh& mesh)
{
    const detail::Route route = mesh.FindRoute(_walk->Place(), *_destination);
    if (route.status == PathStatus::Invalid)
        ResetPath();
    // Comes after `ResetPath`, which would otherwise overwrite the status with `Complete`. The
    // missing destination then ends the planning.
    _status = route.status;
    if (!_destination)
        return;
    _walk->corridor.setCorridor(&route.end.x, route.polygons.data(), route.count);
    // Lets `LookAhead` straighten the new route at once.
    _walk->timeToShortcut = 0;
    LookAhead(mesh);
}

void NavAgent::LookAhead(WalkMesh& mesh)
{
    Walk& walk = *_walk;
    // Detour fills in flags and polygons as well, but only the corners are used.
    const auto findCorners = [&] {
        std::array<unsigned char, WalkMesh::MaxCorners> flags;
        std::array<dtPolyRef, WalkMesh::MaxCorners> polygons;
        walk.cornerCount = walk.corridor.findCorners(&walk.corners[0].x, flags.data(), polygons.data(),
                                                     WalkMesh::MaxCorners, &mesh.query, &mesh.filter);
    };
    findCorners();

    // The search leaves needless bends at the corners of tiles.
    if (walk.timeToShortcut <= 0 && walk.cornerCount > 1)
    {
        walk.timeToShortcut = ShortcutSeconds;
        // Tries the farthest corner first, up to index 3: five corners give 3, 2, 1. The corridor
        // may change with each try, so the corners are searched again afterwards.
        for (int i = std::min(walk.cornerCount - 1, 3); i > 0; --i)
        {
            const float range = std::min(glm::distance(_position, walk.corners[i]), ShortcutRange);
            walk.corridor.optimizePathVisibility(&walk.corners[i].x, range, &mesh.query, &mesh.filter);
        }
        findCorners();
    }

    _remaining = 0;
    Vec3 from = _position;
    // Adds up the flat distances from corner to corner: legs of 3 and 4 give 7. Only the corners
    // found count, at most `MaxCorners`.
    for (const Vec3& corner : Corners())
        _remaining += glm::length(Flat(corner - std::exchange(from, corner)));
}

// Expects an attached agent and a `deltaTime` above 0, by which it divides.
void NavAgent::Advance(WalkMesh& mesh, std::span<const detail::Neighbour> neighbours, float deltaTime)
{
    Walk& walk = *_walk;
    const Vec3 wanted = DesiredVelocity();
    const float stillToGo = _remaining - stoppingDistance;
    const bool wantsToMove = wanted != Vec3(0);
    // With nothing wanted, avoidance is left out and the zero target makes the agent brake.
    Steer(wantsToMove ? walk.avoidance.Steer(mesh, walk.Place(), wanted, stillToGo, neighbours, deltaTime) : wanted,
          deltaTime);
    _velocity = {};
    if (walk.pace == 0)
        return;

    // Does not step past the end: a pace of 6 over 0.05 s would be 0.3, but with 0.2 remaining it
    // is 0.2. Without a path the agent coasts on its leftover pace.
    const float stride = HasPath() ? std::min(walk.pace * deltaTime, _remaining) : walk.pace * deltaTime;
    const Vec3 next = walk.Place().point + walk.avoidance.KeepApart(walk.heading * stride, neighbours);
    walk.corridor.movePosition(&next.x, &mesh.query, &mesh.filter);

    const Vec3 reached = mesh.OnFloor(walk.Place().point);
    // Measured from the distance really covered, so an agent pressed against a wall reports little
    // or no speed.
    _velocity = Flat(reached - _position) / deltaTime;
    // Height changes by at most `ClimbSpeed * deltaTime`, 0.03 in a step of 0.02 s, which smooths
    // out ledges.
    _position = {reached.x, MoveTowards(_position.y, reached.y, ClimbSpeed * deltaTime), reached.z};
    Show(deltaTime);
    if (!HasPath())
        return;

    walk.timeToShortcut -= deltaTime;
    LookAhead(mesh);
    // Asked again because `LookAhead` may just have used up the path; the agent then stops dead
    // rather than coasts.
    if (!HasPath())
        walk.pace = 0;
}

// Splits movement into a heading and a pace. With a zero target the heading stays, so the agent
// slows down in a straight line.
void NavAgent::Steer(Vec3 target, float deltaTime)
{
    Walk& walk = *_walk;
    float targetPace = glm::length(target);
    if (const Vec3 direction = Normalized(target); direction != Vec3(0))
    {
        const bool pivots = walk.pace < PivotSpeed || _remaining < PivotDistance;
        walk.heading = pivots ? direction
                              : RotateTowards(LookRotation(walk.heading), LookRotation(direction),
                                              SteerDegreesPerSecond * deltaTime) *
                                    Axis::Forward;
        // Slows down for turns: 60 degrees off the wanted direction halves the pace, 90 or more
        // asks for 0.
        targetPace *= Clamp01(glm::dot(walk.heading, direction));
    }
    const float rate = targetPace < walk.pace ? acceleration * BrakingFactor : acceleration;
    walk.pace = MoveTowards(walk.pace, targetPace, rate * deltaTime);
}

void NavAgent::Show(float deltaTime)
{
    if (updatePosition)
        node->SetPosition(_position);
    // Below this speed the direction of the velocity is too unsteady to face. Half of `speed` lets
    // slow agents turn too: with a speed of 0.4 the limit is 0.2, not 0.3.
    if (!updateRotation || deltaTime == 0 || glm::length(_velocity) < std::min(PivotSpeed, speed / 2))
        return;
    // The exponential makes the easing independent of the frame rate: 0.05 s covers about 45% of
    // the turn, whether in one step or two. `angularSpeed` then caps the result.
    const Quat eased = Slerp(node->Rotation(), LookRotation(_velocity), 1 - std::exp(-TurnSharpness * deltaTime));
    node->SetRotation(RotateTowards(node->Rotation(), eased, angularSpeed * deltaTime));
}

}

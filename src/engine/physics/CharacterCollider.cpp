#include "engine/physics/CharacterCollider.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine
{
namespace
{

constexpr float Tolerance = 1e-4f;
constexpr int MaxStrides = 64;
constexpr int MaxPushes = 4;
/// The upward part of the normal of the steepest slope that can be stood on.
constexpr float SteepestSlope = 0.7f;
constexpr float SteepestStepEdge = 0.25f;

}

void CharacterCollider::Move(Vec3 motion)
{
    if (!IsRunning() || !IsFinite(motion))
        return;

    Shape capsule = WorldShape();
    const Vec3 start = capsule.center;
    _isGrounded = false;
    _hits.clear();

    // Strides shorter than the radius cannot carry the capsule through a wall.
    const float stride = capsule.radius / 2;
    const int strides = std::min(int(glm::length(motion) / std::max(stride, Tolerance)) + 1, MaxStrides);
    for (int i = 0; i < strides; ++i)
    {
        capsule.center += MoveTowards(Vec3(0), motion / float(strides), stride);
        for (int push = 0; push < MaxPushes; ++push)
            if (!PushOut(capsule, Normalized(motion)))
                break;
    }
    node->SetPosition(node->Position() + (capsule.center - start));

    for (size_t i = 0; i < _hits.size(); ++i)
        OnHit(CharacterHit(_hits[i]));
}

bool CharacterCollider::PushOut(Shape& capsule, Vec3 moveDirection)
{
    detail::PhysicsWorld& world = detail::PhysicsWorld::Get();
    const detail::Filter filter{node->GetLayer(), IgnoredLayers()};
    Collider* deepest = nullptr;
    Shape::Surface contact{.distance = -Tolerance};
    world.ForEachIn(capsule.WorldBounds(), [&](const detail::ColliderProxy& other) {
        if (other.collider.IsTrigger() || !world.CanTouch(filter, other.filter) || other.collider.node->IsInside(*node))
            return;
        if (const Shape::Surface surface = other.shape.NearestTo(capsule); surface.distance < contact.distance)
        {
            deepest = &other.collider;
            contact = surface;
        }
    });
    if (!deepest)
        return false;

    // Floors and low edges lift straight up, so that the capsule does not creep down them; the rest pushes aside.
    const float feet = capsule.center.y - capsule.HalfSize().y;
    const bool isStep = contact.normal.y > SteepestStepEdge && contact.point.y - feet <= stepHeight;
    const bool isGround = isStep || contact.normal.y > SteepestSlope;
    const Vec3 way = isGround ? Axis::Up : contact.normal.y > 0 ? Normalized(Flat(contact.normal)) : contact.normal;
    // No farther than a stride at a time, as in Move: out of a deep overlap (a crate that fell where the character
    // stood) in one push, the capsule could pass the middle of a thin wall beside it and come out on the far side.
    capsule.center += way * std::min(-contact.distance / glm::dot(way, contact.normal), capsule.radius / 2);
    _isGrounded |= isGround;

    if (std::ranges::none_of(_hits, [deepest](const CharacterHit& hit) { return hit.collider.Get() == deepest; }))
        _hits.push_back({deepest, contact.point, contact.normal, moveDirection});
    return true;
}

}

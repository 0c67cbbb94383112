/*
 * Connects a collider to the physics world through a proxy that is made on first enable, kept
 * while disabled and dropped on destroy. Setters and moves do not update the world themselves;
 * they call Touch, which marks the proxy stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine
{

Collider::Collider(const Shape& shape) : _shape(shape) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    Touch();
    return *this;
}

Collider& Collider::SetIgnoredLayers(LayerMask layers)
{
    _ignoredLayers = layers;
    Touch();
    return *this;
}

Collider& Collider::SetCenter(Vec3 center)
{
    _shape.center = center;
    Touch();
    return *this;
}

Ref<RigidBody> Collider::Body() const
{
    return node->GetInParents<RigidBody>();
}

void Collider::Touch()
{
    // Before the first enable there is no proxy, and a changed setting simply waits in the
    // collider.
    if (_proxy)
        _proxy->MarkStale();
}

void Collider::OnEnable()
{
    if (!_proxy)
        _proxy = std::make_unique<detail::ColliderProxy>(*this);
    WatchMoves();
    Touch();
}

void Collider::OnDestroy()
{
    if (_proxy)
        detail::PhysicsWorld::Get().sensors.Forget(*this);
    _proxy.reset();
}

void Collider::OnMoved()
{
    if (IsRunning())
        Touch();
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider(Shape::Box(size, center)) {}

BoxCollider& BoxCollider::SetSize(Vec3 size)
{
    _shape = Shape::Box(size, _shape.center);
    Touch();
    return *this;
}

SphereCollider::SphereCollider(float radius, Vec3 center) : Collider({.center = center, .radius = radius}) {}

// Radius 0.5 and height 2 give a core reaching 0.5 either way, and the radius adds the rounded
// tips. A height under twice the radius leaves a ball.
CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Vec3 axis)
    : Collider({center, Quat(Axis::Up, Normalized(axis)), Axis::Up * std::max(height / 2 - radius, 0.0f), radius})
{
}

}

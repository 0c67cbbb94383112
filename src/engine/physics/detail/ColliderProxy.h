#pragma once

#include "engine/physics/TriggerSensor.h"
#include "engine/physics/detail/Bullet.h"

namespace engine::detail
{

class BodyProxy;

/// A collider as the physics world last saw it. It is entered in the broad phase only, not in Bullet's list of
/// objects, so a step never visits it unless a body is near.
class ColliderProxy final : public btCollisionObject
{
public:
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy() override;

    /// Null until the collider is first enabled.
    static ColliderProxy* Of(const Collider& collider) { return collider._proxy.get(); }
    static void MarkTreeStale(Node& root);

    void MarkStale();
    /// Catches up with the collider and its node.
    void Refresh();
    bool IsListed() const { return getBroadphaseHandle() != nullptr; }

    Collider& collider;
    Shape shape;
    Bounds bounds;
    /// The family is the node of its body, or else its own.
    Filter filter;
    Ref<TriggerSensor> sensor;
    /// The simulated body whose shape it is part of.
    BodyProxy* partOf = nullptr;
    /// The sensors have yet to see its last change.
    bool isNews = false;

private:
    void Unlist();
    void BecomePartOf(BodyProxy* body);
    void Place(const Shape& placed, Group group);

    bool _isStale = false;
    BulletShape _bulletShape;
};

}

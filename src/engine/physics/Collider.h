#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace engine
{

class RigidBody;

namespace detail
{
class ColliderProxy;
}

/// A volume that follows its node: rays hit it, bodies bump into it, sensors notice it. At rest it costs nothing.
/// Sizes are in the node's own space.
class Collider : public Behaviour
{
public:
    ~Collider() override;

    /// Everything passes through a trigger; only rays, overlap tests and a TriggerSensor notice it.
    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);
    /// Colliders on these layers pass through this one, whatever the layer matrix says.
    LayerMask IgnoredLayers() const { return _ignoredLayers; }
    Collider& SetIgnoredLayers(LayerMask layers);

    Vec3 Center() const { return _shape.center; }
    Collider& SetCenter(Vec3 center);
    Shape WorldShape() const { return _shape.PlacedBy(node->WorldMatrix(), node->Rotation()); }
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    /// The body that it belongs to: the nearest on its node or above it.
    Ref<RigidBody> Body() const;

protected:
    explicit Collider(const Shape& shape);

    /// Has the physics world look at this collider again.
    void Touch();

    Shape _shape;

private:
    friend class detail::ColliderProxy;

    void OnEnable() override;
    void OnDisable() override { Touch(); }
    void OnDestroy() override;
    void OnReparent() override { OnMoved(); }
    void OnMoved() override;

    bool _isTrigger = false;
    LayerMask _ignoredLayers;
    std::unique_ptr<detail::ColliderProxy> _proxy;
};

class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});

    Vec3 Size() const { return _shape.halfCore * 2.0f; }
    BoxCollider& SetSize(Vec3 size);
};

class SphereCollider final : public Collider
{
public:
    explicit SphereCollider(float radius, Vec3 center = {});
};

class CapsuleCollider : public Collider
{
public:
    /// `height` runs from tip to tip along `axis`.
    CapsuleCollider(float radius, float height, Vec3 center = {}, Vec3 axis = Axis::Up);
};

}

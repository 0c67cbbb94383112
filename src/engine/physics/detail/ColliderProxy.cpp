/*
 * Mirrors a collider in Bullet's broad phase. Changes only queue it through MarkStale; Refresh
 * then works out its filter, its sensor and the body it belongs to, and Place enters it. Solid
 * colliders of a simulated body hand their shape to that body and stay listed for queries, while
 * other solid ones become scenery that bodies collide with. Triggers are merely listed.
 */
#include "engine/physics/detail/ColliderProxy.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail
{

ColliderProxy::ColliderProxy(Collider& owner) : collider(owner)
{
    setUserPointer(&filter);
    setFriction(1); // Frictions multiply, so the body's own decides.
    setActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy()
{
    BecomePartOf(nullptr);
    Unlist();
}

void ColliderProxy::MarkTreeStale(Node& root)
{
    for (const Ref<Collider>& collider : root.GetAllInTree<Collider>())
        collider->Touch();
}

void ColliderProxy::MarkStale()
{
    // Queued once, however often it is touched before the next Refresh.
    if (!std::exchange(_isStale, true))
        PhysicsWorld::Get().RefreshLater(collider);
}

void ColliderProxy::Refresh()
{
    _isStale = false;
    Sensors& sensors = PhysicsWorld::Get().sensors;
    const Shape placed = collider.WorldShape();
    if (!collider.IsRunning() || !IsFinite(placed.center))
    {
        BecomePartOf(nullptr);
        Unlist();
        sensors.NoteChange(*this);
        return;
    }

    const Node& node = *collider.node;
    const Ref<RigidBody> body = collider.Body();
    const Filter wanted{node.GetLayer(), collider.IgnoredLayers(), body ? body->node.Get() : &node};
    // Bullet judged the existing pairs by the old filter; a new entry makes it ask again.
    if (std::exchange(filter, wanted) != wanted)
        Unlist();

    sensors.NoteChange(*this); // Both the sensor that it belonged to and the one it belongs to now must look again.
    sensor = node.Get<TriggerSensor>();
    if (!sensor && body)
        sensor = body->node->Get<TriggerSensor>();
    sensors.NoteChange(*this);

    const bool isSolid = !collider.IsTrigger();
    BecomePartOf(isSolid && body && BodyProxy::Of(*body).IsSimulated() ? &BodyProxy::Of(*body) : nullptr);
    // Comes before UpdatePart, which reads the shape stored here.
    Place(placed, isSolid && !partOf ? Scenery : Listed);
    if (partOf)
        partOf->UpdatePart(*this);
}

void ColliderProxy::BecomePartOf(BodyProxy* body)
{
    if (partOf && partOf != body)
        partOf->RemovePart(*this);
    partOf = body;
}

void ColliderProxy::Unlist()
{
    if (!IsListed())
        return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Sleeping bodies may rest on it and would otherwise hang in the air.
    if (getBroadphaseHandle()->m_collisionFilterGroup == Scenery)
        world.WakeBodiesIn(bounds);
    world.broadphase.destroyProxy(getBroadphaseHandle(), &world.dispatcher);
    setBroadphaseHandle(nullptr);
}

void ColliderProxy::Place(const Shape& placed, Group group)
{
    // Group and mask are fixed when the entry is made, and contacts worked out for a box do not
    // fit a round shape.
    if (IsListed() && (getBroadphaseHandle()->m_collisionFilterGroup != group || placed.IsBox() != shape.IsBox()))
        Unlist();
    // An unmoved collider must not wake its neighbours at every refresh.
    if (IsListed() && placed == shape)
        return;

    PhysicsWorld& world = PhysicsWorld::Get();
    // Kept for bodies at the old place: a floor that moves away must wake what lay on it.
    const Bounds before = bounds;
    shape = placed;
    bounds = placed.WorldBounds();
    if (group == Scenery)
    {
        // The kind of shape is kept and it stays at its address, so the contacts with it remain good.
        setCollisionShape(_bulletShape.Set(shape));
        setWorldTransform(ToBullet(shape.center, shape.rotation));
        world.WakeBodiesIn(bounds);
        if (IsListed())
            world.WakeBodiesIn(before);
    }

    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    if (IsListed())
        world.broadphase.setAabb(getBroadphaseHandle(), min, max, &world.dispatcher);
    else
        setBroadphaseHandle(world.broadphase.createProxy(min, max, BOX_SHAPE_PROXYTYPE,
                                                         static_cast<btCollisionObject*>(this), group,
                                                         group == Scenery ? Bodies : 0, &world.dispatcher));
}

}

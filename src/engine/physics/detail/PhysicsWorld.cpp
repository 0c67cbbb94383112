/*
 * Runs the physics step and decides which objects may touch. On Simulate, Step brings colliders
 * and bodies up to date, lets Bullet advance and then lets the sensors look; on Interpolate, nodes
 * are placed between the last two poses. Stale colliders wait in a queue for Refresh, which must
 * run before bodies are built and again before sensors look. Bullet asks back through
 * needBroadphaseCollision, which reads the Filter behind each user pointer.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"

namespace engine::detail
{
namespace
{

constexpr int SolverIterations = 20;
/// Deeper overlaps are undone without giving the bodies speed, so nothing bounces off a wall it walked into.
constexpr float SpringyDepth = 0.005f;

btCollisionObject& ObjectAt(const btBroadphaseProxy& entry)
{
    return *static_cast<btCollisionObject*>(entry.m_clientObject);
}

struct Waker final : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* entry) override
    {
        if (entry->m_collisionFilterGroup == Bodies)
            ObjectAt(*entry).activate();
        return true;
    }
};

}

PhysicsWorld::PhysicsWorld()
{
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = SolverIterations;
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -SpringyDepth;
    Frame::On(Phase::Simulate).Subscribe(this, &PhysicsWorld::Step);
    Frame::On(Phase::Interpolate).Subscribe(this, &PhysicsWorld::Interpolate);
}

PhysicsWorld& PhysicsWorld::Get()
{
    static RunLocal<PhysicsWorld> world;
    return *world;
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide)
{
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)})
    {
        // A set bit means that the layers pass through each other. Switching off 2 and 5 sets bit
        // 5 in row 2 and bit 2 in row 5, so CanTouch need read only one of them.
        std::uint32_t& passes = _passes.at(row).bits;
        passes = collide ? passes & ~LayerMask::Of({column}).bits : passes | LayerMask::Of({column}).bits;
    }
}

bool PhysicsWorld::CanTouch(const Filter& a, const Filter& b) const
{
    return a.family != b.family && !_passes[a.layer].Has(b.layer) && !a.ignored.Has(b.layer) && !b.ignored.Has(a.layer);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto filterOf = [](btBroadphaseProxy* entry) {
        return static_cast<const Filter*>(ObjectAt(*entry).getUserPointer());
    };
    // Both sides must agree: two scenery entries fail, as 1 & 2 is 0.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) && CanTouch(*filterOf(a), *filterOf(b));
}

void PhysicsWorld::Add(BodyProxy& body)
{
    // Shallower nodes come first, so a parent's node is written before those of the bodies below
    // it.
    _bodies.insert(std::ranges::upper_bound(_bodies, body.Depth(), {}, &BodyProxy::Depth), &body);
}

void PhysicsWorld::BreakJointsOf(const BodyProxy& body)
{
    for (BodyProxy* other : _bodies)
        other->Disconnect(body);
}

void PhysicsWorld::WakeBodiesIn(const Bounds& bounds)
{
    Waker waker;
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), waker);
}

void PhysicsWorld::Aim(btBroadphaseRayCallback& callback, const Ray& ray, float length)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        // Bullet's box test multiplies by this, so a zero direction gets a huge finite value
        // instead of infinity.
        callback.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        callback.m_signs[axis] = ray.direction[axis] < 0;
    }
    callback.m_lambda_max = length;
}

void PhysicsWorld::Refresh()
{
    for (const Ref<Collider>& collider : _stale)
        if (ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr)
            proxy->Refresh();
    _stale.clear();
}

void PhysicsWorld::Step()
{
    const float seconds = Time::Delta();
    Refresh();
    for (BodyProxy* body : _bodies)
    {
        body->ReadNode();
        body->Build();
    }
    // A second pass, since a joint needs the new mass frames of both its bodies.
    for (BodyProxy* body : _bodies)
    {
        body->Connect();
        body->BeginStep(seconds);
    }

    // With 0 as the most substeps, Bullet makes one step of just this length and does no
    // interpolation of its own.
    dynamics.stepSimulation(seconds, 0);

    for (BodyProxy* body : _bodies)
    {
        body->EndStep();
        body->WriteNode(1);
    }
    // Nodes written above have moved their colliders, and the sensors are to see the new places.
    Refresh();
    sensors.Step();
}

void PhysicsWorld::Interpolate()
{
    // All read before any writes, since writing a node moves the bodies below it.
    for (BodyProxy* body : _bodies)
        body->ReadNode();
    for (BodyProxy* body : _bodies)
        body->WriteNode(Time::PhysicsBlend());
}

}

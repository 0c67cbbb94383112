#pragma once

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/Sensors.h"

namespace engine::detail
{

/// Bullet's world, and the one tree in which both the simulation and the queries find colliders.
class PhysicsWorld final : public Object, private btOverlapFilterCallback
{
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    void SetLayersCollide(Layer a, Layer b, bool collide);
    bool CanTouch(const Filter& a, const Filter& b) const;

    /// Before the next query or step.
    void RefreshLater(Collider& collider) { _stale.emplace_back(collider); }
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body) { std::erase(_bodies, &body); }
    void BreakJointsOf(const BodyProxy& body);
    void WakeBodiesIn(const Bounds& bounds);

    /// Visits the colliders whose bounds may reach into `bounds`.
    template <class Visit>
    void ForEachIn(const Bounds& bounds, Visit visit)
    {
        Refresh();
        Visitor<btBroadphaseAabbCallback, Visit> visitor(visit);
        broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
    }

    /// Visits the colliders whose bounds a ray of unit direction may cross.
    template <class Visit>
    void ForEachAlong(const Ray& ray, float length, Visit visit)
    {
        Refresh();
        Visitor<btBroadphaseRayCallback, Visit> visitor(visit);
        Aim(visitor, ray, length);
        broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), visitor);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    Sensors sensors;

private:
    template <class Callback, class Visit>
    struct Visitor final : Callback
    {
        explicit Visitor(Visit& visit) : visit(visit) {}

        bool process(const btBroadphaseProxy* entry) override
        {
            if (entry->m_collisionFilterGroup != Bodies)
                visit(*static_cast<const ColliderProxy*>(static_cast<btCollisionObject*>(entry->m_clientObject)));
            return true;
        }

        Visit& visit;
    };

    static void Aim(btBroadphaseRayCallback& callback, const Ray& ray, float length);
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void Refresh();
    void Step();
    void Interpolate();

    /// For each layer, those that it passes through.
    std::array<LayerMask, 32> _passes;
    std::vector<Ref<Collider>> _stale;
    /// The simulated ones, parents first.
    std::vector<BodyProxy*> _bodies;
};

}

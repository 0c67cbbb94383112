/*
 * Answers ray and overlap queries over the physics world. Each query walks the proxies that the
 * world offers for a ray or a shape's bounds, drops those of unwanted layers or triggers, and then
 * tests the exact shape. Lists of results are sorted, so they do not depend on the order of the
 * walk.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::Physics
{
namespace
{

using detail::ColliderProxy;
using detail::PhysicsWorld;

/// Farther than any scene reaches.
constexpr float LongestRay = 10000;

// The layer matrix plays no part here: only the mask and the trigger choice decide.
bool IsWanted(const Collider& collider, LayerMask layers, Triggers triggers)
{
    return layers.Has(collider.node->GetLayer()) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

template <class Visit>
void ForEachHit(Ray ray, float maxDistance, LayerMask layers, Triggers triggers, Visit visit)
{
    ray.direction = Normalized(ray.direction);
    // The distance test is written as a negation so that NaN is turned away too, along with zero
    // and less.
    if (ray.direction == Vec3(0) || !IsFinite(ray.origin) || !(maxDistance > 0))
        return;
    // Unlimited is infinite, so the walk is cut to 10000. With a maxDistance of 5, a proxy met on
    // the way whose surface is hit at 6 is still dropped below.
    PhysicsWorld::Get().ForEachAlong(ray, std::min(maxDistance, LongestRay), [&](const ColliderProxy& proxy) {
        if (!IsWanted(proxy.collider, layers, triggers))
            return;
        if (const auto hit = proxy.shape.Cast(ray); hit && hit->distance <= maxDistance)
            visit(RayHit{proxy.collider, proxy.collider.node, hit->point, hit->normal, hit->distance});
    });
}

template <class Visit>
void ForEachOverlap(const Shape& shape, LayerMask layers, Triggers triggers, Visit visit)
{
    // Bounds are only a first cut: the box around a sphere of radius 1 has corners 1.73 from its
    // centre.
    PhysicsWorld::Get().ForEachIn(shape.WorldBounds(), [&](const ColliderProxy& proxy) {
        if (IsWanted(proxy.collider, layers, triggers) && proxy.shape.Overlaps(shape))
            visit(proxy.collider);
    });
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers, Triggers triggers)
{
    std::vector<Ref<Collider>> found;
    ForEachOverlap(shape, layers, triggers, [&](Collider& collider) { found.emplace_back(collider); });
    std::ranges::sort(found, std::less<Lifetime>());
    return found;
}

bool IsNearer(const RayHit& a, const RayHit& b)
{
    // Equal distances fall back on Lifetime, so the winner between two surfaces in the same place
    // does not hang on which was visited first.
    return std::pair(a.distance, Lifetime(a.collider)) < std::pair(b.distance, Lifetime(b.collider));
}

}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    std::optional<RayHit> nearest;
    ForEachHit(ray, maxDistance, layers, triggers, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest))
            nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    std::vector<RayHit> hits;
    ForEachHit(ray, maxDistance, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    return Overlap({.center = center, .radius = radius}, layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers, Triggers triggers)
{
    return Overlap({center, rotation, size * 0.5f}, layers, triggers);
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    bool found = false;
    ForEachOverlap({.center = center, .radius = radius}, layers, triggers, [&](Collider&) { found = true; });
    return found;
}

void SetLayersCollide(Layer a, Layer b, bool collide)
{
    PhysicsWorld::Get().SetLayersCollide(a, b, collide);
}

}

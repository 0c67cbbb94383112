#pragma once

#include "engine/physics/Collider.h"

#include <limits>

namespace engine
{

struct RayHit
{
    Ref<Collider> collider;
    /// The collider's own node.
    Ref<Node> node;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see every enabled collider where its node is at this moment.
namespace Physics
{

inline constexpr float Gravity = 9.81f;
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr LayerMask DefaultLayers = LayerMask::AllBut({Layers::IgnoreRays});

enum class Triggers
{
    Hit,
    Ignore
};

/// The nearest hit. A ray ignores colliders that it starts inside; one without a direction hits nothing.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = DefaultLayers,
                              Triggers triggers = Triggers::Hit);
/// One hit per collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = DefaultLayers,
                               Triggers triggers = Triggers::Hit);

/// The colliders that reach into the volume, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = NoRotation,
                                      LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
/// Whether there is any.
bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// The layer matrix: whether colliders on two layers bump into and sense each other. At first all do.
/// Set it before the scene is simulated.
void SetLayersCollide(Layer a, Layer b, bool collide);

}

}

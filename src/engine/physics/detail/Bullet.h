#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Layers.h"

#include <btBulletDynamicsCommon.h>

#include <variant>

namespace engine::detail
{

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// What an entry of the broad phase is.
enum Group
{
    /// A solid collider that no simulated body moves.
    Scenery = 1,
    Bodies = 2,
    /// Any other collider: it is there for queries only.
    Listed = 4
};

/// Decides who touches whom. Every collision object points to one.
struct Filter
{
    Layer layer = Layers::Default;
    LayerMask ignored;
    /// Those of one family never touch.
    const void* family = nullptr;

    bool operator==(const Filter&) const = default;
};

/// Room for Bullet's version of a shape.
class BulletShape
{
public:
    btConvexShape* Set(const Shape& shape)
    {
        constexpr float Thinnest = 0.005f;
        if (!shape.IsBox())
            return &_shape.emplace<btCapsuleShape>(shape.radius, shape.halfCore.y * 2);
        auto& box = _shape.emplace<btBoxShape>(ToBullet(glm::max(shape.halfCore, Thinnest)));
        box.setMargin(Thinnest / 2);
        return &box;
    }

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape> _shape;
};

}

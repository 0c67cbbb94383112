#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace engine
{

namespace detail
{
class NavWorld;
}

/// Cuts a hole in the navigation mesh while it is enabled. The hole closes when the node moves, and opens again
/// where it comes to rest.
class NavObstacle final : public Behaviour
{
public:
    /// In the shape of the solid colliders on its own node.
    NavObstacle() = default;
    /// A box in the node's own space.
    explicit NavObstacle(Vec3 size, Vec3 center = {}) : _box(Shape::Box(size, center)) {}

private:
    friend class detail::NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Follow(float deltaTime);
    void Cut();
    void Close();

    std::optional<Shape> _box;
    std::vector<Shape> _holes;
    /// The pose it last came to, and the real seconds until that counts as rest.
    Mat4 _pose{1};
    float _timeToRest = 0;
    bool _isCut = false;
};

}

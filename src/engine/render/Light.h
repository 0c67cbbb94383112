#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/detail/Listed.h"

namespace engine
{

/// White at intensity 1 is full daylight. A scene without a sun is lit as by a midday one.
class Light final : public detail::Listed<Light>
{
public:
    enum class Kind
    {
        /// Shines along its node's forward axis.
        Sun,
        /// Shines all around. The four that are nearest to the camera count.
        Point
    };

    explicit Light(Kind kind = Kind::Point) : kind(kind) {}

    Kind kind;
    Color color;
    /// Below 0 it counts as 0.
    float intensity = 1;
    /// Of a point light, in metres.
    float range = 8;
};

/// A room with its lamps on: whatever is inside stays as bright as by day, however dark it is outdoors.
/// The four that are nearest to the camera count.
class LitRoom final : public detail::Listed<LitRoom>
{
public:
    explicit LitRoom(Bounds box) : box(box) {}

    /// In the node's space. Let it end inside the walls, and below the floor.
    Bounds box;
};

}

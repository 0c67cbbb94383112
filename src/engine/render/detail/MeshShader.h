#pragma once

#include "engine/core/Math.h"
#include "engine/render/detail/GlName.h"

#include <array>

namespace engine::detail
{

/// What all meshes of one pass share, laid out as the shader's uniform block. Light is linear; the fog is sRGB.
struct PassUniforms
{
    static constexpr int MaxLamps = 4;
    static constexpr int MaxRooms = 4;

    struct Daylight
    {
        Vec4 fromAbove, fromBelow, sun, toSun;
    };

    Mat4 viewProjection{1};
    Mat4 worldToShadow{1};
    Vec4 eye;
    /// The dot product with a position is its share of fog.
    Vec4 fogPlane;
    Vec4 fogColor;
    /// xy: an outline's width in clip space; z: how far it is drawn towards the eye.
    Vec4 outline;
    Daylight outdoors, indoors;
    /// w: 1 / range squared.
    std::array<Vec4, MaxLamps> lampPositions;
    std::array<Vec4, MaxLamps> lampColors;
    std::array<Vec4, MaxRooms> roomCenters;
    std::array<Vec4, MaxRooms> roomHalfSizes;
    int lampCount = 0;
    int roomCount = 0;
    int padding[2] = {};
};

/// One variant of the shader that draws meshes. Each feature is compiled in only where it is needed, and light is
/// worked out per vertex, because a software rasteriser pays for every instruction at every pixel.
struct MeshShader
{
    enum Feature : unsigned
    {
        Lit = 1,
        Textured = 2,
        Skinned = 4,
        Fogged = 8,
        Shadowed = 16,
        Lamps = 32,
        Outlined = 64
    };

    explicit MeshShader(unsigned features);

    gl::Name program;
    int emission, textureTransform, bones;
};

}

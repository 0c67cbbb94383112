#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace engine::detail
{

/// Unlit, translucent shapes that are made anew for each picture and drawn in one call: particles, lines, contact
/// shadows and the sky. A shape's edge is soft at hardness 1 and crisper above.
class Sketch
{
public:
    /// An ellipse with these half-axes.
    void Disc(Vec3 center, Vec3 right, Vec3 up, Color color, float hardness);
    /// A four-sided patch, shaded between the colours of its corners.
    void Patch(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);
    /// A strip from one point to another that reaches `side` to either hand.
    void Strip(Vec3 from, Vec3 to, Vec3 side, Color color, float hardness);
    /// A level rectangle with the half-size `core` whose colour fades out over a further `blur`.
    void Blot(Vec3 center, Vec3 right, Vec2 core, float blur, Color color);

    /// Draws the shapes in the order given and forgets them.
    void Draw(const Mat4& viewProjection);

private:
    struct Corner
    {
        Vec3 position;
        /// x and y reach length 1 at the shape's edge; z is the hardness.
        Vec3 shape;
        Bytes4 color;
    };

    /// Joins the last `side` x `side` corners, row by row, into triangles.
    void JoinGrid(std::uint32_t side);

    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    gl::Name _program;
    gl::MeshBuffers _buffers;
};

}

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/detail/MeshBuffers.h"

#include <memory>
#include <vector>

namespace engine
{

using Bytes4 = glm::vec<4, std::uint8_t>;

inline Bytes4 ToBytes(Color color)
{
    return Bytes4(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Vertex
{
    Vec3 position;
    Vec3 normal = Axis::Up;
    Vec2 uv;
    Bytes4 color{255}; ///< sRGB
    Bytes4 bones{0};
    Bytes4 weights{255, 0, 0, 0};
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change. Seen from the front, their corners run counter-clockwise.
class Mesh
{
public:
    static constexpr int MaxBones = 32;

    /// Throws DataError when an index names no vertex.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// Shared shapes, one metre across and centred on the origin.
    static MeshPtr Cube();
    static MeshPtr Sphere();
    /// An upright square that faces -z, so that it reads correctly when looked at along +z.
    static MeshPtr Quad();
    /// A level square that faces up.
    static MeshPtr Plane();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// The renderer's.
    mutable struct DeviceCopy
    {
        gl::MeshBuffers buffers;
        /// The same shape with one normal at each corner, which an outline can push out without cracks.
        MeshPtr hull;
    } deviceCopy;

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
};

}

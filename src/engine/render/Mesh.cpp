/*
 * Checks and measures meshes, and makes the basic shapes. Cube, Quad and Plane are sets of
 * squares, while the sphere is a grid of rings and columns. They are fetched by name from the
 * run-local `shapes` cache, which is handed the function that builds them. Whatever its source, a
 * mesh passes through the constructor, which rejects bad indices and finds the bounds.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Error.h"
#include "engine/render/detail/AssetCache.h"

namespace engine
{

namespace
{

RunLocal<detail::AssetCache<const Mesh>> shapes;

/// Unit squares that face along `normals`, each `offset` from the origin.
MeshPtr Squares(std::initializer_list<Vec3> normals, float offset)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec3& normal : normals)
    {
        // `up` must not be parallel to the normal, or the cross product would be zero; squares
        // that face up or down therefore use the forward axis.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = glm::cross(normal, up);
        // Two triangles share the diagonal from corner 0 to 2. The indices go in before the
        // square's four vertices, so the vertex count is still its first index: 0 for the first
        // square, 4 for the second.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(std::uint32_t(vertices.size()) + corner);
        for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
            vertices.push_back({normal * offset + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

MeshPtr MakeSphere()
{
    // 17 columns make 16 segments: the last column lies on the first but has u = 1, so a texture
    // closes without running backwards. With 11 rows of vertices that makes 187.
    constexpr std::uint32_t Rings = 10, Columns = 17;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring)
        for (std::uint32_t column = 0; column < Columns; ++column)
        {
            const Vec2 uv(float(column) / (Columns - 1), float(ring) / Rings);
            const Vec3 normal = Euler(uv.y * 180 - 90, -uv.x * 360, 0) * Axis::Forward;
            const std::uint32_t at = ring * Columns + column;
            vertices.push_back({normal * 0.5f, normal, uv});
            // The last ring and the last column have no neighbour beyond them, so no cell starts
            // there.
            if (ring < Rings && column + 1 < Columns)
                indices.insert(indices.end(), {at, at + Columns, at + 1, at + 1, at + Columns, at + Columns + 1});
        }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices))
{
    // Checked once here, so the indices of a finished mesh stay within its vertices. A mesh with
    // neither passes.
    if (std::ranges::any_of(_indices, [&](std::uint32_t index) { return index >= _vertices.size(); }))
        throw DataError("a triangle names a vertex that the mesh lacks");
    // Starts at a real vertex, so that a mesh reaching from x = 5 to 7 does not get bounds
    // stretched to the origin.
    if (!_vertices.empty())
        _bounds = {_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices)
        _bounds = _bounds.Including({vertex.position, vertex.position});
}

MeshPtr Mesh::Cube()
{
    return shapes->Get("cube", [] {
        return Squares({Axis::Right, -Axis::Right, Axis::Up, Axis::Down, Axis::Forward, -Axis::Forward}, 0.5f);
    });
}

MeshPtr Mesh::Sphere()
{
    return shapes->Get("sphere", MakeSphere);
}

MeshPtr Mesh::Quad()
{
    return shapes->Get("quad", [] { return Squares({-Axis::Forward}, 0); });
}

MeshPtr Mesh::Plane()
{
    return shapes->Get("plane", [] { return Squares({Axis::Up}, 0); });
}

}

#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/navigation/detail/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <span>

namespace engine::detail
{

/// A point of the mesh and the polygon it lies in.
struct Place
{
    dtPolyRef polygon = 0;
    Vec3 point;

    explicit operator bool() const { return polygon != 0; }
};

/// The polygons that lead from one place to another.
struct Route
{
    static constexpr int MaxPolygons = 512;

    PathStatus status = PathStatus::Invalid;
    Vec3 end;
    int count = 0;
    std::array<dtPolyRef, MaxPolygons> polygons;
};

/// The tiles of one storey, and the searches over them.
class WalkMesh
{
public:
    static constexpr int MaxCorners = 64;
    /// How far from the mesh a walk may begin.
    static constexpr float StartReach = 4;

    /// Shapes that end at about `groundHeight` are floors, the others walls. No tile is built before Rebuild.
    WalkMesh(std::span<const Shape> scenery, float groundHeight, const std::optional<Bounds>& area);

    /// Marks the tiles that something in these bounds has a say in.
    void Invalidate(const Bounds& bounds);
    bool IsStale() const { return _isStale; }
    void Rebuild(std::span<const Shape> obstacles);

    Place Nearest(Vec3 point, float radius) { return Nearest(point, radius, AnyIsland); }
    Route FindRoute(const Place& from, Vec3 destination);
    /// Appends the start, the bends and the end of a route.
    void FindCorners(const Place& from, const Route& route, std::vector<Vec3>& corners);
    /// The point at the exact height of the floor beneath it.
    Vec3 OnFloor(Vec3 point) const;
    /// How far one can walk in a straight line, up to `limit`.
    float FreeDistance(const Place& from, Vec3 direction, float limit);

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    static constexpr int AnyIsland = -1;

    struct Tile
    {
        TileSource source;
        bool isStale = true;
    };

    template <class Visit>
    void ForEachTile(const Bounds& bounds, Visit visit);
    glm::ivec2 TileAt(Vec3 point) const;
    void Rebuild(const TileSource& source, std::span<const Shape> obstacles);
    void FindIslands();
    float Flood(dtPolyRef first, int island, std::vector<dtPolyRef>& members);
    int& IslandOf(dtPolyRef polygon);
    Place Nearest(Vec3 point, float radius, int island);

    Bounds _bounds;
    glm::ivec2 _tileCount;
    std::vector<Tile> _tiles;
    bool _isStale = true;
    dtNavMesh _mesh;
    /// For each tile and polygon, the number that it shares with all it is connected to.
    std::vector<std::vector<int>> _islands;
};

}

/*
 * Builds the Detour data of one mesh tile from box shapes, using Recast. Floors are rasterized as
 * walkable surfaces; walls and obstacles are never rasterized, but blank out the cells under their
 * footprint. What is left is shrunk by the clearance, split into regions, outlined and turned into
 * polygons, which Pack converts to Detour's format. An empty TileData stands both for a tile with
 * nothing to walk on and for a step that failed.
 */
#include "engine/navigation/detail/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

namespace engine::detail
{
namespace
{

constexpr float CellHeight = 0.05f;
constexpr int StepCells = int(TileSource::StepHeight / CellHeight + 0.5f);
constexpr float Headroom = 1.7f;
constexpr int HeadroomCells = int(Headroom / CellHeight);
constexpr int GridCells = TileSource::Cells + 2 * TileSource::BorderCells;
constexpr float OutlineErrorCells = 0.9f;
constexpr int PolygonCorners = 6;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*free)(T*))
{
    return {object, free};
}

/// The half-edges of a shape's box, the most upright first.
std::array<Vec3, 3> HalfEdges(const Shape& shape)
{
    glm::mat3 axes = glm::mat3_cast(shape.rotation);
    const Vec3 rise = glm::abs(Axis::Up * axes);
    // The product above gives the upright part of each axis. A box rolled 90 degrees about z has a
    // rise of (1, 0, 0), so its x axis becomes up, and y and z span the top. The result is flipped
    // if it points down, so that center plus up is the top face.
    const int up = rise.y >= rise.x && rise.y >= rise.z ? 1 : rise.x >= rise.z ? 0 : 2;
    for (int i = 0; i < 3; ++i)
        axes[i] *= shape.HalfSize()[i];
    return {axes[up].y < 0 ? -axes[up] : axes[up], axes[(up + 1) % 3], axes[(up + 2) % 3]};
}

std::array<Vec3, 4> Rectangle(Vec3 center, Vec3 a, Vec3 b)
{
    return {center - a - b, center + a - b, center + a + b, center - a + b};
}

void AddFloor(rcContext& context, const Shape& floor, rcHeightfield& field)
{
    const auto [up, a, b] = HalfEdges(floor);
    const auto top = Rectangle(floor.center + up, a, b);
    // The area is given outright, so a tilted floor is walkable too, with no slope test. Recast
    // reads three floats from each pointer.
    rcRasterizeTriangle(&context, &top[0].x, &top[1].x, &top[2].x, RC_WALKABLE_AREA, field, StepCells);
    rcRasterizeTriangle(&context, &top[0].x, &top[2].x, &top[3].x, RC_WALKABLE_AREA, field, StepCells);
}

void CutOut(rcContext& context, const Shape& shape, rcCompactHeightfield& field)
{
    // A cell counts by its centre, so the thinnest wall is made thick enough to cover a row of them.
    const auto thickened = [](Vec3 halfEdge) {
        return Normalized(Flat(halfEdge)) * std::max(glm::length(Flat(halfEdge)), TileSource::CellSize * 0.75f);
    };
    const auto [up, a, b] = HalfEdges(shape);
    const auto footprint = Rectangle(shape.center, thickened(a), thickened(b));
    // The range reaches down by the headroom, so ground without room to stand beneath a shape is
    // cut as well. With an underside at 1.5 m it starts at -0.2 m and takes the ground at 0; with
    // one at 2 m it starts at 0.3 m and leaves it.
    const Bounds bounds = shape.WorldBounds();
    rcMarkConvexPolyArea(&context, &footprint[0].x, 4, bounds.min.y - Headroom, bounds.max.y + TileSource::StepHeight,
                         RC_NULL_AREA, field);
}

TileData Pack(const TileSource& source, rcPolyMesh& polygons)
{
    // Detour's query filter rejects polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    // There is no detail mesh: exact heights come from the floors themselves.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = source.column;
    params.tileY = source.row;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = Headroom;
    params.walkableRadius = TileSource::ClearanceCells * TileSource::CellSize;
    params.walkableClimb = 2 * TileSource::StepHeight;
    params.cs = TileSource::CellSize;
    params.ch = CellHeight;

    TileData tile;
    return dtCreateNavMeshData(&params, &tile.bytes, &tile.size) ? tile : TileData{};
}

}

TileData BuildTile(const TileSource& source, std::span<const Shape> obstacles)
{
    if (source.floors.empty())
        return {};

    rcContext context(false);
    // The margin lets the tile see shapes just across its edge, so clearance and outlines agree
    // with the neighbouring tile. GridCells counts the same border on both sides.
    const Vec3 min = source.bounds.min - Flat(Vec3(TileSource::Border));
    const Vec3 max = source.bounds.max + Flat(Vec3(TileSource::Border));
    rcHeightfield solid;
    if (!rcCreateHeightfield(&context, solid, GridCells, GridCells, &min.x, &max.x, TileSource::CellSize, CellHeight))
        return {};
    for (const Shape& floor : source.floors)
        AddFloor(context, floor, solid);
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, HeadroomCells, StepCells, solid, *open))
        return {};
    // Cutting has to come before the erosion below, or no clearance would be kept around these
    // shapes.
    for (const Shape& wall : source.walls)
        CutOut(context, wall, *open);
    for (const Shape& obstacle : obstacles)
        CutOut(context, obstacle, *open);

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step needs the result of the one before, and the chain stops at the first failure. The
    // zero minimum area keeps even tiny regions, and the zero edge length leaves long edges
    // unsplit. A tile that is cut away entirely has no contours and ends up empty.
    const bool built = rcErodeWalkableArea(&context, TileSource::ClearanceCells, *open) &&
                       rcBuildRegionsMonotone(&context, *open, TileSource::BorderCells, 0, GridCells * GridCells) &&
                       rcBuildContours(&context, *open, OutlineErrorCells, 0, *contours) && contours->nconts > 0 &&
                       rcBuildPolyMesh(&context, *contours, PolygonCorners, *polygons);
    return built ? Pack(source, *polygons) : TileData{};
}

}

/*
 * Keeps a navigation mesh of square tiles over one storey and searches it through Detour. The
 * constructor sorts scenery into floors and walls per tile; Invalidate marks tiles stale, and
 * Rebuild has to run before searches find anything, since it builds those tiles and numbers the
 * connected islands. The numbers let FindRoute pick an end that the start can reach, and
 * FindCorners turns the route's polygons into points. Distances between points are measured flat,
 * and OnFloor restores heights from the floor shapes.
 */
#include "engine/navigation/detail/WalkMesh.h"

#include "engine/core/Error.h"

#include <DetourCommon.h>

#include <utility>

namespace engine::detail
{
namespace
{

/// Whatever ends higher than this above the ground is a wall.
constexpr float HighestFloor = 0.4f;
constexpr float StoreyHalfHeight = 2;
// Enough for 64 by 64 tiles of 4.8 m, about 307 m each way. With 1024 polygons to a tile, Detour's
// 32-bit references spend 12 and 10 bits on the two indices, which leaves just the 10 bits of salt
// that its init demands.
constexpr int MaxTiles = 4096;
constexpr int MaxPolygonsPerTile = 1024;
constexpr int SearchNodes = 8192;
/// Square metres. Smaller islands are gaps behind furniture, where nobody should be put.
constexpr float SmallestIsland = 1;
/// A destination is walled in when the mesh comes this much nearer to it than one can walk.
constexpr float WalledInMargin = 0.5f;
/// Sight lines begin and end this far from a corner, since one that meets it exactly may count as blocked.
constexpr float CornerSlack = 0.02f;

bool IsFloor(const Shape& shape, float groundHeight)
{
    return shape.IsBox() && shape.WorldBounds().max.y <= groundHeight + HighestFloor;
}

Bounds FloorBounds(std::span<const Shape> scenery, float groundHeight, const std::optional<Bounds>& area)
{
    std::optional<Bounds> bounds;
    for (const Shape& shape : scenery)
        if (IsFloor(shape, groundHeight))
            bounds = shape.WorldBounds().Including(bounds.value_or(shape.WorldBounds()));
    if (!bounds)
        throw InvalidOperation("A navigation mesh needs a box collider to walk on");
    // Where the area misses the floors, max falls below min here; TileAt then gives -1, the tile
    // count becomes 0 and the constructor throws.
    if (area)
        bounds = {glm::max(bounds->min, area->min), glm::min(bounds->max, area->max)};
    bounds->min.y = groundHeight - StoreyHalfHeight;
    bounds->max.y = groundHeight + StoreyHalfHeight;
    return *bounds;
}

float Area(const dtMeshTile& tile, const dtPoly& polygon)
{
    const auto corner = [&](int index) { return &tile.verts[polygon.verts[index] * 3]; };
    float area = 0;
    // A fan of triangles around corner 0. dtTriArea2D gives twice the signed area seen from above,
    // so a 2 by 1 rectangle adds 1 and 1.
    for (int i = 2; i < polygon.vertCount; ++i)
        area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i))) / 2;
    return area;
}

template <class Visit>
struct PolygonVisitor final : dtPolyQuery
{
    explicit PolygonVisitor(Visit visit) : visit(visit) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override
    {
        std::for_each_n(polygons, count, visit);
    }

    Visit visit;
};

}

template <class Visit>
void WalkMesh::ForEachTile(const Bounds& bounds, Visit visit)
{
    // Tiles within 0.6 m of the bounds count too, as their border takes in the shape: a box from
    // 4.9 to 5.1 m along the grid lies in column 1 but also reaches column 0. Bounds off the grid
    // leave first beyond last, so nothing is visited.
    const glm::ivec2 first = glm::max(TileAt(bounds.min - TileSource::Border), 0);
    const glm::ivec2 last = glm::min(TileAt(bounds.max + TileSource::Border), _tileCount - 1);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            visit(_tiles[row * _tileCount.x + column]);
}

glm::ivec2 WalkMesh::TileAt(Vec3 point) const
{
    const Vec3 tile = glm::floor((point - _bounds.min) / TileSource::Size);
    // The clamp keeps the constructor's tile count between 0 and 4097 a side, so the product can
    // neither overflow nor turn positive out of two negative sides.
    return glm::clamp(Vec2(tile.x, tile.z), -1.0f, float(MaxTiles));
}

// _tileCount comes from TileAt, which reads _bounds, so _bounds must stay declared first. A floor
// 10 m wide gives floor(2.08) + 1 = 3 columns.
WalkMesh::WalkMesh(std::span<const Shape> scenery, float groundHeight, const std::optional<Bounds>& area)
    : _bounds(FloorBounds(scenery, groundHeight, area)), _tileCount(TileAt(_bounds.max) + 1)
{
    dtNavMeshParams params{.tileWidth = TileSource::Size,
                           .tileHeight = TileSource::Size,
                           .maxTiles = _tileCount.x * _tileCount.y,
                           .maxPolys = MaxPolygonsPerTile};
    dtVcopy(params.orig, &_bounds.min.x);
    if (params.maxTiles < 1 || params.maxTiles > MaxTiles || dtStatusFailed(_mesh.init(&params)))
        throw InvalidOperation("The area of a navigation mesh must lie on its floors and be under 300 m across");
    query.init(&_mesh, SearchNodes);
    // One list per Detour tile slot, not per row and column: the slot index comes out of the
    // polygon reference.
    _islands.resize(params.maxTiles);

    const Vec3 size(TileSource::Size, _bounds.Size().y, TileSource::Size);
    for (int row = 0; row < _tileCount.y; ++row)
        for (int column = 0; column < _tileCount.x; ++column)
        {
            const Vec3 corner = _bounds.min + Vec3(column, 0, row) * size;
            _tiles.push_back({{.column = column, .row = row, .bounds = {corner, corner + size}}});
        }

    for (const Shape& shape : scenery)
    {
        const auto list = IsFloor(shape, groundHeight) ? &TileSource::floors : &TileSource::walls;
        ForEachTile(shape.WorldBounds(), [&](Tile& tile) { (tile.source.*list).push_back(shape); });
    }
}

void WalkMesh::Invalidate(const Bounds& bounds)
{
    ForEachTile(bounds, [this](Tile& tile) { _isStale = tile.isStale = true; });
}

void WalkMesh::Rebuild(std::span<const Shape> obstacles)
{
    for (Tile& tile : _tiles)
        if (std::exchange(tile.isStale, false))
            Rebuild(tile.source, obstacles);
    // The whole mesh is numbered again, since one changed tile can join or split islands far
    // beyond it.
    FindIslands();
    _isStale = false;
}

void WalkMesh::Rebuild(const TileSource& source, std::span<const Shape> obstacles)
{
    // The old tile has to leave first, as addTile refuses a place that is taken. On the first
    // build the reference is 0 and nothing is removed.
    _mesh.removeTile(_mesh.getTileRefAt(source.column, source.row, 0), nullptr, nullptr);
    const TileData tile = BuildTile(source, obstacles);
    // The mesh owns the bytes only once addTile succeeds; after a failure they must be freed here.
    if (tile.bytes && dtStatusFailed(_mesh.addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(tile.bytes);
}

int& WalkMesh::IslandOf(dtPolyRef polygon)
{
    return _islands[_mesh.decodePolyIdTile(polygon)][_mesh.decodePolyIdPoly(polygon)];
}

void WalkMesh::FindIslands()
{
    const dtNavMesh& mesh = _mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        _islands[i].assign(mesh.getTile(i)->header ? mesh.getTile(i)->header->polyCount : 0, 0);

    int count = 0;
    std::vector<dtPolyRef> members;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        for (dtPolyRef j = 0; j < _islands[i].size(); ++j)
        {
            if (_islands[i][j] != 0)
                continue;
            const float area = Flood(mesh.getPolyRefBase(mesh.getTile(i)) | j, ++count, members);
            // The comparison becomes flags 1 or 0. A default dtQueryFilter passes only polygons
            // with a flag set, so searches neither find nor cross an island of 0.8 square metres.
            for (const dtPolyRef member : members)
                _mesh.setPolyFlags(member, area >= SmallestIsland);
        }
}

/// Numbers and lists all that is connected to a polygon, and returns its area.
float WalkMesh::Flood(dtPolyRef first, int island, std::vector<dtPolyRef>& members)
{
    float area = 0;
    members = {first};
    IslandOf(first) = island;
    // The list is both queue and result and grows while it is walked, hence the index. A polygon
    // is numbered before it joins, so it joins once even when links form a loop.
    for (size_t i = 0; i < members.size(); ++i)
    {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh.getTileAndPolyByRefUnsafe(members[i], &tile, &polygon);
        area += Area(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            if (std::exchange(IslandOf(tile->links[link].ref), island) != island)
                members.push_back(tile->links[link].ref);
    }
    return area;
}

Place WalkMesh::Nearest(Vec3 point, float radius, int island)
{
    if (!IsFinite(point) || !(radius >= 0))
        return {};

    Place best;
    float bestDistance = radius;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (island != AnyIsland && IslandOf(polygon) != island)
            return;
        Vec3 candidate;
        query.closestPointOnPolyBoundary(polygon, &point.x, &candidate.x);
        const float distance = glm::length(Flat(candidate - point));
        if (distance > bestDistance)
            return;
        best = {polygon, candidate};
        bestDistance = distance;
    });

    // Most answers lie close by, so the search starts small. It is flat, as the mesh has one storey.
    const Vec3 center = glm::clamp(point, _bounds.min, _bounds.max);
    const float widest = std::min(radius, glm::length(_bounds.Size()));
    // Only what lies within reach is sure to be in the box. A hit at 1.3 in a corner of the first
    // box does not end the search, as one at 1.1 may lie just outside; the next box, of 3, settles
    // it.
    for (float reach = 1;; reach *= 3)
    {
        const Vec3 extents(std::min(reach, widest), _bounds.Size().y, std::min(reach, widest));
        query.queryPolygons(&center.x, &extents.x, &filter, &visitor);
        if (bestDistance <= reach || reach >= widest)
            break;
    }
    best.point = OnFloor(best.point);
    return best;
}

Route WalkMesh::FindRoute(const Place& from, Vec3 destination)
{
    constexpr float Anywhere = std::numeric_limits<float>::max();
    Route route;
    const Place to = from ? Nearest(destination, Anywhere, IslandOf(from.polygon)) : Place{};
    if (!to)
        return route;

    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, route.polygons.data(), &route.count,
                   Route::MaxPolygons);
    if (route.count == 0)
        return route;

    // A route cut off at MaxPolygons or by the node limit stops before `to`, so the end is taken
    // from the last polygon it holds.
    query.closestPointOnPolyBoundary(route.polygons[route.count - 1], &to.point.x, &route.end.x);
    const float shortfall = glm::length(Flat(destination - route.end));
    // Say the route ends 3 m short: any mesh within 2.5 m of the destination is ground that the
    // start cannot get to, so the status is Partial. A destination inside a cupboard, 0.8 m from
    // the nearest mesh, finds none within 0.3 m and counts as Complete.
    const bool isWalledIn = shortfall > WalledInMargin && Nearest(destination, shortfall - WalledInMargin);
    route.status = isWalledIn ? PathStatus::Partial : PathStatus::Complete;
    return route;
}

void WalkMesh::FindCorners(const Place& from, const Route& route, std::vector<Vec3>& corners)
{
    std::array<Vec3, MaxCorners> points;
    std::array<dtPolyRef, MaxCorners> polygons;
    int count = 0;
    query.findStraightPath(&from.point.x, &route.end.x, route.polygons.data(), route.count, &points[0].x, nullptr,
                           polygons.data(), &count, MaxCorners);

    // The search leaves needless bends at the corners of tiles: skip those that can be seen past.
    Place last = from;
    corners.push_back(from.point);
    for (int i = 1; i + 1 < count; ++i)
    {
        const Vec3 onward = Flat(points[i + 1] - last.point);
        const float distance = glm::length(onward) - CornerSlack;
        if (FreeDistance(last, Normalized(onward), distance) >= distance)
            continue;
        corners.push_back(OnFloor(points[i]));
        // Steps 2 cm past the corner and looks up the polygon there, which the next raycast has to
        // start from.
        last = Nearest(MoveTowards(points[i], points[i + 1], CornerSlack), 1);
    }
    corners.push_back(OnFloor(route.end));
}

Vec3 WalkMesh::OnFloor(Vec3 point) const
{
    const glm::ivec2 tile = glm::clamp(TileAt(point), glm::ivec2(0), _tileCount - 1);
    const Ray down{{point.x, _bounds.max.y, point.z}, Axis::Down};
    std::optional<float> highest;
    for (const Shape& floor : _tiles[tile.y * _tileCount.x + tile.x].source.floors)
        if (const auto hit = floor.Cast(down))
            highest = std::max(hit->point.y, highest.value_or(hit->point.y));
    return {point.x, highest.value_or(point.y), point.z};
}

float WalkMesh::FreeDistance(const Place& from, Vec3 direction, float limit)
{
    const Vec3 to = from.point + direction * limit;
    dtRaycastHit hit{};
    query.raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit);
    // t is the share of the way walked, and huge when nothing blocks it. With a limit of 5, a t of
    // 0.4 gives 2 and a clear line gives 5.
    return std::min(hit.t, 1.0f) * limit;
}

}

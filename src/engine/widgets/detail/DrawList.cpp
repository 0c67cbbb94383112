/*
 * Turns boxes and runs of glyphs into vertices and indexed triangles, grouped in batches that
 * share a brush and a picture source. Begin empties the list and chooses between screen and world;
 * pen, which it resets, applies to what is added afterwards. Add gets a batch from BatchFor,
 * builds convex polygons with Place and passes them to Emit, which clips them and appends their
 * triangles. On screen the order of drawing settles overlaps, so batches remember the rectangles
 * they cover.
 */
#include "engine/widgets/detail/DrawList.h"

#include "engine/widgets/detail/GlyphAtlas.h"
#include "engine/widgets/detail/PictureSheets.h"

namespace engine::detail
{

namespace
{

/// Things of one world canvas lie in one plane; each is drawn this share of the way nearer to the eye than the last.
constexpr float LayerPull = 3e-4f;
// Wider than the depth of boxes in practical use, so the shader's rim test leaves their middle
// filled.
constexpr float NoRim = 1e5f;

Vec4 Premultiplied(Color color, const DrawList::Pen& pen)
{
    const Vec3 rgb = glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f);
    // At full pen.grey white becomes (0.96, 0.98, 1) and black (0.3, 0.32, 0.34), so some contrast
    // remains.
    const Vec3 grey = Vec3(0.3f, 0.32f, 0.34f) + glm::dot(rgb, Vec3(0.2f, 0.4f, 0.06f));
    return Vec4(Lerp(rgb, grey, pen.grey), 1) * Clamp01(color.a * pen.alpha);
}

std::array<Vec2, 4> Corners(const Rect& rect)
{
    // The corners go round the rectangle, as Keep and Emit take neighbouring vertices for edges.
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

}

/// A convex piece of a box or glyph.
struct DrawList::Polygon
{
    std::array<PaintVertex, 12> vertices;
    size_t count = 0;

    /// Keeps the part where `excess` is not above 0.
    template <class Excess>
    void Keep(Excess excess)
    {
        if (std::none_of(vertices.begin(), vertices.begin() + count, [&](auto& vertex) { return excess(vertex) > 0; }))
            return;

        const Polygon whole = *this;
        count = 0;
        // One step may add two vertices, so the loop goes on only while two places are free.
        for (size_t i = 0; i < whole.count && count + 1 < vertices.size(); ++i)
        {
            const PaintVertex &a = whole.vertices[i], &b = whole.vertices[(i + 1) % whole.count];
            if (excess(a) <= 0)
                vertices[count++] = a;
            if ((excess(a) <= 0) == (excess(b) <= 0))
                continue;
            // The ends lie on different sides, so the divisor is not 0. Excesses of 1 and -3 put
            // the new corner a quarter of the way from a to b.
            const float t = excess(a) / (excess(a) - excess(b));
            vertices[count++] = {
                Lerp(a.position, b.position, t), Lerp(a.local, b.local, t), Lerp(a.uv, b.uv, t), a.shape, a.softness,
                Lerp(a.color, b.color, t)};
        }
    }
};

void DrawList::Begin(std::optional<Vec3> eye)
{
    pen = {};
    _eye = eye;
    _vertices.clear();
    // The batches stay allocated so that their vectors can be filled again; _batchCount tells how
    // many are in use.
    for (Batch& batch : _batches)
    {
        batch.texture = nullptr;
        batch.indices.clear();
        batch.covered.clear();
    }
    _batchCount = 0;
}

void DrawList::Add(const Box& box)
{
    const Vec2 half = box.rect.Size() * 0.5f, center = box.rect.Center();
    if (std::min(half.x, half.y) <= 0 || std::max(box.top.a, box.bottom.a) * pen.alpha <= 0)
        return;

    // The margin holds the outer half of the soft edge.
    const float margin = box.softness * 0.5f + (_eye ? 0.0f : 0.75f);
    const Vec2 outer = half + margin;
    const Rect whole{center - outer, center + outer};
    const PictureSheets::Cell cell = box.texture ? _sheets.Find(box.texture) : PictureSheets::Cell{};
    // A picture that has a cell is passed without its texture, so that pictures of one sheet can
    // share a batch.
    Batch* batch = BatchFor(whole, box.texture ? Brush::Picture : Brush::Shape, cell.sheet < 0 ? box.texture : nullptr,
                            cell.sheet);
    if (!batch)
        return;

    const Vec4 shape(half, std::min({box.radius, half.x, half.y}), box.rim > 0 ? box.rim : NoRim);
    const Vec4 top = Premultiplied(box.top, pen), bottom = Premultiplied(box.bottom, pen);
    // Every piece carries positions from the middle of the whole box, so the shader shades the
    // pieces as one shape.
    const auto addPiece = [&](const Rect& piece) {
        Polygon polygon;
        for (const Vec2& local : Corners(piece))
        {
            const Vec2 share = local / half * 0.5f + 0.5f;
            const Vec2 uv = cell.uv.min + cell.uv.Size() * Vec2(share.x, 1 - share.y);
            polygon.vertices[polygon.count++] = {Place(center + local),     local, uv, shape, box.softness,
                                                 Lerp(bottom, top, share.y)};
        }
        for (const Cut& cut : box.cuts)
            polygon.Keep([&](const PaintVertex& vertex) { return glm::dot(vertex.local, cut.normal) - cut.distance; });
        Emit(polygon, *batch);
    };

    // A large rim or shadow is painted as a frame, which spares the pixels in its middle.
    const float depth = box.rim > 0 ? box.rim + margin : box.visibleDepth;
    // A rounded corner comes in by about 0.29 of its radius along both axes; 0.3 keeps the hole
    // clear of it. On screen, half size (100, 80), rim 4, radius 10 and no softness give 100 -
    // (4.75 + 3) = 92.25 and 72.25.
    const Vec2 inner = half - (depth + shape.z * 0.3f);
    if (depth <= 0 || std::min(inner.x, inner.y) < 32)
        return addPiece({-outer, outer});
    // The bands below and above take the full width and the sides fit between them, so no
    // translucent pixel is painted twice.
    addPiece({-outer, {outer.x, -inner.y}});
    addPiece({{-outer.x, inner.y}, outer});
    addPiece({{-outer.x, -inner.y}, {-inner.x, inner.y}});
    addPiece({{inner.x, -inner.y}, {outer.x, inner.y}});
}

void DrawList::Add(std::span<const GlyphQuad> glyphs, Color color, float growth)
{
    if (glyphs.empty() || color.a * pen.alpha <= 0)
        return;

    Rect bounds = glyphs[0].rect;
    for (const GlyphQuad& glyph : glyphs)
        bounds = bounds.Including(glyph.rect);
    Batch* batch = BatchFor(bounds, Brush::Glyph);
    if (!batch)
        return;

    // The field changes by 1 over twice the reach. A growth of 0.05 em is 3.2 pixels of the sheet,
    // which lowers the edge from 0.5 to 0.3.
    const Vec4 edge(0.5f - growth * GlyphAtlas::PixelsPerEm / (2 * GlyphAtlas::Reach));
    Polygon polygon;
    for (const GlyphQuad& glyph : glyphs)
    {
        const Vec4 ink = Premultiplied(glyph.color && growth == 0 ? glyph.color->WithAlpha(color.a) : color, pen);
        const auto corners = Corners(glyph.rect), texels = Corners(glyph.texels);
        // Filled afresh for each glyph, since clipping in Emit may have changed the vertices and
        // their count.
        for (polygon.count = 0; polygon.count < 4; ++polygon.count)
            polygon.vertices[polygon.count] = {Place(corners[polygon.count]), {}, texels[polygon.count], edge, 0, ink};
        Emit(polygon, *batch);
    }
}

Vec3 DrawList::Place(Vec2 point) const
{
    const Vec3 placed(pen.matrix[0] * point.x + pen.matrix[1] * point.y + pen.matrix[3]);
    // Moving a point along the line to the eye changes its depth but not where it is seen. Layer
    // 10 moves by 0.003 of the way, and layers from 60 on by 0.018.
    return _eye ? Lerp(placed, *_eye, LayerPull * float(std::min(pen.layer, 60))) : Vec3(placed.x, placed.y, 0);
}

DrawList::Batch* DrawList::BatchFor(Rect rect, Brush brush, const TexturePtr& texture, int sheet)
{
    rect = rect.Transformed(pen.matrix);
    if (pen.clip && !pen.clip->Overlaps(rect))
        return nullptr;
    if (pen.clip)
        rect = rect.Within(*pen.clip);

    // The thing may join any batch that comes after everything it covers.
    Batch* chosen = nullptr;
    for (size_t i = _batchCount; i-- > 0;)
    {
        Batch& batch = _batches[i];
        // Compared before the overlap test, because a batch draws its triangles in order and may
        // hold both the thing and what it covers. After a shape batch and a glyph batch, a new
        // shape joins the first unless it overlaps those glyphs; then it opens a third.
        if (batch.brush == brush && batch.texture == texture && batch.sheet == sheet)
            chosen = &batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(rect); }))
            break;
    }
    if (!chosen)
    {
        if (_batchCount == _batches.size())
            _batches.emplace_back();
        chosen = &_batches[_batchCount++];
        chosen->brush = brush;
        chosen->texture = texture;
        chosen->sheet = sheet;
    }
    // In the world the rectangles stay empty, so a thing joins the first batch of its kind.
    if (!_eye)
        chosen->covered.push_back(rect);
    // The pointer holds until the next call, which may grow _batches and move them.
    return chosen;
}

void DrawList::Emit(Polygon& polygon, Batch& batch)
{
    for (int axis = 0; pen.clip && axis < 2; ++axis)
    {
        polygon.Keep([&](const PaintVertex& vertex) { return pen.clip->min[axis] - vertex.position[axis]; });
        polygon.Keep([&](const PaintVertex& vertex) { return vertex.position[axis] - pen.clip->max[axis]; });
    }

    const auto first = std::uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.vertices.begin(), polygon.vertices.begin() + polygon.count);
    // A fan from the first corner, right for convex polygons only: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (std::uint32_t i = 2; i < polygon.count; ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

}

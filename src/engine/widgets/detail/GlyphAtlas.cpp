/*
 * Keeps distance fields of glyphs on one sheet in memory, made when Find first meets a glyph.
 * Reserve places them left to right on shelves as high as their tallest field, and starts the
 * whole sheet again when it is full. The range of changed rows grows with each new field until
 * TakeChangedRows hands it over and empties it.
 */
#include "engine/widgets/detail/GlyphAtlas.h"

#include "engine/core/RunLocal.h"
#include "engine/render/detail/DrawTally.h"
#include "engine/widgets/detail/DistanceField.h"

#include <utility>

namespace engine::detail
{

GlyphAtlas& GlyphAtlas::Instance()
{
    static RunLocal<GlyphAtlas> atlas;
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph)
{
    const int key = KeyOf(glyph);
    if (const auto found = _entries.find(key); found != _entries.end())
        return found->second;

    ++gl::Stats().glyphsRasterized;
    // Rasterized at 128 pixels per em, because ToDistanceField halves the size.
    const GlyphBitmap field = ToDistanceField(Typeface::Of(glyph.face).Rasterize(glyph.id, 2 * PixelsPerEm), Reach);
    // This may clear _entries, so the new entry is stored only afterwards.
    const glm::ivec2 at = Reserve(field.width, field.height);
    for (int y = 0; y < field.height; ++y)
        std::copy_n(&field.coverage[y * field.width], field.width, &_pixels[(at.y + y) * Side + at.x]);
    _changedRows = {std::min(_changedRows.first, at.y), std::max(_changedRows.second, at.y + field.height)};

    const Vec2 corner(field.left, field.top - field.height), size(field.width, field.height);
    // Rows run downwards but ems upwards, so the box's lower corner gets the row past the last.
    return _entries[key] = {{corner / float(PixelsPerEm), (corner + size) / float(PixelsPerEm)},
                            {Vec2(at.x, at.y + field.height), Vec2(at.x + field.width, at.y)}};
}

std::pair<int, int> GlyphAtlas::TakeChangedRows()
{
    return std::exchange(_changedRows, {Side, 0});
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height)
{
    if (_next.x + width > Side)
        _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (_next.y + height > Side)
    {
        std::ranges::fill(_pixels, 0);
        _entries.clear();
        _next = {0, 0};
        MarkAllChanged();
        ++_generation;
    }
    _shelfHeight = std::max(_shelfHeight, height);
    return std::exchange(_next, {_next.x + width, _next.y});
}

}

#pragma once

#include "engine/core/Geometry.h"
#include "engine/widgets/detail/Typeface.h"

#include <unordered_map>

namespace engine::detail
{

/// The distance fields of the glyphs drawn so far, on one sheet.
class GlyphAtlas
{
public:
    static constexpr int Side = 2048;
    static constexpr int PixelsPerEm = 64;
    /// How far from the outline distances are recorded, in pixels of the sheet.
    static constexpr int Reach = 8;

    struct Entry
    {
        /// In ems from the pen.
        Rect box;
        /// The pixels of the sheet at the box's two corners.
        Rect texels;
    };

    static GlyphAtlas& Instance();

    /// Rasterizes the glyph when it is not on the sheet yet.
    const Entry& Find(const Glyph& glyph);
    bool Has(const Glyph& glyph) const { return _entries.contains(KeyOf(glyph)); }
    /// Changes when the sheet ran full and started again, which voids every entry.
    int Generation() const { return _generation; }

    const std::uint8_t* Row(int y) const { return &_pixels[y * Side]; }
    /// The first row written since the last call and the one after the last.
    std::pair<int, int> TakeChangedRows();
    void MarkAllChanged() { _changedRows = {0, Side}; }

private:
    static int KeyOf(const Glyph& glyph) { return int(glyph.face) << 16 | glyph.id; }
    glm::ivec2 Reserve(int width, int height);

    std::vector<std::uint8_t> _pixels = std::vector<std::uint8_t>(Side * Side);
    std::unordered_map<int, Entry> _entries;
    glm::ivec2 _next;
    int _shelfHeight = 0;
    int _generation = 0;
    std::pair<int, int> _changedRows{0, Side};
};

}

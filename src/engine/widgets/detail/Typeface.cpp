/*
 * Opens a font file twice from the same bytes: HarfBuzz turns characters into glyph ids and
 * advances, and FreeType draws those ids as pixels. Typefaces are made when Of is first asked for
 * them. If loading fails, HarfBuzz's empty font and the null outlines remain; Shape then gives id
 * 0 throughout, which Rasterize answers with a box.
 */
#include "engine/widgets/detail/Typeface.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace engine::detail
{

namespace
{

constexpr float BoxAdvance = 0.6f;

RunLocal<std::array<std::unique_ptr<Typeface>, 4>> typefaces;

/// What stands for a character that no font has.
GlyphBitmap Box(int pixelsPerEm)
{
    // At 48 pixels per em the stroke is 4 and the box 21 by 33. It ends 25 pixels from the pen,
    // within the 28.8 that BoxAdvance reserves.
    const int stroke = pixelsPerEm / 12;
    GlyphBitmap box{.width = pixelsPerEm * 9 / 20, .height = pixelsPerEm * 7 / 10, .left = stroke};
    box.top = box.height;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            box.coverage.push_back(std::min({x, y, box.width - 1 - x, box.height - 1 - y}) < stroke ? 255 : 0);
    return box;
}

}

struct Typeface::Libraries
{
    // Both libraries read these bytes in place, so they must stay unchanged for as long as the
    // font is in use.
    std::string file;
    FT_Library freeType = nullptr;
    FT_Face outlines = nullptr;
    // The empty font instead of null lets Has and Shape run without a check after a failed load.
    hb_font_t* font = hb_font_get_empty();
    hb_buffer_t* buffer = hb_buffer_create();
    float unitsPerEm = 1;

    ~Libraries()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        // This also frees the outlines, which therefore have no call of their own.
        FT_Done_FreeType(freeType);
    }
};

Typeface& Typeface::Of(Face face)
{
    // In the order of Face, whose value is the index here and in the typefaces.
    constexpr const char* files[] = {"Manrope-SemiBold.ttf", "Manrope-ExtraBold.ttf", "MaterialIcons-Regular.ttf",
                                     "NotoSansArabic-Bold.ttf"};
    auto& typeface = (*typefaces)[size_t(face)];
    if (!typeface)
        typeface = std::make_unique<Typeface>(files[size_t(face)]);
    return *typeface;
}

Typeface::Typeface(std::string_view fileName) : _libraries(std::make_unique<Libraries>())
{
    Libraries& own = *_libraries;
    const auto path = Files::ProgramFolder() / "fonts" / fileName;
    // An unreadable file becomes an empty one, which FreeType refuses below.
    own.file = Files::Read(path).value_or("");
    if (FT_Init_FreeType(&own.freeType) ||
        FT_New_Memory_Face(own.freeType, reinterpret_cast<const FT_Byte*>(own.file.data()), FT_Long(own.file.size()), 0,
                           &own.outlines))
    {
        Log::Error("Cannot load the font {}", path.string());
        return;
    }

    hb_blob_t* blob =
        hb_blob_create(own.file.data(), unsigned(own.file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    own.font = hb_font_create(face);
    own.unitsPerEm = float(hb_face_get_upem(face));
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so only the
    // local claims are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because the unique_ptr can delete Libraries only where that type is complete.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const
{
    hb_codepoint_t id = 0;
    return hb_font_get_nominal_glyph(_libraries->font, character, &id);
}

void Typeface::Shape(std::u32string_view text, Glyph pattern, std::vector<Glyph>& glyphs)
{
    hb_buffer_t* buffer = _libraries->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    // Naming the script keeps HarfBuzz from joining and reordering Arabic a second time.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);

    // Icons are ligatures of their names; in text, ligatures would turn "->" or "(c)" into symbols.
    const unsigned ligatures = pattern.face == Face::Icons;
    const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), ligatures, 0, HB_FEATURE_GLOBAL_END},
                                     {HB_TAG('c', 'a', 'l', 't'), ligatures, 0, HB_FEATURE_GLOBAL_END}};
    hb_shape(_libraries->font, buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i)
    {
        Glyph& glyph = glyphs.emplace_back(pattern);
        // After shaping, codepoint holds a glyph index and no longer a character.
        glyph.id = _libraries->outlines ? std::uint16_t(infos[i].codepoint) : 0;
        // The cluster is the index in `text` of the first character that the glyph stands for; a
        // ligature covers several.
        glyph.isSpace = text[infos[i].cluster] == ' ';
        // HarfBuzz scales to font units by default, so an advance of 500 at 1000 units per em is
        // 0.5. Id 0 means a missing glyph and takes the width of the box.
        glyph.advance = glyph.id == 0 ? BoxAdvance : float(positions[i].x_advance) / _libraries->unitsPerEm;
    }
}

GlyphBitmap Typeface::Rasterize(std::uint16_t id, int pixelsPerEm)
{
    FT_Face outlines = _libraries->outlines;
    // Testing for id 0 first keeps null outlines away from FreeType, as Shape gives no other id
    // without them.
    if (id == 0 || FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm) ||
        FT_Load_Glyph(outlines, id, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
        return Box(pixelsPerEm);

    const FT_Bitmap& source = outlines->glyph->bitmap;
    GlyphBitmap bitmap{
        int(source.width), int(source.rows), outlines->glyph->bitmap_left, outlines->glyph->bitmap_top, {}};
    for (int y = 0; y < bitmap.height; ++y)
    {
        // Rows may be padded, so they are found by pitch and copied by width, one byte per pixel.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}

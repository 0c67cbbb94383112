#pragma once

#include "engine/widgets/detail/Typeface.h"

namespace engine::detail
{

/// The glyph at half its size with a margin of `reach` pixels, each pixel holding its distance to the outline:
/// 128 on it, 0 at `reach` outside, 255 at `reach` inside.
GlyphBitmap ToDistanceField(const GlyphBitmap& glyph, int reach);

}

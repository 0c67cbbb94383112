/*
 * Draws text in a widget's rectangle in three stages that share one Cache: Shaped() turns the text
 * into glyphs, Fitted() finds the size at which they fit the widget, and PlaceGlyphs makes the
 * quads that Paint hands on. Fitted() calls Shaped(), and Paint calls Fitted() before placing. A
 * new text or style drops all of it, while a new widget size only needs another fit. Shaped widths
 * are in ems, so they hold for every size that is tried.
 */
#include "engine/widgets/text/Label.h"

#include "engine/widgets/detail/DrawList.h"
#include "engine/widgets/detail/GlyphAtlas.h"
#include "engine/widgets/detail/ShapedText.h"

namespace engine
{

using detail::GlyphAtlas;
using detail::ShapedText;

namespace
{

/// In ems, like the three below.
constexpr float CapitalHeight = 0.72f;
constexpr float OutlineWidth = 0.085f;
/// Makes the icons as heavy as the bold text beside them.
constexpr float IconWeight = 0.012f;
/// The spacing above the first line and below the last, which may stick out.
constexpr float Leading = 0.2f;
constexpr float Unlimited = 1e6f;

/// Where a line starts in the room that it leaves, from 0 at the left to 1 at the right. A wrapped right-to-left
/// paragraph starts on the right.
float AlignShare(const ShapedText::Line& line, const TextStyle& style)
{
    return line.rightToLeft && style.wrap ? 1 - Share(style.align) : Share(style.align);
}

}

/// Each stage is redone only when what it depends on has changed.
struct Label::Cache
{
    ShapedText text;
    bool isShaped = false;

    std::optional<Vec2> fittedTo;
    float size = 0;

    std::vector<detail::GlyphQuad> quads;
    std::optional<Rect> placedIn;
    int atlasGeneration = 0;
    /// The sheet's generation on which every glyph of the text was last found there.
    std::optional<int> readyOn;
};

Label::Label(std::string text, const TextStyle& style)
    : _text(std::move(text)), _style(style), _cache(std::make_unique<Cache>())
{
    color = style.color;
}

// Defined here, where Cache is complete, because the unique_ptr has to delete it.
Label::~Label() = default;

void Label::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    Invalidate();
}

void Label::SetStyle(const TextStyle& style)
{
    _style = style;
    color = style.color;
    Invalidate();
}

float Label::FittedSize()
{
    return Fitted().size;
}

int Label::LineCount()
{
    Cache& cache = Fitted();
    return int(cache.text.Break(_style.wrap ? cache.fittedTo->x / cache.size : Unlimited).size());
}

bool Label::Overflows()
{
    return !FitsAt(FittedSize(), widget->Size());
}

// In a room of 200, a left-aligned text 80 wide starts at -100 from the middle. After bytes that
// measure 30, the caret stands at -100 + 30 = -70, or at -100 + 80 - 30 = -50 if the line runs
// from the right.
float Label::CaretOffset(size_t bytes)
{
    Cache& cache = Fitted();
    ShapedText before;
    before.Shape(std::string_view(_text).substr(0, bytes), _style.font, false);
    const float width = cache.text.Width() * cache.size, passed = before.Width() * cache.size;
    const float left = (cache.fittedTo->x - width) * Share(_style.align) - cache.fittedTo->x * 0.5f;
    return left + (cache.text.Break(Unlimited)[0].rightToLeft ? width - passed : passed);
}

float Label::ContentWidth()
{
    return Shaped().text.Width() * _style.size;
}

// Measured at the full size, as shrinking comes only once the widget has its rectangle.
float Label::ContentHeight(float width)
{
    const size_t lines = Shaped().text.Break(_style.wrap ? width / _style.size : Unlimited).size();
    return float(lines) * LineHeight() * _style.size;
}

void Label::Paint(detail::DrawList& list, const Rect& rect)
{
    Cache& cache = Fitted();
    if (cache.placedIn != rect || cache.atlasGeneration != GlyphAtlas::Instance().Generation())
        PlaceGlyphs(rect);

    ++list.pen.layer;
    list.Add(cache.quads, _style.outline.WithAlpha(_style.outline.a * color.a), OutlineWidth);
    list.Add(cache.quads, color, _style.font == Font::Icons ? IconWeight : 0);
}

bool Label::PrepareGlyphs(int& allowance)
{
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    if (_cache->isShaped && _cache->readyOn == atlas.Generation())
        return true;
    for (const detail::Glyph& glyph : Shaped().text.Glyphs())
    {
        // Checked before the allowance, so a label whose glyphs are all there is ready even when
        // none is left. An unfinished label skips what it has already placed when it is called
        // again.
        if (glyph.isSpace || atlas.Has(glyph))
            continue;
        if (allowance <= 0)
            return false;
        --allowance;
        atlas.Find(glyph);
    }
    _cache->readyOn = atlas.Generation();
    return true;
}

void Label::Invalidate()
{
    _cache->isShaped = false;
    _cache->readyOn.reset();
    // Also makes Fitted() forget where the quads were placed; otherwise an unchanged rectangle
    // would go on showing the old text.
    _cache->fittedTo.reset();
    widget->InvalidateLayout();
}

Label::Cache& Label::Shaped()
{
    if (!_cache->isShaped)
        _cache->text.Shape(_text, _style.font, _style.richText);
    _cache->isShaped = true;
    return *_cache;
}

Label::Cache& Label::Fitted()
{
    const Vec2 room = widget->Size();
    Cache& cache = Shaped();
    if (cache.fittedTo == room)
        return cache;

    cache.fittedTo = room;
    cache.placedIn.reset();
    // Goes down by 4% at a time: 24, 23.04, 22.12 and so on, to 9.6 at a minScale of 0.4. The
    // smallest size is taken without a test, which is why Overflows() asks again. The 0.01 keeps a
    // minScale of 0 from bringing the size, a divisor elsewhere, down to 0.
    const float smallest = _style.size * std::max(_style.minScale, 0.01f);
    for (cache.size = _style.size; cache.size > smallest && !FitsAt(cache.size, room);)
        cache.size = std::max(cache.size * 0.96f, smallest);
    return cache;
}

float Label::LineHeight() const
{
    return _style.font == Font::Icons ? 1 : ShapedText::LineHeight;
}

bool Label::FitsAt(float size, Vec2 room)
{
    ShapedText& text = Shaped().text;
    // The small addition absorbs rounding, so that a rectangle made to measure is not found too
    // narrow.
    const Vec2 ems = room / size + 1e-3f;
    const float lines = float(text.Break(_style.wrap ? room.x / size : Unlimited).size());
    const float height = lines * LineHeight() - (_style.font == Font::Icons ? 0 : Leading);
    return height <= ems.y && (_style.wrap ? text.LongestWord() : text.Width()) <= ems.x;
}

Rect Label::InkedScreenRect()
{
    const Rect rect = widget->ScreenRect();
    Cache& cache = Fitted();
    const float room = widget->Size().x, size = cache.size;
    if (room <= 0)
        return rect;
    // Kept as shares of the room, which hold at any screen scale: a centred line of 100 in a room
    // of 200 spans 0.25 to 0.75, so on a screen rectangle from 400 to 800 it takes 500 to 700.
    float left = 1, right = 0;
    for (const ShapedText::Line& line : cache.text.Break(_style.wrap ? cache.fittedTo->x / size : Unlimited))
    {
        const float width = line.width * size, start = (room - width) * AlignShare(line, _style);
        left = std::min(left, start / room);
        right = std::max(right, (start + width) / room);
    }
    left = std::clamp(left, 0.0f, 1.0f);
    right = std::clamp(right, left, 1.0f);
    return {{glm::mix(rect.min.x, rect.max.x, left), rect.min.y},
            {glm::mix(rect.min.x, rect.max.x, right), rect.max.y}};
}

void Label::PlaceGlyphs(const Rect& rect)
{
    Cache& cache = *_cache;
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    cache.placedIn = rect;
    // Noted before the glyphs are looked up: should the sheet's generation move on meanwhile, the
    // next Paint sees the difference and places them again.
    cache.atlasGeneration = atlas.Generation();
    cache.quads.clear();

    const float size = cache.size, step = LineHeight() * size;
    const Vec2 room = rect.Size();
    const auto& lines = cache.text.Break(_style.wrap ? cache.fittedTo->x / size : Unlimited);
    const float top = rect.max.y - (room.y - float(lines.size()) * step) * Share(_style.verticalAlign);
    // Puts the baseline where capitals stand in the middle of their line. At a size of 100 and a
    // step of, say, 120, it lies (120 + 72) / 2 = 96 below the top, which leaves 24 clear above
    // and below. An icon fills its line, so its baseline is the bottom.
    Vec2 pen(0, top - (step + (_style.font == Font::Icons ? 1 : CapitalHeight) * size) * 0.5f);
    for (const ShapedText::Line& line : lines)
    {
        pen.x = rect.min.x + (room.x - line.width * size) * AlignShare(line, _style);
        for (const detail::Glyph& glyph : line.glyphs)
        {
            if (!glyph.isSpace)
            {
                const GlyphAtlas::Entry& entry = atlas.Find(glyph);
                cache.quads.push_back(
                    {{pen + entry.box.min * size, pen + entry.box.max * size}, entry.texels, glyph.color});
            }
            pen.x += glyph.advance * size;
        }
        pen.y -= step;
    }
}

}

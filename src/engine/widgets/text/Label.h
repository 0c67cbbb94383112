#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/TextStyle.h"

namespace engine
{

/// UTF-8 text in a widget's rectangle, sharp at any scale. What does not fit shrinks.
class Label final : public Graphic
{
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    const std::string& Text() const { return _text; }
    /// Costs nothing when the text is the same as before.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    /// Sets `color` too.
    void SetStyle(const TextStyle& style);

    /// The size at which it is drawn, after shrinking.
    float FittedSize();
    int LineCount();
    /// Whether it sticks out of its rectangle even at its smallest.
    bool Overflows();
    /// The part of its screen rectangle that its letters take, from the first line's start to the longest's end.
    Rect InkedScreenRect();
    /// Where a caret stands after that many bytes of a one-line text, from the middle of the rectangle.
    float CaretOffset(size_t bytes);

    /// Shapes the text and puts its missing glyphs on the sheet, each taking one from `allowance` while that lasts.
    /// True once all are there, so that painting it costs no more than placing them.
    bool PrepareGlyphs(int& allowance);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(detail::DrawList& list, const Rect& rect) override;

private:
    struct Cache;

    void Invalidate();
    Cache& Shaped();
    Cache& Fitted();
    float LineHeight() const;
    bool FitsAt(float size, Vec2 room);
    void PlaceGlyphs(const Rect& rect);

    std::string _text;
    TextStyle _style;
    std::unique_ptr<Cache> _cache;
};

}

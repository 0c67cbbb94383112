#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Graphic.h"

namespace engine
{

struct ImageStyle
{
    /// A radius that makes a pill or a circle of any size.
    static constexpr float Round = 1e4f;

    float radius = 0;
    /// The colour at the bottom, for a gradient.
    std::optional<Color> bottom;
    /// How much lighter the top is, in 0..1.
    float shine = 0;
    /// The height of a darker edge at the bottom, into which a pressed control sinks.
    float lip = 0;
    float border = 0;
    Color borderColor = Colors::White;
    /// How far a soft shadow reaches.
    float shadow = 0;
};

enum class Fill
{
    LeftToRight,
    BottomToTop,
    /// Clockwise from the top.
    Radial
};

/// A rounded rectangle in a colour, or a picture tinted by it.
class Image final : public Graphic
{
public:
    explicit Image(Color tint = Colors::White, ImageStyle style = {}) : style(style) { color = tint; }
    /// A picture; while `texture` is empty it shows nothing.
    explicit Image(TexturePtr picture) : texture(std::move(picture)), _isPicture(true) {}

    ImageStyle style;
    TexturePtr texture;
    /// Off: the picture is stretched over the rectangle.
    bool keepAspect = true;
    Fill fill = Fill::LeftToRight;

    /// How much of it is shown, kept in 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    /// How far its face and children lie below their place while its control is pressed.
    float Sink() const;
    void Paint(detail::DrawList& list, const Rect& rect) override;

private:
    float _fillAmount = 1;
    bool _isPicture = false;
};

}

/*
 * Draws the look that the start, loading and ad screens have in common: the logo, the backdrop
 * with its awning, and a row of hopping products. Measures of the logo and the parade derive from
 * the size passed in, so one helper serves screens of different scale.
 */
#include "scenes/bootstrap/Branding.h"

namespace
{

/// Lifts its node now and then, in real time, so that it also moves while the game stands still.
class Hop : public Behaviour
{
public:
    explicit Hop(float delay) : _delay(delay) {}

private:
    void OnUpdate() override
    {
        constexpr float Height = 22, Speed = 4;
        // Cutting off the negative half of the sine makes the node rest for half of each cycle,
        // which lasts 2π / 4, about 1.57 seconds. Squaring softens the start and the landing: at a
        // lift of 0.5 the node is 22 × 0.25 = 5.5 units up, at 1 the full 22.
        const float lift = std::max(0.0f, float(std::sin((Time::RealNow() - _delay) * Speed)));
        Widget::Of(*node).SetAnchoredPosition({0, Height * lift * lift});
    }

    float _delay;
};

}

kit::Box Logo(kit::Slot slot, float size, Color nameColor)
{
    const auto row = kit::Row(slot, {.gap = size / 5, .align = Align::Center}).Named("Logo");
    const auto emblem =
        kit::Shape(row, Palette::Tomato, {.radius = size * 0.3f, .shine = 0.2f, .lip = size / 14}).Size(size, size);
    kit::Icon(emblem, "storefront", size * 0.68f, Palette::White).At(Anchor::Center, {0, size / 28});
    kit::Text(row, "Velmora", TextStyles::Display.Sized(size * 0.82f).Colored(nameColor));
    return row;
}

void BrandBackdrop(kit::Slot slot)
{
    const auto backdrop = kit::Backdrop(slot, Palette::Teal);
    backdrop.image->style.bottom = Palette::Deep;

    // An awning along the top; the upper half of each stripe lies off the screen.
    constexpr int Stripes = 15;
    // An odd number of stripes puts orange at both ends, as indexes 0 and 14 are even.
    const auto awning = kit::Row(slot, {.gap = 0}).Named("Awning");
    awning.widget->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetSize({0, 190});
    for (int i = 0; i < Stripes; ++i)
        kit::Shape(awning, i % 2 ? Palette::Cream : Palette::Orange, {.radius = ImageStyle::Round, .lip = 6})
            .Grow()
            .Height(190);
}

kit::Box ProductParade(kit::Slot slot, float size)
{
    const auto row = kit::Row(slot, {.gap = size / 6, .align = Align::Center}).Named("Parade");
    float delay = 0;
    for (const char* product : {"apple", "milk", "croissant", "cheese", "watermelon"})
    {
        // The row lays out this fixed area, not the disc inside it, so Hop can move the disc
        // without disturbing the row.
        const auto place = kit::Area(row).Size(size, size);
        const auto disc = kit::Shape(place, Palette::Cream, {.radius = ImageStyle::Round, .shadow = 10})
                              .At(Anchor::Center)
                              .Size(size, size);
        kit::Picture(disc, fmt::format("pictures/products/{}.png", product), size * 0.8f).At(Anchor::Center);
        // The delay grows before it is used: 0.14 seconds for the apple, 0.28 for the milk, up to
        // 0.70 for the watermelon.
        disc.node->Add<Hop>(delay += 0.14f);
    }
    return row;
}

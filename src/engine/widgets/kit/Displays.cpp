/*
 * Builds the parts that show something: text, icons, chips, progress, particles and panels in the
 * world. Text and Icon are the pieces that the larger ones are put together from, and Capsule is
 * the common body of Pill, Chip and Badge. The parts refer to the graphics made here, so that
 * callers can change a text or a fill amount later. ReadableOn chooses the ink for coloured chips
 * and serves the buttons as well.
 */
#include "engine/widgets/kit/Displays.h"

namespace engine::kit
{

namespace
{

constexpr float Round = ImageStyle::Round;

ChipPart Capsule(Slot slot, std::string name, Color color, const ImageStyle& style, const Flow& flow, Vec2 minSize)
{
    auto part = slot.Make<ChipPart>(std::move(name));
    part.image = part.node->Add<Image>(color, style);
    part.node->Add<FlowLayout>(FlowLayout::Direction::Row, flow);
    // The width may grow with the content but the height is fixed, so a Round radius keeps the
    // ends half circles. With equal minimums, such as the 34 by 34 of Badge, a short text sits in
    // a full circle.
    part.widget->SetMinSize(minSize).SetHeight(minSize.y);
    return part;
}

}

TextPart Text(Slot slot, std::string text, const TextStyle& style)
{
    auto part = slot.Make<TextPart>("Text");
    part.label = part.node->Add<Label>(std::move(text), style);
    return part;
}

IconPart Icon(Slot slot, std::string_view icon, float size, Color color)
{
    auto part = slot.Make<IconPart>("Icon").Size(size, size);
    // A dot marks a path: "pictures/icons/coin.png" becomes an Image and ignores `color`, while
    // "shopping_cart" becomes a glyph of the icon font in that colour. A picture must therefore be
    // given with its file extension.
    if (icon.find('.') != icon.npos)
        part.graphic = part.node->Add<Image>(Texture::Load(icon));
    else
        part.graphic = part.node->Add<Label>(std::string(icon), TextStyle{size, Font::Icons, color, Align::Center});
    return part;
}

ImagePart Picture(Slot slot, std::string_view path, float size)
{
    auto part = slot.Make<ImagePart>("Picture").Size(size, size);
    part.image = part.node->Add<Image>(path.empty() ? nullptr : Texture::Load(path));
    return part;
}

ChipPart Pill(Slot slot, std::string_view icon, std::string text, Color iconColor)
{
    ChipPart part = Capsule(slot, "Pill", Palette::White, {.radius = Round, .shadow = 7},
                            {.padding = {60, 0, 20, 0}, .align = Align::Center}, {140, 52});
    // Either kind of icon is pinned to the left end, so the left padding of 60 has to clear it: a
    // picture spans -6 to 56, the disc 4 to 48. The picture is 62 high on a pill of 52 and sticks
    // out by 5 above and below.
    if (icon.find('.') != icon.npos)
        part.icon = Icon(part, icon, 62).At(Anchor::Left, {-6, 0}).graphic;
    else
    {
        const auto disc =
            Shape(part, iconColor, {.radius = Round, .shine = 0.2f}).At(Anchor::Left, {4, 0}).Size(44, 44);
        part.icon = Icon(disc, icon, 28, ReadableOn(iconColor)).graphic;
    }
    part.label = Text(part, std::move(text), TextStyles::Heading.Centered()).label;
    return part;
}

ChipPart Chip(Slot slot, std::string_view icon, std::string text, Color color)
{
    const float left = icon.empty() ? 14 : 9;
    ChipPart part = Capsule(slot, "Chip", color, {.radius = Round},
                            {.gap = 5, .padding = {left, 0, 14, 0}, .align = Align::Center}, {38, 38});
    if (!icon.empty())
        part.icon = Icon(part, icon, 26, ReadableOn(color)).graphic;
    part.label = Text(part, std::move(text), TextStyles::Heading.Sized(20).Colored(ReadableOn(color))).label;
    return part;
}

ChipPart Badge(Slot slot, std::string text, Color color)
{
    ChipPart part = Capsule(slot, "Badge", color, {.radius = Round, .border = 3},
                            {.padding = {10, 0}, .align = Align::Center}, {34, 34});
    part.label = Text(part, std::move(text), TextStyles::Heading.Sized(18).Colored(ReadableOn(color))).label;
    // A negative offset points outwards, so the badge overhangs the corner by 8.
    return part.At(Anchor::TopRight, {-8, -8});
}

BarPart ProgressBar(Slot slot, float amount, Color color)
{
    auto part = slot.Make<BarPart>("Bar");
    part.widget->SetMinSize({80, 0}).SetHeight(28);
    part.track = part.node->Add<Image>(Palette::Deep, ImageStyle{.radius = Round});
    // The track is the node's own image and the filler a child, inset by 3 so that a rim of the
    // track stays visible. The label is made last to lie over both.
    part.filler = Shape(part, color, {.radius = Round, .shine = 0.35f}).Named("Filler").Stretch(3).image;
    part.filler->SetFillAmount(amount);
    part.label = Text(part, {}, TextStyles::Hud.Sized(18).Outlined(Palette::Deep)).Stretch({8, 0}).label;
    return part;
}

BarPart ProgressRing(Slot slot, float amount, Color color, float size)
{
    // A ring is a clear circle with a thick border, about 10 wide at size 72. Track and filler
    // share this style and differ in tint alone, so they cover each other exactly.
    const auto ring = [&](Color tint) { return ImageStyle{.radius = Round, .border = size / 7, .borderColor = tint}; };
    auto part = slot.Make<BarPart>("Ring").Size(size, size);
    part.track = part.node->Add<Image>(Colors::Clear, ring(Palette::Ink.WithAlpha(0.3f)));
    part.filler = Shape(part, Colors::Clear, ring(color)).Named("Filler").Stretch().image;
    // Makes the amount an angle: 0.25 shows a quarter of the ring.
    part.filler->fill = Fill::Radial;
    part.filler->SetFillAmount(amount);
    part.label = Text(part, {}, TextStyles::Hud.Sized(size / 3)).Stretch(size / 6).label;
    return part;
}

ParticlesPart Particles(Slot slot, std::string_view picture, Ref<Widget> target)
{
    auto part = slot.Make<ParticlesPart>("Particles").Stretch();
    part.particles = part.node->Add<ParticleImage>(Texture::Load(picture));
    part.particles->target = target;
    return part;
}

CanvasPart WorldPanel(Node& anchor, Vec2 metres)
{
    constexpr float Height = 100, Clearance = 0.001f;
    auto part = Slot(anchor).Make<CanvasPart>("Panel").Size(Height * metres.x / metres.y, Height);
    // Scales 100 units to the wanted height: 1.5 by 0.5 metres gives 300 by 100 units at a scale
    // of 0.005. metres.y is a divisor and must be above zero. The small step along -z lifts the
    // panel off the surface, as two faces at the same depth would flicker.
    part.node->SetLayer(anchor.GetLayer()).SetLocalPosition({0, 0, -Clearance}).SetLocalScale(metres.y / Height);
    part.canvas = part.node->Add<Canvas>(Canvas::Space::World);
    return part;
}

TextPart WorldText(Node& anchor, Vec2 metres, std::string text, Color color)
{
    TextStyle style = TextStyles::Display.Sized(88).Colored(color).Wrapped();
    // Lets the text shrink from 88 to a tenth of that, 8.8, so a long one can still fit the panel.
    style.minScale = 0.1f;
    return Text(On(WorldPanel(anchor, metres)), std::move(text), style);
}

// Compares a weighted brightness with 0.7; the weights add up to 1, and green counts most. A
// yellow of (1, 1, 0) gives 0.89 and gets ink, an orange of (1, 0.6, 0.1) gives 0.3 + 0.354 +
// 0.011 = 0.665 and gets white. Alpha is ignored, so a translucent background is judged as if it
// were opaque.
Color ReadableOn(Color background)
{
    return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.7f ? Palette::Ink : Palette::White;
}

}

/*
 * Builds buttons on one base, Face, which makes the node with its image, its Button and a centred
 * row and hands back a ButtonPart. The builders then set the size and add icon and label as
 * children of that row. ReadableOn derives the ink from the face colour, so callers choose one
 * colour; only the caption of ActionButton keeps the Hud colours.
 */
#include "engine/widgets/kit/Buttons.h"

namespace engine::kit
{

namespace
{

constexpr float Lip = 6;
/// Between the rounded ends and what the button says; more would squeeze a price beside an icon.
constexpr float TextSide = 12;

ButtonPart Face(Slot slot, Color color, const ImageStyle& style, float sidePadding)
{
    auto part = slot.Make<ButtonPart>("Button");
    part.image = part.node->Add<Image>(color, style);
    part.button = part.node->Add<Button>();
    // On puts the row on the button's own node, so it lays out whatever is added to the part
    // later. The bottom padding equals the lip, which centres the content on the face above the
    // lip instead of on the whole height.
    Row(On(part), {.gap = 8, .padding = {sidePadding, 0, sidePadding, style.lip}, .align = Align::Center});
    return part;
}

}

ButtonPart TextButton(Slot slot, std::string text, std::string_view icon, Color color)
{
    ButtonPart part = Face(slot, color, {.radius = 20, .shine = 0.16f, .lip = Lip}, TextSide).Height(ThumbSize);
    part.widget->SetMinSize({120, 0});
    const Color ink = ReadableOn(color);
    if (!icon.empty())
        part.icon = Icon(part, icon, 34, ink).graphic;
    part.label = Text(part, std::move(text), TextStyles::Heading.Centered().Colored(ink)).label;
    return part;
}

ButtonPart PrimaryButton(Slot slot, std::string text, std::string_view icon)
{
    return TextButton(slot, std::move(text), icon, Palette::Accent);
}

ButtonPart SecondaryButton(Slot slot, std::string text, std::string_view icon)
{
    return TextButton(slot, std::move(text), icon, Palette::Teal);
}

ButtonPart DangerButton(Slot slot, std::string text, std::string_view icon)
{
    return TextButton(slot, std::move(text), icon, Palette::Tomato);
}

ButtonPart IconButton(Slot slot, std::string_view icon, Color color, float size)
{
    ButtonPart part = Face(slot, color, {.radius = size * 0.28f, .shine = 0.16f, .lip = size / 12}, 0).Size(size, size);
    part.icon = Icon(part, icon, size * 0.58f, ReadableOn(color)).graphic;
    // Extends the touch area by half of what the size lacks to ThumbSize: 10 units short gives a
    // reach of 5. The max keeps a larger button from getting a negative reach.
    part.widget->parts.target->reach = std::max(ThumbSize - size, 0.0f) / 2;
    return part;
}

ButtonPart ActionButton(Slot slot, std::string_view icon, std::string caption, Color color, float size)
{
    const ImageStyle style{.radius = ImageStyle::Round, .shine = 0.2f, .lip = 5, .border = 4, .shadow = 8};
    // The lip is added to the height, so the face above it stays square and thus round: 96 gives
    // 96 by 101.
    ButtonPart part = Face(slot, color, style, 0).Size(size, size + style.lip);
    part.icon = Icon(part, icon, size * 0.54f, ReadableOn(color)).graphic;
    part.label = Text(part, std::move(caption), TextStyles::Hud.Sized(19))
                     .At(Anchor::Bottom, {0, -26})
                     .MaxWidth(size + 36)
                     .label;
    return part;
}

}

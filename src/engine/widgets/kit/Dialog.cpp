/*
 * Builds a modal window from other kit parts: a backdrop first, so that it lies under the rest,
 * then a card whose column stacks a header row and a body that grows into the height left.
 */
#include "engine/widgets/kit/Dialog.h"

namespace engine::kit
{

DialogPart Dialog(Slot slot, const DialogStyle& style)
{
    auto part = slot.Make<DialogPart>("Dialog");
    // A dialog may be built on a screen canvas itself, which has its size already.
    if (!part.widget->parts.canvas)
        part.Stretch();
    part.backdrop = Backdrop(part);

    // The bottom padding of 14 is the 8 of the other sides plus the lip of 6 set below.
    part.frame = Card(part, {.gap = 0, .padding = {8, 8, 8, 14}}, Palette::Cream).Named("Frame").At(Anchor::Center);
    part.frame.image->style = {.radius = 32, .lip = 6, .shadow = 24};
    part.frame.widget->SetWidth(style.width).SetHeight(style.height);

    // The wider right padding keeps the title clear of the close button: an offset of 9 and a size
    // of 62 end at 71, which leaves 17 of the 88.
    part.header = Banner(part.frame, {.padding = {24, 0, style.hasClose ? 88.0f : 24.0f, 0}}, style.color)
                      .Named("Header")
                      .Height(80);
    part.header.image->style = {.radius = 25, .shine = 0.14f};
    const Color ink = ReadableOn(style.color);
    if (!style.icon.empty())
        Icon(part.header, style.icon, 44, ink);
    // Centred only when neither an icon nor a close button takes up one side.
    const Align align = style.hasClose || !style.icon.empty() ? Align::Start : Align::Center;
    part.title =
        Text(part.header, style.title, TextStyles::Title.Colored(ink).Aligned(align)).Named("Title").Grow().label;
    if (style.hasClose)
        part.close = IconButton(part.header, "close", Palette::Tomato, 62).Named("Close").At(Anchor::Right, {9, 0});

    part.body = Column(part.frame, {.padding = 16}).Named("Body").Grow();
    return part;
}

}

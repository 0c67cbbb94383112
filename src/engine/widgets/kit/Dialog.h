#pragma once

#include "engine/widgets/kit/Buttons.h"

namespace engine::kit
{

struct DialogStyle
{
    std::string title;
    std::string_view icon;
    /// At most 1240 by 690 fits every screen. Without a height it is as high as its content.
    float width = 640;
    std::optional<float> height;
    Color color = Palette::Teal;
    bool hasClose = true;
};

/// Its own node covers the screen; `frame` is the visible card.
struct DialogPart : Part<DialogPart>
{
    ImagePart backdrop;
    ImagePart frame;
    /// A row; what is added to it lands between the title and the close button.
    ImagePart header;
    Ref<Label> title;
    /// It does nothing until somebody subscribes. Empty without `hasClose`.
    ButtonPart close;
    /// The column for the content.
    Box body;
};

/// A window in the middle of a dimmed screen that takes every pointer.
DialogPart Dialog(Slot slot, const DialogStyle& style);

}

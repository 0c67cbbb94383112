#pragma once

#include "app/localization/LocalizationText.h"
#include "engine/widgets/kit/Kit.h"

/// The main game's words on top of the engine's kit: texts come by localization key, and buttons click.
namespace gamekit
{

/// The orders of the screen canvases, from the bottom up.
namespace Order
{
inline constexpr int Hud = 10, Window = 20, Tutorial = 30, Curtain = 40;
inline constexpr int Pause = 100, Loading = 110, SignIn = 120, Ad = 130, Error = 140;
}

/// Makes a label follow a key; give the answer to whoever changes the key later.
LocalizationText& Localize(Ref<Label> label, std::string key);
kit::TextPart Text(kit::Slot slot, std::string key, const TextStyle& style = TextStyles::Body);

/// Gives any button of the kit a squeeze.
kit::ButtonPart Clicking(kit::ButtonPart part);
kit::ButtonPart TextButton(kit::Slot slot, std::string key, std::string_view icon, Color color);
kit::ButtonPart PrimaryButton(kit::Slot slot, std::string key, std::string_view icon = {});
kit::ButtonPart SecondaryButton(kit::Slot slot, std::string key, std::string_view icon = {});
kit::ButtonPart IconButton(kit::Slot slot, std::string_view icon, Color color = Palette::Teal,
                           float size = kit::ThumbSize);

/// Makes a panel grow to its size each time it is shown.
void PopIn(Node& node);

/// The style's title is a key.
kit::DialogPart Dialog(kit::Slot slot, const kit::DialogStyle& style);

}

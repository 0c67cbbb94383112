#pragma once

#include "app/Namespaces.h"
#include "scenes/kit/GameKit.h"
#include "ui/windows/UIStateType.h"

namespace engine
{
class Slider;
}

/// What the HUD and its windows have in common.
namespace hud
{

inline constexpr const char* SoftIcon = "pictures/icons/soft.png";
inline constexpr const char* HardIcon = "pictures/icons/hard.png";
inline constexpr const char* ExperienceIcon = "pictures/icons/star.png";

/// A dialog that is the window of `type` and pops in. With `closesItself`, its close button returns to the HUD.
kit::DialogPart StateWindow(kit::Slot slot, UIStateType type, const kit::DialogStyle& style, bool closesItself = true);

kit::ChipPart SoftBalance(kit::Slot slot);
kit::ChipPart HardBalance(kit::Slot slot);
/// The level beside a star, over its bar of experience.
kit::ImagePart LevelBadge(kit::Slot slot, LevelUISubscriber& display);
/// The word "Day" and the label for its number, in the order in which the language is read.
Ref<Label> DayNumber(kit::Slot slot, const TextStyle& style);

/// A slider that only shows its value, as the filling of `bar`.
Slider& Gauge(const kit::BarPart& bar);
/// A button with a price for its label.
kit::ButtonPart PriceButton(kit::Slot slot, Color color = Palette::Accent);
/// A small square that counts up or down.
kit::ButtonPart StepButton(kit::Slot slot, bool countsUp);
/// An empty label that follows whichever key it is given later.
LocalizationText& KeyedText(const kit::TextPart& text);

}

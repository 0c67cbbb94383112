/*
 * Supplies the pieces that the HUD and its windows share: dialogs tied to a UI state, balances,
 * the level badge, gauges and small buttons. The functions build a part from the kit, add the
 * component that keeps it up to date where one is needed, and return the part for further layout.
 */
#include "scenes/hud/HudParts.h"

#include "app/localization/LocalizationSystem.h"
#include "ui/hud/CurrencyUISubscriber.h"
#include "ui/hud/LevelUISubscriber.h"
#include "ui/windows/UIStatePanel.h"
#include "ui/windows/WindowAnimation.h"

namespace hud
{

// The state's name also becomes the node's name. Callers that pass false for closesItself must
// connect the close button themselves or have none.
kit::DialogPart StateWindow(kit::Slot slot, UIStateType type, const kit::DialogStyle& style, bool closesItself)
{
    const auto dialog = gamekit::Dialog(slot, style).Named(std::string(NameOf(type)));
    dialog.node->Add<UIStatePanel>(type);
    auto& animation = dialog.node->Add<WindowAnimation>();
    if (closesItself)
        animation.closeButton = dialog.close.node;
    return dialog;
}

kit::ChipPart SoftBalance(kit::Slot slot)
{
    const auto pill = kit::Pill(slot, SoftIcon, {}).Named("SoftCurrency").Width(176);
    pill.node->Add<SoftCurrencyUISubscriber>().valueText = pill.label;
    return pill;
}

kit::ChipPart HardBalance(kit::Slot slot)
{
    const auto pill = kit::Pill(slot, HardIcon, {}).Named("HardCurrency").Width(140);
    pill.node->Add<HardCurrencyUISubscriber>().valueText = pill.label;
    return pill;
}

// The caller owns the component and this fills in its label and gauge. Of the height of 52, the
// insets leave 52 - 3 - 22 = 27 for the number and 52 - 29 - 7 = 16 for the bar.
kit::ImagePart LevelBadge(kit::Slot slot, LevelUISubscriber& display)
{
    const auto badge =
        kit::Shape(slot, Palette::White, {.radius = ImageStyle::Round, .shadow = 7}).Named("Level").Size(228, 52);
    kit::Icon(badge, ExperienceIcon, 64).At(Anchor::Left, {-8, 0});
    display.valueText = kit::Text(badge, {}, TextStyles::Heading.Sized(21)).Stretch({64, 3, 20, 22}).label;
    display.expLevelFill = Gauge(kit::ProgressBar(badge, 0, Palette::Lemon).Stretch({62, 29, 22, 7}));
    return badge;
}

Ref<Label> DayNumber(kit::Slot slot, const TextStyle& style)
{
    const auto row = kit::Row(slot, {.gap = style.size / 3, .align = Align::Center});
    gamekit::Text(row, "HUD/Day", style);
    const Ref<Label> number = kit::Text(row, {}, style).label;
    // The row has two children, so index 0 puts the number before the word and 1 puts it after.
    const auto arrange = [number] { number->node->SetSiblingIndex(LocalizationSystem::IsRightToLeft() ? 0 : 1); };
    LocalizationSystem::OnLanguageChanged().Subscribe(number, arrange);
    // The subscription only hears of later changes, so the present language needs this first call.
    arrange();
    return number;
}

Slider& Gauge(const kit::BarPart& bar)
{
    auto& slider = bar.node->Add<Slider>();
    slider.filler = bar.filler;
    // The player must not drag the gauge, and without greysOut off it could look disabled for that
    // reason.
    slider.interactable = slider.greysOut = false;
    return slider;
}

kit::ButtonPart PriceButton(kit::Slot slot, Color color)
{
    return gamekit::Clicking(kit::TextButton(slot, {}, SoftIcon, color));
}

kit::ButtonPart StepButton(kit::Slot slot, bool countsUp)
{
    return gamekit::IconButton(slot, countsUp ? "add" : "remove", Palette::Tile, 46).Named(countsUp ? "Plus" : "Minus");
}

LocalizationText& KeyedText(const kit::TextPart& text)
{
    return text.node->Add<LocalizationText>();
}

}

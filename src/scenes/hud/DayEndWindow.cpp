/*
 * Builds the window that sums up a finished day: one card counts customers, the other money, and a
 * button leads on to the next day. The labels are created empty and handed to EndDayResultWindow,
 * which holds them as its fields.
 */
#include "scenes/hud/HudParts.h"
#include "scenes/hud/HudWindows.h"
#include "ui/milestones/EndDayResultWindow.h"
#include "ui/windows/UIStateButton.h"

namespace hud
{

// Adds a line of icon, caption and figure, and returns the figure's empty label for the window to
// keep. The caption grows, which pushes the figure to the right end of the line.
static Ref<Label> AddFigure(kit::Slot card, std::string_view icon, std::string key, Color color)
{
    const auto line = kit::Row(card).Height(56);
    kit::Icon(line, icon, 44, color);
    gamekit::Text(line, std::move(key)).Grow();
    return kit::Text(line, {}, TextStyles::Title.Sized(32).Colored(color)).label;
}

void AddDayEndWindow(kit::Slot windows)
{
    const auto dialog =
        StateWindow(windows, UIStateType::UIEndDayResultState,
                    {.title = "DayEnd/Title", .icon = "pictures/icons/moon.png", .width = 860, .color = Palette::Deep});
    auto& window = dialog.node->Add<EndDayResultWindow>();
    window.dayText = DayNumber(dialog.body, TextStyles::Display);

    // Two cards of 300 and a gap of 16 take 616 of the dialog's width of 860.
    const auto cards = kit::Grid(dialog.body, {.size = {300, 236}, .columns = 2, .gap = 16});
    const Flow flow{.gap = 8, .padding = 20};
    const auto customers = kit::Card(cards, flow);
    window.happyValueText = AddFigure(customers, "pictures/icons/moodHappy.png", "DayEnd/Happy", Palette::Forest);
    window.angryValueText = AddFigure(customers, "pictures/icons/moodAngry.png", "DayEnd/Angry", Palette::Tomato);
    kit::Divider(customers);
    window.totalValueText = AddFigure(customers, "people", "DayEnd/Customers", Palette::Ink);
    const auto money = kit::Card(cards, flow);
    window.incomeValueText = AddFigure(money, "trending_up", "DayEnd/Income", Palette::Forest);
    window.expenceValueText = AddFigure(money, "trending_down", "DayEnd/Expenses", Palette::Tomato);
    kit::Divider(money);
    window.totalProfitValueText = AddFigure(money, SoftIcon, "DayEnd/Profit", Palette::Ink);

    const auto next = gamekit::PrimaryButton(dialog.body, "DayEnd/Next", "pictures/icons/sun.png");
    window.startNewDayButton = next.button;
    // The button has two roles: the window holds it as startNewDayButton, and this component ties
    // it to the HUD state.
    next.node->Add<UIStateButton>(SetStateButtonType::Hud);
}

}

/*
 * Builds the register's display as a panel in the world, with a welcome notice, a cash breakdown
 * and a card total. The three are stretched over the same area and filed by Panel value in the
 * BoxOfficeScreenUI, which can thus pick the one to show. It also receives the labels of the
 * changing amounts, while captions are set here by key.
 */
#include "scenes/checkout/RegisterScreen.h"

#include "floor/checkout/BoxOfficeScreenUI.h"
#include "scenes/kit/GameKit.h"

namespace
{

// The screen is 100 units high.
constexpr TextStyle Word = TextStyles::Light.Sized(13);
// Aligned to the end, so the figures of the lines below each other share a right edge.
constexpr TextStyle Amount = TextStyles::Light.Sized(17).Aligned(Align::End);

// Returns just the amount's label, which starts out empty. The caption grows and the amount keeps
// a width of 64, so the amounts form a column.
Ref<Label> AmountLine(kit::Slot panel, std::string key, Color ink, Color ground = Colors::Clear)
{
    const auto line = kit::Shape(panel, ground, {.radius = 5}).Height(22);
    // Puts the row layout on the line's own node, so the caption and the amount added to it stand
    // side by side.
    kit::Row(kit::On(line), {.gap = 3, .padding = {5, 0}});
    gamekit::Text(line, std::move(key), Word.Colored(ink)).Grow();
    return kit::Text(line, {}, Amount.Colored(ink)).Width(64).label;
}

kit::Box Notice(kit::Slot display, std::string_view icon, std::string key)
{
    const auto panel = kit::Column(display, {.gap = 1, .padding = 6, .align = Align::Center}).Stretch();
    kit::Icon(panel, icon, 32, Palette::Mint);
    gamekit::Text(panel, std::move(key), Word.Sized(15).Centered());
    return panel;
}

}

BoxOfficeScreenUI& AddRegisterScreen(Node& root)
{
    using Panel = BoxOfficeScreenUI::Panel;
    auto& screen = root.Child("RegisterDisplay").Add<BoxOfficeScreenUI>();
    // At 100 units high, these proportions make the display about 154 units wide: 100 × 0.63 /
    // 0.41.
    const auto display = kit::WorldPanel(*screen.node, {0.63f, 0.41f});

    screen.panels[Panel::Basic] = Notice(display, "shopping_basket", "Checkout/Welcome").node;

    const auto cash = kit::Column(display, {.gap = 1, .padding = 4}).Stretch();
    screen.panels[Panel::Cash] = cash.node;
    screen.receivedCashText = AmountLine(cash, "Checkout/Received", Palette::Ice);
    screen.totalCashText = AmountLine(cash, "Checkout/Total", Palette::Ice);
    // The one line with a ground of its own; the others keep the clear default.
    screen.changeCashText = AmountLine(cash, "Checkout/Change", Palette::Ink, Palette::Lemon);
    screen.givingCashText = AmountLine(cash, "Checkout/Giving", Palette::Mint);

    const auto card = Notice(display, "credit_card", "Checkout/Total");
    screen.panels[Panel::Card] = card.node;
    // Added to the notice's column after its icon and caption, so the total appears beneath them.
    screen.totalCashCardText = kit::Text(card, {}, Amount.Sized(28).Centered().Colored(Palette::Lemon)).label;
    return screen;
}

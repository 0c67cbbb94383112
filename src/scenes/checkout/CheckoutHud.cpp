/*
 * Builds the cash and card panels of the checkout and stores their widgets in the components that
 * react to them. PaymentPanel makes the frame for both, MoneyButton fills the cash drawer and Key
 * the keypad. AddCheckoutHud then hands the two panels, the register's screen and the exit button
 * to one BoxOfficeUI. The panels are anchored to the same corner and lie over each other, so they
 * are kept as separate fields that can be shown separately.
 */
#include "scenes/checkout/CheckoutHud.h"

#include "engine/render/AddModel.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/CreditCardUI.h"
#include "scenes/checkout/RegisterScreen.h"
#include "scenes/kit/GameKit.h"
#include "ui/windows/UIStatePanel.h"

namespace
{

// Two paddings of 14 leave 344 of the width for content. The drawer takes 160 + 8 + 160 = 328 of
// that, the keypad 3 × 96 + 2 × 8 = 304. Wider cells or another column need a wider panel.
constexpr float Gap = 8, PanelWidth = 372;

/// At the right, where it hides neither the customer nor the register's screen.
kit::ImagePart PaymentPanel(kit::Slot overlay, std::string_view icon, std::string titleKey)
{
    const auto panel = kit::Card(overlay, {.gap = Gap, .padding = 14}, Palette::Cream)
                           .At(Anchor::BottomRight, {20, 20})
                           .Width(PanelWidth);
    const auto title = kit::Row(panel, {.gap = Gap, .align = Align::Center}).Height(40);
    kit::Icon(title, icon, 32, Palette::Teal);
    gamekit::Text(title, std::move(titleKey), TextStyles::Heading.Sized(24));
    return panel;
}

// One name ties the parts together: "dollar50" names the node and the template, and selects both
// pictures/money/dollar50.png and models/money/dollar50.glb. The pair holds the button to press
// and the template of the money that belongs to it.
std::pair<Ref<Button>, Template> MoneyButton(kit::Slot grid, const std::string& name)
{
    const auto button = gamekit::Clicking(kit::TextButton(grid, {}, {}, Palette::White)).Named(name);
    kit::Picture(button, "pictures/money/" + name + ".png").At(Anchor::Top, {0, 3}).Size(120, 60);
    // Captures the name by value, because the template is built after this function has returned.
    const auto lay = [name](Node& money) { AddModel(money, "models/money/" + name + ".glb"); };
    return {button.button, {name, lay}};
}

CashUI& AddCashPanel(kit::Slot overlay)
{
    const auto panel = PaymentPanel(overlay, "payments", "Checkout/CountChange").Named("CashPanel");
    auto& cash = panel.node->Add<CashUI>();

    const auto drawer = kit::Grid(panel, {.size = {160, kit::ThumbSize}, .columns = 2, .gap = Gap});
    // Each std::tie stores the button and its template in two matching fields. With two columns,
    // the alternating order puts the dollars on the left and the cents on the right, so the order
    // matters for the layout, not for the values.
    std::tie(cash._50Dollar, cash._50DollarObject) = MoneyButton(drawer, "dollar50");
    std::tie(cash._50Cent, cash._50CentObject) = MoneyButton(drawer, "cent50");
    std::tie(cash._20Dollar, cash._20DollarObject) = MoneyButton(drawer, "dollar20");
    std::tie(cash._25Cent, cash._25CentObject) = MoneyButton(drawer, "cent25");
    std::tie(cash._10Dollar, cash._10DollarObject) = MoneyButton(drawer, "dollar10");
    std::tie(cash._10Cent, cash._10CentObject) = MoneyButton(drawer, "cent10");
    std::tie(cash._5Dollar, cash._5DollarObject) = MoneyButton(drawer, "dollar5");
    std::tie(cash._5Cent, cash._5CentObject) = MoneyButton(drawer, "cent5");
    std::tie(cash._1Dollar, cash._1DollarObject) = MoneyButton(drawer, "dollar1");
    std::tie(cash._1Cent, cash._1CentObject) = MoneyButton(drawer, "cent1");

    const auto actions = kit::Row(panel, {.gap = Gap});
    cash.cancelButton = gamekit::IconButton(actions, "close", Palette::Tomato).Named("CancelChange").button;
    cash.backButton = gamekit::IconButton(actions, "undo", Palette::Slate).Named("TakeBack").button;
    // Grows into the width that the two icon buttons leave.
    cash.okButton = gamekit::PrimaryButton(actions, "Checkout/Ok", "check").Grow().button;
    return cash;
}

// Makes one key whose node is named after its face, such as "Key7". The button carries no value of
// its own: the field that the caller stores it in decides what it stands for.
Ref<Button> Key(kit::Slot keypad, std::string text)
{
    const auto key = gamekit::Clicking(kit::TextButton(keypad, text, {}, Palette::White)).Named("Key" + text);
    key.label->SetStyle(TextStyles::Title.Centered());
    return key.button;
}

CreditCardUI& AddCardPanel(kit::Slot overlay)
{
    const auto panel = PaymentPanel(overlay, "credit_card", "Checkout/TypeTotal").Named("CardPanel");
    auto& card = panel.node->Add<CreditCardUI>();

    const auto display = kit::Shape(panel, Palette::Deep).Height(kit::ThumbSize);
    const TextStyle figures = TextStyles::Display.Sized(44).Colored(Palette::Mint).Aligned(Align::End);
    // The inset of 56 keeps the figures clear of the dollar sign at the right edge.
    card.currentPriceText = kit::Text(display, "0", figures).Stretch({16, 0, 56, 0}).label;
    // A label of its own, so currentPriceText holds nothing but the figures.
    kit::Text(display, "$", figures.Colored(Palette::Teal)).At(Anchor::Right, {18, 0});

    const auto keypad = kit::Grid(panel, {.size = {96, kit::ThumbSize}, .columns = 3, .gap = Gap});
    card._1 = Key(keypad, "1");
    card._2 = Key(keypad, "2");
    card._3 = Key(keypad, "3");
    card._4 = Key(keypad, "4");
    card._5 = Key(keypad, "5");
    card._6 = Key(keypad, "6");
    card._7 = Key(keypad, "7");
    card._8 = Key(keypad, "8");
    card._9 = Key(keypad, "9");
    // The face is a comma, and so the node is called "Key,", although the field is _dot.
    card._dot = Key(keypad, ",");
    card._0 = Key(keypad, "0");
    // Takes the twelfth cell, which completes four rows of three.
    card._back = gamekit::IconButton(keypad, "backspace", Palette::Slate).Named("Backspace").button;

    const auto actions = kit::Row(panel, {.gap = Gap});
    // Of the 344 units inside the panel, 109 and a gap of 8 leave 227 for the OK button.
    card._clear = gamekit::IconButton(actions, "close", Palette::Tomato).Width(109).Named("ClearAmount").button;
    card._ok = gamekit::PrimaryButton(actions, "Checkout/Ok", "check").Grow().button;
    return card;
}

}

void AddCheckoutHud(Node& root)
{
    const auto overlay = kit::Overlay(root, gamekit::Order::Hud).Named("CheckoutHud");
    auto& ui = overlay.node->Add<BoxOfficeUI>();
    // Goes under the root and not the overlay, because it is a panel in the world, not a part of
    // the flat HUD.
    ui.boxOfficeScreenUI = AddRegisterScreen(root);
    ui.cashInputPanel = AddCashPanel(overlay);
    ui.cardInputPanel = AddCardPanel(overlay);
    ui.buttonExit =
        gamekit::SecondaryButton(overlay, "Checkout/Leave", "logout").At(Anchor::BottomLeft, {24, 24}).button;
    // Sits on the overlay's node, so the payment panels and the exit button belong to this one UI
    // state together.
    overlay.node->Add<UIStatePanel>(UIStateType::UIBoxOfficeState);
}

/*
 * Builds the panels of the gameplay scene on one shared canvas and connects them to the hud.
 * BuildPanels makes the canvas, calls the builders for the map, tools and inventory, and then uses
 * the local ones for prices, naming the shop and pausing. Each local builder leaves its panel
 * hidden, stores it in the GameCanvas along with the labels and fields the hud works with, and
 * sends its clicks back to GameCanvas methods. ChosenSwatch is the exception that runs later,
 * reading the selected shop on every update.
 */
#include "second_game/scenes/screens/Panels.h"

#include "engine/input/Key.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/scenes/screens/InventoryPanel.h"
#include "second_game/scenes/screens/MapScreens.h"
#include "second_game/scenes/screens/SettingsScreen.h"
#include "second_game/scenes/screens/ToolPanel.h"
#include "second_game/ui/Colorscript.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

namespace
{
/// Ticks the swatch of the colour the sign has now, so that the player sees which one is chosen.
class ChosenSwatch final : public Behaviour
{
public:
    ChosenSwatch(Ref<Colorscript> swatch, Ref<Label> icon) : _swatch(swatch), _icon(icon) {}

private:
    // The icon is worked out afresh on every update, so it stays right however the sign's colour
    // came to change. With no shop selected, every swatch shows the brush.
    void OnUpdate() override
    {
        const Ref<ShopScript>& shop = Game().currentSelectedShop;
        _icon->SetText(shop && shop->SignColor == _swatch->colorCode ? "check" : "brush");
    }

    Ref<Colorscript> _swatch;
    Ref<Label> _icon;
};

// The key names are read from the game once, while the list is built, so a key changed later would
// not show here. The other entries are fixed text and have to be kept in step with the controls by
// hand.
void BuildControlsList(Node& body, const AdvancedGameManager& game)
{
    const auto list = kit::Well(body, {.gap = 6, .padding = 16}).Grow();
    const std::pair<std::string, std::string> controls[] = {{"Walk, look", "WASD, mouse"},
                                                            {"Sprint, jump", "Shift, Space"},
                                                            {"Use, carry, throw", KeyName(game.InteractingKey)},
                                                            {"Place, stock, scan", "Left click"},
                                                            {"Goods back in the box", "Right click"},
                                                            {"Furniture to storage", KeyName(game.GrabbingKey)},
                                                            {"Tools, map", KeyName(game.SelectionKey) + ", M"}};
    for (const auto& [what, keys] : controls)
    {
        const auto row = kit::Row(list).Grow();
        kit::Text(row, what, TextStyles::Body.Sized(20)).Grow();
        kit::Text(row, keys, TextStyles::Heading.Sized(20).Colored(Palette::Deep));
    }
}

void BuildPause(Node& layer, const ScreenWiring& wiring)
{
    GameCanvas& hud = wiring.hud;
    // On mobile there are no keys to list, so the dialog shrinks from 820 to 440 units and holds
    // the buttons alone.
    const bool listsKeys = !wiring.game.IsMobile();
    const auto dialog =
        kit::Dialog(layer,
                    {.title = "Paused", .icon = "pause", .width = listsKeys ? 820.0f : 440.0f, .hasClose = false})
            .Hidden();
    const auto columns = kit::Row(dialog.body, {.gap = 20, .across = Across::Fill});
    const auto buttons = kit::Column(columns).Grow(0.75f);
    kit::PrimaryButton(buttons, "Continue", "play_arrow").Named("Continue").OnClick(&hud, &GameCanvas::Click_Continue);
    kit::SecondaryButton(buttons, "Settings", "settings").Named("Settings").OnClick(&hud, &GameCanvas::Click_Settings);
    kit::SecondaryButton(buttons, "Restart the day", "replay").OnClick(&hud, &GameCanvas::Click_Restart);
    kit::SecondaryButton(buttons, "Main menu", "home").Named("Menu").OnClick(&hud, &GameCanvas::Click_BacktoMenu);
    if (listsKeys)
        BuildControlsList(columns, wiring.game);
    hud.Panel_Pause = dialog.node;

    // BuildSettings gives its close button a name but no action, so the action is attached here,
    // where the hud is known. Both dialogs share the layer and are switched by the hud through the
    // two stored nodes.
    const auto settings = BuildSettings(layer);
    settings.close.OnClick(&hud, &GameCanvas::Click_Close_Settings);
    hud.Panel_Settings = settings.node;
}

// The cost, the status and the price start out blank; the hud gets a reference to each so that it
// can fill them in for the product at hand.
void BuildPricePanel(Node& layer, GameCanvas& hud)
{
    const auto dialog = kit::Dialog(layer, {.icon = "sell", .width = 560, .hasClose = false}).Hidden();
    hud.Panel_Product_Price = dialog.node;

    const auto facts = kit::Card(dialog.body, {.gap = 4, .padding = 16});
    const auto cost = kit::Row(facts);
    kit::Text(cost, "Costs you", TextStyles::Body.Colored(Palette::Slate));
    hud.Text_Product_Cost = kit::Text(cost, "", TextStyles::Heading).label;
    hud.Text_Product_Status = kit::Text(facts, "", TextStyles::Title).label;

    const auto price = kit::Row(dialog.body);
    kit::Text(price, "Your price", TextStyles::Heading).Grow();
    kit::IconButton(price, "remove").Named("Decrease").OnClick(&hud, &GameCanvas::Click_Product_Price_Decrease);
    // The field is made between the two buttons because the row lays its children out in the order
    // they are made.
    TextField& field = *kit::InputBox(price).Width(140).field;
    kit::IconButton(price, "add").Named("Increase").OnClick(&hud, &GameCanvas::Click_Product_Price_Increase);
    // Digits alone and at most four of them keep the text between 0 and 9999 or empty, with no
    // sign or decimal point. Empty text can still be submitted, so the save handler has to cope
    // with it.
    field.digitsOnly = true;
    field.maxLength = 4;
    // Submitting the field and pressing Save below lead to the same method, so a price is stored
    // in one way only.
    field.OnSubmit.Subscribe(&hud, &GameCanvas::Click_Product_Price_Save);
    hud.InputField_Product_Price = field;

    kit::PrimaryButton(dialog.body, "Save", "check").Named("Save").OnClick(&hud, &GameCanvas::Click_Product_Price_Save);
}

/// Low on the screen, so that the sign stays in view.
void BuildNamingPanel(Node& layer, GameCanvas& hud)
{
    // The touch area fills the whole layer and the card is its child. The hud stores the area, not
    // the card, so hiding the panel also gives the rest of the screen back to the controls.
    const auto panel = kit::TouchArea(layer).Stretch().Hidden();
    const auto card = kit::Card(panel, {.padding = 20}, Palette::Cream).At(Anchor::Bottom, {0, 20}).Width(740);
    hud.Panel_ShopName = panel.node;
    kit::Text(card, "Name your shop and paint its sign", TextStyles::Heading.Centered());

    const auto swatches = kit::Row(card, {.align = Align::Center});
    // The counter lives as long as the loop and names the buttons Color1 for teal up to Color8 for
    // ink. Reordering the colours therefore changes which name belongs to which colour.
    for (int number = 1; const Color color : {Palette::Teal, Palette::Forest, Palette::Blue, Palette::Berry,
                                              Palette::Pink, Palette::Tomato, Palette::Orange, Palette::Ink})
    {
        const auto swatch = kit::IconButton(swatches, "brush", color).Named("Color" + std::to_string(number++));
        // The script gets the same colour the button is painted with, so the sign receives what
        // the player saw.
        Colorscript& paint = swatch.node->Add<Colorscript>(color);
        swatch.OnClick(&paint, &Colorscript::Click_Code);
        // The icon is a label whose text is the icon's name, which is why ChosenSwatch can swap
        // the picture with SetText.
        swatch.node->Add<ChosenSwatch>(paint, swatch.icon.As<Label>());
    }

    const auto row = kit::Row(card);
    hud.inputfield_ShopName = kit::InputBox(row, "Shop name").Grow().field;
    // Typing reports each change to the hud at once, whereas the name is submitted only by the
    // Rent button.
    hud.inputfield_ShopName->OnChanged.Subscribe(&hud, &GameCanvas::InputChange_TextShopName);
    kit::PrimaryButton(row, "Rent", "vpn_key").Width(220).Named("Rent").OnClick(&hud, &GameCanvas::Submit_ShopName);
}
}

void BuildPanels(Node& screen, const ScreenWiring& wiring)
{
    const auto layer = kit::Overlay(screen, CanvasOrder::Panels);
    // The map needs the screen as well as the layer, since its camera is placed under the screen
    // and not among the widgets.
    BuildMap(screen, layer, wiring);
    BuildToolPanel(layer, wiring);
    BuildInventoryPanel(layer, wiring);
    BuildPricePanel(layer, wiring.hud);
    BuildNamingPanel(layer, wiring.hud);
    BuildPause(layer, wiring);
}

}

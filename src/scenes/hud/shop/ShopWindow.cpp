/*
 * Builds the shop dialog, with tab buttons in the header and, in the body, a home row of tiles
 * that shares its space with the pages. A Page holds what differs from one page to the next, and
 * AddPage turns it into a tab, a hidden node and a tile. The tab and the node go to the window
 * switcher of UIShop, while the tile only passes its click on to the tab, so both ways in run the
 * same handlers.
 */
#include "scenes/hud/shop/ShopWindow.h"

#include "floor/states/ButtonRevertGameplayState.h"
#include "scenes/hud/HudParts.h"
#include "ui/shop/UIShop.h"

namespace hud
{
namespace
{

struct Page
{
    // Names both the page's node and its entry in the switcher.
    const char* alias;
    /// Of its name.
    std::string key;
    const char* icon;
    Color color;
    // Left, middle and right, as they stand on the tile.
    std::array<const char*, 3> pictures;
    // Runs once, while the window is being built and the page's node is already hidden.
    void (*build)(Node&);
};

kit::ImagePart AddTile(kit::Slot home, const Page& page)
{
    const auto tile = kit::Card(home, {.gap = 10, .padding = 24, .align = Align::Center}, page.color)
                          .Named(page.key + "Tile")
                          .Size(368, 440);
    tile.image->style = {.radius = 32, .shine = 0.2f, .lip = 8, .shadow = 8};
    const auto pictures =
        kit::Shape(tile, Palette::White.WithAlpha(0.28f), {.radius = ImageStyle::Round}).Size(230, 230);
    // The outer pictures mirror each other, 72 to either side and tilted by 10 degrees. Picture 1,
    // the larger middle one, is added after both, hence the order 0, 2, 1.
    kit::Picture(pictures, page.pictures[0], 124).At(Anchor::Center, {-72, -20}).node->SetLocalAngles({0, 0, 10});
    kit::Picture(pictures, page.pictures[2], 124).At(Anchor::Center, {72, -20}).node->SetLocalAngles({0, 0, -10});
    kit::Picture(pictures, page.pictures[1], 150).At(Anchor::Center, {0, 14});
    gamekit::Text(tile, page.key, TextStyles::Title.Sized(42).Centered().Colored(Palette::White));
    return tile;
}

void AddPage(UIShop& shop, const kit::DialogPart& dialog, const Page& page)
{
    const auto tab = gamekit::TextButton(dialog.header, page.key, page.icon, Palette::Deep).Size(196, 60);
    tab.label->SetStyle(TextStyles::Light.Sized(24));
    tab.widget->parts.target->reach = 6;

    Node& node = *kit::Area(dialog.body).Named(page.alias).Stretch(16).Hidden().node;
    page.build(node);
    shop.windowSwitcher.windows.push_back({page.alias, tab.button, node});

    auto& tile = AddTile(shop.windowSwitcher.baseWindow, page).node->Add<Button>();
    // The lambda keeps its own copy of the button's reference, because `tab` is gone once AddPage
    // returns.
    tile.OnClick.Subscribe(tab.button, [opens = tab.button] { opens->OnClick(); });
}

}

void AddShopWindow(kit::Slot windows)
{
    const auto dialog =
        StateWindow(windows, UIStateType::UIShopState,
                    {.title = "Shop/Title", .icon = "local_shipping", .width = 1240, .height = 690}, false);
    auto& shop = dialog.node->Add<UIShop>();
    // The gameplay button below makes the click.
    dialog.close.button->OnClick.UnsubscribeAll();
    // Has to follow UnsubscribeAll, which would take this handler away too.
    dialog.close.OnClick(&shop, &UIShop::CloseShop);
    dialog.close.node->Add<ButtonRevertGameplayState>();
    // Must be set before the first AddPage, which puts its tile into this row.
    shop.windowSwitcher.baseWindow =
        kit::Row(dialog.body, {.gap = 24, .align = Align::Center}).Named("Home").Stretch(16).node;

    AddPage(shop, dialog,
            {"Shop",
             "Shop/Order",
             "shopping_cart",
             Palette::Orange,
             {"pictures/products/cereal.png", "pictures/icons/box.png", "pictures/products/cola.png"},
             BuildOrderPage});
    AddPage(shop, dialog,
            {"Licenses",
             "Shop/Licenses",
             "verified_user",
             Palette::Blue,
             {"pictures/products/milk.png", "pictures/licenses/NPC_Cashier.png", "pictures/products/pineapple.png"},
             BuildLicensePage});
    AddPage(shop, dialog,
            {"Style",
             "Shop/Style",
             "format_paint",
             Palette::Berry,
             {"pictures/skins/floor_oak.png", "pictures/skins/wall_orchard.png", "pictures/skins/front_brick.png"},
             BuildStylePage});
    kit::Area(dialog.header).Width(2); // The balance's picture sticks out of its pill.
    SoftBalance(dialog.header);
}

}

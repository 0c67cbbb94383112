/*
 * Builds the hidden dialog with three tabbed lists of goods and hands its parts to the scripts
 * that use them. BuildInventoryPanel keeps the dialog on the hud, makes a tab and a scrolling grid
 * for each category, and gives the grids' content nodes to the InventoryManager as its containers.
 * No entry is made here: the manager gets BuildEntry as the recipe for one, and BuildEntry wires
 * the widgets of a single card to an EquipmentScript on the same node.
 */
#include "second_game/scenes/screens/InventoryPanel.h"

#include "engine/render/Texture.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PanelInventoryTabsSelector.h"
#include "second_game/shop/SellerScript.h"

namespace Quendal
{

namespace
{
void BuildEntry(Node& node)
{
    const auto card = kit::Card(kit::On(node), {.gap = 2, .padding = 10});
    EquipmentScript& entry = node.Add<EquipmentScript>();
    entry.ImageSpriteInventory = Texture::Load("pictures/icons/box.png");
    entry.ImageSpriteCoin = Texture::Load("pictures/icons/soft.png");
    entry.ImageSpriteExp = Texture::Load("pictures/icons/star.png");
    // The button sits on the entry's own node, beside the script whose Interact it calls, so each
    // entry answers for itself.
    entry.button = node.Add<Button>();
    entry.button->OnClick.Subscribe(&entry, &EquipmentScript::Interact);

    entry.Image = kit::Picture(card, {}, 80).image;
    entry.Text_Name = kit::Text(card, "", TextStyles::Heading.Sized(21).Centered()).Grow().label;
    const auto price = kit::Banner(card, {.gap = 8, .padding = {8, 4}, .align = Align::Center}, Palette::Mint);
    entry.Image_Money = kit::Picture(price, {}, 32).image;
    entry.Text_Money = kit::Text(price, "", TextStyles::Heading.Sized(22)).label;

    const auto experience = kit::Row(card, {.gap = 2}).At(Anchor::TopRight, {10, 8});
    entry.Image_Exp = kit::Picture(experience, {}, 28).image;
    entry.Text_Exp = kit::Text(experience, "", TextStyles::Heading.Sized(20)).label;
}
}

void BuildInventoryPanel(Node& layer, const ScreenWiring& wiring)
{
    const auto dialog = kit::Dialog(layer, {.icon = "inventory_2", .width = 1120, .height = 616}).Hidden();
    dialog.frame.At(Anchor::Center, {0, -36});
    // The same dialog serves two modes, so closing it depends on the mode at the time of the
    // click. The seller is looked up now and must already carry a SellerScript, while Game() and
    // Instance() are read only inside the handler, because they are not set during building.
    dialog.close.Named("Close").OnClick(&wiring.hud, [&seller = wiring.guide.seller->Require<SellerScript>()] {
        if (Game().CurrentMode == Mode::InSellerList)
            seller.Leave();
        else
            MechanicSelectionManager::Instance().Toogle_Panel_MechanicSelectionForSure();
    });
    wiring.hud.Panel_Inventory = dialog.node;

    auto& selector = dialog.node->Add<PanelInventoryTabsSelector>();
    const auto tabs = kit::Row(dialog.body, {.gap = 16});
    const auto page = [&](std::string name, std::string_view icon) {
        const auto tab = kit::TextButton(tabs, name, icon, Palette::White).Grow().Named(name);
        tab.node->Add<OutlineEffect>();
        // The index is taken before the push_back below, so the three tabs get 0, 1 and 2. Tabs
        // and TabContents must grow together, once per page, or a tab would open the wrong list.
        tab.OnClick(&selector, [&selector, index = int(selector.Tabs.size())] { selector.Select(index); });
        const auto list = kit::ScrollGrid(dialog.body, {.size = {190, 170}});
        selector.Tabs.push_back(tab.button);
        selector.TabContents.push_back(list.view);
        return list.content.node;
    };

    InventoryManager& inventory = wiring.inventory;
    // The order of these calls fixes both the order of the tabs and their indexes.
    inventory.Container_Decoration = page("Furniture", "chair");
    inventory.Container_Poster = page("Posters", "image");
    inventory.Container_Sellables = page("Order Boxes", "inventory_2");
    inventory.EquipmentUIPrefab = {"Entry", BuildEntry};
}

}

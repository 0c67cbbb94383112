/*
 * Builds the shop's page for ordering goods, with two shelves of products behind tabs on one side
 * and the cart on the other. ShopProductSpawner gets the two grids to fill, and BuyListViewer runs
 * the cart with its list, total and buttons. The tabs' AdvancedToggleGroup pairs each toggle with
 * its list. It must be on the tab bar before a shelf is added, because adding one enters the pair
 * there.
 */
#include "scenes/hud/HudParts.h"
#include "scenes/hud/shop/ShopWindow.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/ShopProductSpawner.h"
#include "ui/shop/UIBuyListTemplate.h"
#include "ui/widgets/AdvancedToggleGroup.h"
#include "ui/widgets/ToggleLooks.h"

namespace hud
{
namespace
{

constexpr TextStyle Count = TextStyles::Heading.Sized(24).Centered();

void BuildProductCard(Node& root)
{
    // Only the card starts hidden; its component sits on the root, outside the hidden part.
    const auto card = kit::Card(kit::On(root), {.gap = 6, .padding = 10}).Hidden();
    auto& product = root.Add<UIShopProductTemplate>();

    const auto top = kit::Row(card, {.gap = 8}).Grow();
    const auto stage = kit::Shape(top, Palette::Ice).Size(90, 112);
    product.productIcon = kit::Picture(stage, {}, 86).At(Anchor::Center).image;
    // Long names take two lines.
    const auto facts = kit::Column(top, {.gap = 3}).Grow();
    product.nameLocalizationText = KeyedText(kit::Text(facts, {}, TextStyles::Heading.Sized(20).Wrapped()).Height(50));
    const auto box = kit::Row(facts, {.gap = 3});
    product.priceForOnce = kit::Text(box, {}, TextStyles::Heading.Sized(21).Colored(Palette::Forest)).Grow().label;
    kit::Icon(box, "pictures/icons/box.png", 28);
    product.countOnStack = kit::Text(box, {}, TextStyles::Heading.Sized(19).Colored(Palette::Slate)).label;

    const auto bottom = kit::Row(card, {.gap = 2});
    product.minusCountButton = StepButton(bottom, false).button;
    // A fixed width keeps the plus button in place when the count gains a digit.
    product.currentCount = kit::Text(bottom, {}, Count).Width(32).label;
    product.plusCountButton = StepButton(bottom, true).button;
    kit::Spacer(bottom);
    const auto collect = gamekit::Clicking(kit::TextButton(bottom, {}, "add_shopping_cart", Palette::Teal))
                             .Named("AddToCart")
                             .Size(120, 56);
    product.collectToListButton = collect.button;
    // The final price is the caption of the button that puts the goods in the cart.
    product.finalPrice = collect.label;
}

void BuildCartRow(Node& root)
{
    const auto card = kit::CardRow(kit::On(root), {.gap = 4, .padding = {8, 6}});
    auto& row = root.Add<UIBuyListTemplate>();
    row.productImage = kit::Picture(card, {}, 60).image;
    row.minusButton = StepButton(card, false).button;
    row.countText = kit::Text(card, {}, Count).Width(34).label;
    row.plusButton = StepButton(card, true).button;
    // Takes the rest of the row and is aligned to its end, so the prices of the cart's rows line
    // up.
    row.finalPriceText = kit::Text(card, {}, Count.Aligned(Align::End).Colored(Palette::Forest)).Grow().label;
}

/// Wide, named and in the page's colour while it is chosen; narrow, with its icon only, otherwise.
void Widening(const kit::TabPart& tab)
{
    constexpr float Chosen = 500, Other = 240;
    // The look has to match the toggle's present state, because OnChanged reports only later
    // changes.
    const bool isOn = tab.toggle->IsOn();
    // With growth left on, the tab bar could stretch the tab beyond the two widths set here.
    tab.widget->SetGrow(0);
    tab.widget->SetWidth(isOn ? Chosen : Other);
    tab.label->node->SetActive(isOn);

    auto& widening = tab.node->Add<UITabTween>();
    widening.tabLabel = tab.label;
    widening.widthOn = Chosen;
    widening.widthOff = Other;
    // From here on UITabTween moves between the same two widths and handles the label, so its
    // fields are filled before it is subscribed.
    tab.toggle->OnChanged.Subscribe(&widening, &UITabTween::SetToggleTween);

    auto& recolor = tab.node->Add<UIToggleRecolor>();
    recolor.recolorImage = tab.image;
    recolor.onColor = Palette::Orange;
    // Read from the image before UIToggleRecolor can change it; otherwise the resting colour would
    // be lost.
    recolor.offColor = tab.image->color;
    tab.toggle->OnChanged.Subscribe(&recolor, &UIToggleRecolor::SetToggleRecolor);
}

// Adds a tab and its scrolling list, and returns the grid inside the list. The spawner needs that
// inner grid for its cards, while the toggle group gets the outer list, so that switching tabs
// hides the scroll area along with its cards.
Ref<Node> AddShelfOfCards(kit::Slot catalogue, const kit::TabBarPart& tabs, std::string key, std::string_view icon)
{
    const auto list = kit::ScrollList(catalogue);
    const auto cards = kit::Grid(list.content, {.size = {260, 196}});

    // Takes a copy of the key for the name; the next line moves it away.
    const auto tab = kit::Tab(tabs, {}, icon).Named(key);
    gamekit::Localize(tab.label, std::move(key));
    Widening(tab);
    // Puts the list in line with its tab at the start, so that the shelf of an unchosen tab is not
    // shown.
    list.node->SetActive(tab.toggle->IsOn());
    tabs.node->Require<AdvancedToggleGroup>().toggleParams.push_back({tab.toggle, list.node});
    return cards.node;
}

void AddCart(kit::Slot page)
{
    const auto well = kit::Well(page, {.gap = 8, .padding = 12}).Named("Cart").Size(332, 556);
    auto& cart = well.node->Add<BuyListViewer>();
    const auto heading = kit::Row(well, {.padding = {8, 0, 0, 0}});
    gamekit::Text(heading, "Shop/Cart", TextStyles::Heading).Grow();
    cart.clearButton = gamekit::IconButton(heading, "delete", Palette::Tomato, 50).Named("ClearCart").button;

    // The rows go into the scrolling content, so a long order scrolls while heading, total and buy
    // button stay in view.
    cart.content = kit::ScrollList(well, 8).content.node;
    cart.buyListTemplate = {"CartRow", BuildCartRow};

    const auto total = kit::Row(well, {.gap = 6, .padding = {8, 0}});
    gamekit::Text(total, "Shop/Total", TextStyles::Heading).Grow();
    kit::Icon(total, SoftIcon, 40);
    cart.totalPriceText = kit::Text(total, {}, TextStyles::Title).label;
    cart.buyButton = gamekit::PrimaryButton(well, "Shop/Buy", "local_shipping").button;
}

}

// Gives code outside this file a way to make product cards, as the builder itself is local to it.
Template ProductCardTemplate()
{
    return {"ProductCard", BuildProductCard};
}

void BuildOrderPage(Node& page)
{
    const auto row = kit::Row(kit::On(page), {.gap = 8, .across = Across::Fill});
    const auto catalogue = kit::Column(row, {.gap = 8}).Grow();
    const auto tabs = kit::TabBar(catalogue).Height(62);
    // AddShelfOfCards requires this component, so it has to come before both shelves.
    tabs.node->Add<AdvancedToggleGroup>();
    auto& spawner = page.Add<ShopProductSpawner>();
    spawner.contentPoint = AddShelfOfCards(catalogue, tabs, "Shop/Goods", "shopping_basket");
    spawner.contentRocksGroupPoint = AddShelfOfCards(catalogue, tabs, "Shop/Racks", "kitchen");
    AddCart(row);
}

}

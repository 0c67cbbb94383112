/*
 * Builds the shop's pages for licences and for the look of the store. Both use LicenseItemSpawner,
 * which is given a container, a list of item ids and a template. Licence rows and skin cards share
 * the helpers for the icon and the buy button, since both components are filled as a
 * UILicenseItemTemplate. The look page repeats the arrangement for each surface in the
 * configuration, with a tab, a grid and a spawner of its own.
 */
#include "economy/customization/CustomizationConfigurationSO.h"
#include "engine/core/DataAsset.h"
#include "scenes/hud/HudParts.h"
#include "scenes/hud/shop/ShopWindow.h"
#include "ui/customization/CustomizationItemTemplate.h"
#include "ui/customization/CustomizationNameReciver.h"
#include "ui/hud/LevelUISubscriber.h"
#include "ui/licenses/LicenseItemSpawner.h"
#include "ui/licenses/UIProgressLevelValue.h"
#include "ui/widgets/BasicToggleTween.h"
#include "ui/widgets/ToggleLooks.h"

namespace hud
{
namespace
{

// The highest level with a marker. The track also makes one for level 0, so it holds 16.
constexpr int MarkedLevels = 15;
// The most characters the store's name can have when typed into the rename field.
constexpr int LongestName = 18;

/// The button that shows the price, and afterwards a word.
kit::ButtonPart AddBuyButton(kit::Slot slot, UILicenseItemTemplate& row)
{
    // The button has two contents: its own label for the word, and a row with icon and amount for
    // the price. The component gets the row's node as priceInfo, so the price can be switched as a
    // whole.
    const auto button = gamekit::Clicking(kit::TextButton(slot, {}, {}, Palette::Accent)).Named("Buy");
    row.buyButton = button.button;
    row.buttonStateLocalizedText = button.label->node->Add<LocalizationText>();
    const auto price = kit::Row(button, {.gap = 6});
    kit::Icon(price, SoftIcon, 36);
    row.price = kit::Text(price, {}, TextStyles::Light).label;
    row.priceInfo = price.node;
    return button;
}

// The picture is 14 smaller than its stage, for instance 102 in a stage of 116. The level chip
// comes after it and sticks out 6 over the corner.
void AddIcon(kit::Slot slot, UILicenseItemTemplate& row, float size)
{
    const auto stage = kit::Shape(slot, Palette::Ice).Size(size, size);
    row.iconImage = kit::Picture(stage, {}, size - 14).At(Anchor::Center).image;
    row.level = kit::Chip(stage, ExperienceIcon, {}, Palette::Deep).At(Anchor::TopLeft, {-6, -6}).label;
}

void BuildLicenseRow(Node& root)
{
    const auto card = kit::CardRow(kit::On(root), {.gap = 14, .padding = 14});
    auto& row = root.Add<UILicenseItemTemplate>();
    AddIcon(card, row, 116);
    const auto details = kit::Column(card, {.gap = 4}).Grow();
    const auto offer = kit::Row(details);
    const auto facts = kit::Column(offer, {.gap = 0}).Grow();
    row.nameLocalizedText = KeyedText(kit::Text(facts, {}, TextStyles::Heading.Sized(25)));
    row.descriptionLocalizedText = KeyedText(kit::Text(facts, {}, TextStyles::Caption.Wrapped()).Height(52));
    AddBuyButton(offer, row).Width(156);
}

/// Fades to the page's colour while it is chosen, and stretches the bar under its name.
void Paging(const kit::TabPart& tab)
{
    auto& fade = tab.node->Add<PaginationToggleVisualUI>();
    fade.imageChange = tab.image;
    fade.onColor = Palette::Berry;
    // The resting colour is read from the tab as it stands, so this has to run before anything
    // recolours the tab.
    fade.offColor = tab.image->color;

    auto& stretch = tab.node->Add<BasicToggleTween>();
    stretch.targetObject =
        kit::Shape(tab, Palette::Lemon, {.radius = ImageStyle::Round}).At(Anchor::Bottom, {0, 4}).Size(28, 6).widget;
}

// The surface arrives as an extra argument because a template's builder is given only the root;
// BuildStylePage binds it in a lambda.
void BuildSkinCard(Node& root, const std::string& surface)
{
    const auto card = kit::Card(kit::On(root), {.gap = 6, .padding = 14});
    auto& row = root.Add<CustomizationItemTemplate>();
    row.customizationId = surface;
    row.selected = Palette::Leaf;
    row.unselected = Palette::Teal;
    row.selectedFullKeyLocalized = "Shop/Customization/Selected";
    row.unselectedFullKeyLocalized = "Shop/Customization/Select";
    AddIcon(card, row, 184);
    row.nameLocalizedText = KeyedText(kit::Text(card, {}, TextStyles::Heading.Sized(22).Centered()));
    kit::Spacer(card);
    AddBuyButton(card, row);
}

// The markers grow alike and so share the track's width. The label is added after the filled
// shape, to be seen on top of it.
Ref<UIProgressLevelValue> AddLevelMarker(const kit::TabBarPart& track)
{
    const auto area = kit::Area(track).Grow();
    auto& marker = area.node->Add<UIProgressLevelValue>();
    marker.filledArrowLevel = kit::Shape(area, Palette::Teal, {.radius = 12, .shine = 0.2f}).Stretch({2, 4}).node;
    marker.levelText = kit::Text(area, {}, TextStyles::Heading.Sized(16).Centered()).Stretch({6, 0}).label;
    marker.selectedToggle = area.node->Add<Toggle>();
    // Keeps a marker that cannot be used from looking disabled.
    marker.selectedToggle->greysOut = false;
    return marker;
}

void AddLevelTrack(kit::Slot page)
{
    const auto row = kit::Row(page, {.padding = {12, 0, 14, 0}});
    auto& display = row.node->Add<ProgressLevelUISubscriber>();
    // The badge fills in the label and gauge of the same component that gets the markers below, so
    // one subscriber serves the whole row.
    LevelBadge(row, display);
    const auto track = kit::TabBar(row).Height(52).Grow();
    for (int level = 0; level <= MarkedLevels; ++level)
        display.uiProgressLevelValues.push_back(AddLevelMarker(track));
    // It is hidden and not left out, so that index and level agree: the marker for level 7 is at
    // index 7. A hidden node also leaves its room in the track to the others.
    display.uiProgressLevelValues.front()->node->SetActive(false); // The track counts from 0, the store from 1.
}

void AddRenamePanel(kit::Slot page)
{
    const auto card = kit::CardRow(page, {.gap = 16, .padding = {20, 12}}).Named("Rename");
    auto& panel = card.node->Add<CustomizationNameReciver>();
    kit::Icon(card, "store", 48, Palette::Berry);
    gamekit::Text(card, "Shop/Customization/Name", TextStyles::Heading);
    // The name is read once, while the page is being built.
    panel.nameInputField = kit::InputBox(card, CustomizationName().Name.Value()).Grow().field;
    panel.nameInputField->maxLength = LongestName;
    const auto save = gamekit::PrimaryButton(card, "Shop/Customization/Rename");
    panel.saveButton = save.button;
    panel.saveButton->interactable = false; // The field starts with the present name.
    kit::Icon(save, SoftIcon, 36);
    panel.saveCostText = kit::Text(save, {}, TextStyles::Light).label;
}

}

void BuildLicensePage(Node& page)
{
    const auto column = kit::Column(kit::On(page));
    AddLevelTrack(column);
    // The spawner sits on the page, and the rows go into the content of the scrolling grid.
    auto& spawner = page.Add<LicenseItemSpawner>();
    spawner.licenseContent = kit::ScrollGrid(column, {.size = {540, 146}}).content.node;
    spawner.itemIds = DataAsset::Get<StringArraySO>("Configurations/LicenseShopItemIds");
    spawner.uiLicenseItemPrefab = {"LicenseRow", BuildLicenseRow};
}

void BuildStylePage(Node& page)
{
    const auto column = kit::Column(kit::On(page), {.gap = 10});
    AddRenamePanel(column);
    const auto tabs = kit::TabBar(column).Height(62);
    for (const CustomizationMaterial& surface : CustomizationConfigurationSO::Instance().customizationMaterials)
    {
        // The grid has to exist before its tab, which is given the node it belongs to.
        const auto cards = kit::Grid(column, {.size = {200, 366}, .columns = 5, .padding = 4});
        // Serves as the tab's name and as its text's key, so a surface added to the configuration
        // needs a text under this key.
        const std::string key = "Shop/Customization/" + surface.customizationId;
        const auto tab = kit::Tab(tabs, {}, {}, cards.node).Named(key);
        gamekit::Localize(tab.label, key);
        Paging(tab);
        auto& spawner = cards.node->Add<LicenseItemSpawner>();
        spawner.licenseContent = cards.node;
        spawner.itemIds = surface.materialItemIds;
        spawner.uiLicenseItemPrefab = {"SkinCard",
                                       [id = surface.customizationId](Node& root) { BuildSkinCard(root, id); }};
    }
}

}

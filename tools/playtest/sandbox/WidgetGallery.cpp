/*
 * Builds a sample scene that puts the widget kit to use: price tags and a sign in the world, a
 * HUD, and a dialog with three tabbed pages. Build makes the world first, then the HUD on one
 * overlay and the dialog on another, and connects the buttons last, when the parts they act on
 * exist. Parts that a caller will want to touch or read are stored in the returned WidgetGallery,
 * while purely visual ones are left to the node tree.
 */
#include "playtest/sandbox/WidgetGallery.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/widgets/text/Arabic.h"

namespace playtest::sandbox
{

namespace
{

// Each entry is both the file name of a picture and the title of a shop card, so a new one needs a
// matching PNG.
constexpr const char* Products[] = {"apple", "bananas", "bread", "cake",  "cereal", "cheese", "chips",  "coffee",
                                    "cola",  "donut",   "eggs",  "honey", "milk",   "pizza",  "yogurt", "water"};

// The index wraps around the list, so the wall can ask for more tags than there are products: 16
// gives the apple again.
std::string PictureOf(size_t product)
{
    return fmt::format("pictures/products/{0}.png", Products[product % std::size(Products)]);
}

void BuildWorld(Node& root)
{
    root.Child("Camera").SetLocalPosition({0, 1.6f, 0}).Add<Camera>();
    kit::WorldText(root.Child("Sign").SetLocalPosition({0, 2.45f, 4}), {3, 0.6f}, "Velmora", Palette::Deep);

    Node& wall = root.Child("Tags").SetLocalPosition({-1.1f, 0.9f, 2.4f}).SetLocalAngles({0, -35, 0});
    for (int i = 0; i < 120; ++i)
    {
        // Twelve tags to a row, ten rows. Tag 25 is in column 1 of row 2, at (0.26, 0.22). The
        // integer division is intended, and the steps exceed the panel size of 0.23 by 0.09, which
        // leaves narrow gaps between tags.
        Node& anchor = wall.Child("Tag").SetLocalPosition(Vec3(i % 12, i / 12, 0) * Vec3(0.26f, 0.11f, 0));
        const auto tag = kit::CardRow(kit::On(kit::WorldPanel(anchor, {0.23f, 0.09f})), {.gap = 4, .padding = 8});
        kit::Picture(tag, PictureOf(i), 84);
        kit::Text(tag, fmt::format("${0}.5", i % 9), TextStyles::Display).Grow();
    }
}

// Fills the HUD and keeps the parts that are used later. The coins come last because they need
// both the money pill's icon and the Use button.
void BuildHud(WidgetGallery& gallery, Node& hud)
{
    gallery.lookArea = kit::TouchArea(hud).Stretch({500, 0, 0, 0});
    gallery.stick = kit::Stick(hud).At(Anchor::BottomLeft, {64, 56});

    const auto purse = kit::Row(hud, {.gap = 20}).At(Anchor::TopLeft, {28, 22});
    const auto money = kit::Pill(purse, "pictures/icons/soft.png", "1250.5");
    kit::Pill(purse, "schedule", "08:30");
    kit::ProgressBar(purse, 0.6f).Width(220).label->SetText("60 / 100");
    kit::ProgressRing(purse, 0.7f, Palette::Lemon).label->SetText("7");

    gallery.open = kit::IconButton(hud, "storefront").At(Anchor::TopRight, {24, 20});
    kit::Badge(gallery.open, "3");

    const auto actions = kit::Row(hud, {.gap = 28, .across = Across::End}).At(Anchor::BottomRight, {48, 56});
    kit::ActionButton(actions, "file_download", "Drop", Palette::Tomato);
    gallery.use = kit::ActionButton(actions, "pan_tool", "Use", Palette::Accent, 132);
    gallery.use.node->Add<OutlineEffect>(OutlinePreset::Load("TutorialOutline").value());

    const auto tip = kit::Banner(hud).At(Anchor::Bottom, {0, 32}).MaxWidth(560);
    kit::Icon(tip, "lightbulb", 36, Palette::Lemon);
    kit::Text(tip, "Carry the box to a shelf and hold the button to fill it", TextStyles::Light.Sized(23).Wrapped());

    gallery.coins = kit::Particles(hud, "pictures/icons/coin.png", money.icon->widget);
    // The particles start from the Use button, so this must follow its creation above.
    gallery.coins.particles->origin = gallery.use.widget;
}

// Makes one settings row with an icon and a name, and returns the row so that the caller can put
// its control inside. The name grows, which leaves the control at the far end.
kit::ImagePart Setting(Node& page, std::string_view icon, std::string name)
{
    const auto row = kit::CardRow(page, {.padding = {20, 8}});
    kit::Icon(row, icon, 36, Palette::Teal);
    kit::Text(row, std::move(name), TextStyles::Heading).Grow();
    return row;
}

// Builds the page of controls and returns its node, which Build passes on to the tab. The slider
// starts at 3 on a scale of 0 to 10 and the field at "My shop"; the playtest counts on that slider
// value.
Node& BuildControls(WidgetGallery& gallery, Node& body)
{
    const auto page = kit::Column(body, {.gap = 20}).Grow();
    const auto settings = kit::Grid(page, {.size = {400, 88}, .columns = 2});
    gallery.slider = kit::SliderBar(Setting(settings, "volume_up", "Sound"), 0, 10, 3).Width(320);
    gallery.toggle = kit::Switch(Setting(settings, "vibration", "Vibration"));
    gallery.dropdown = kit::DropdownBox(Setting(settings, "hd", "Quality"), {"Low", "Medium", "High"});
    gallery.field = kit::InputBox(Setting(settings, "edit", "Name"), "My shop");

    const auto well = kit::Well(page).Grow();
    const auto chips = kit::Row(well, {.align = Align::Center}).Grow();
    kit::Chip(chips, "lock", "Level 4", Palette::Slate);
    kit::Chip(chips, "pictures/icons/hard.png", "25", Palette::White);
    kit::Chip(chips, {}, "Owned", Palette::Leaf);
    // Only 3 percent full, to show how the bar looks when its filled part is very short.
    kit::ProgressBar(chips, 0.03f, Palette::Lemon).Width(200);
    kit::Picture(chips, (Files::ProgramFolder() / "flags/us.png").string(), 72).image->style.radius = 10;

    const auto buttons = kit::Row(page);
    kit::DangerButton(buttons, "Clear", "delete");
    kit::IconButton(buttons, "remove", Palette::Tile);
    kit::IconButton(buttons, "add", Palette::Leaf);
    kit::Spacer(buttons);
    gallery.disabled = kit::PrimaryButton(buttons, "Locked", "lock");
    // Turned off after creation, so the button is still drawn and can be tapped, but must not
    // report a click.
    gallery.disabled.button->interactable = false;
    kit::SecondaryButton(buttons, "Later");
    gallery.primary = kit::PrimaryButton(buttons, "Buy", "shopping_cart").Width(220);
    return page;
}

// Makes one card for each product and returns the scroll list as the page of its tab.
Node& BuildShop(WidgetGallery& gallery, Node& body)
{
    gallery.shop = kit::ScrollGrid(body, {.size = {200, 280}});
    for (size_t i = 0; i < std::size(Products); ++i)
    {
        const auto card = kit::Card(gallery.shop.content, {.gap = 4, .padding = 12});
        kit::Picture(card, PictureOf(i), 132);
        kit::Text(card, Products[i], TextStyles::Heading.Centered()).Grow();
        // Buttons are added in the order of Products, so an index into addButtons is also a
        // product index. Prices start at 3: the apple costs $3 and the water, at index 15, $18.
        gallery.addButtons.push_back(kit::SecondaryButton(card, fmt::format("${0}", i + 3), "add_shopping_cart"));
        kit::Chip(card, {}, "×12").At(Anchor::TopRight, {8, 8});
    }
    return gallery.shop;
}

// Shows text that is hard to lay out: rich text, accents, Cyrillic, Arabic, a line that is too
// long and malformed bytes.
Node& BuildTexts(Node& body)
{
    const auto page = kit::Row(body, {.across = Across::Fill}).Grow();
    // Returns the card so that more lines can be added below the paragraph, as the Latin and
    // Cyrillic samples do.
    const auto sample = [&](std::string heading, std::string paragraph) {
        const auto card = kit::Card(page).Grow();
        kit::Text(card, std::move(heading), TextStyles::Title.Centered());
        kit::Divider(card);
        kit::Text(card, std::move(paragraph), TextStyles::Paragraph.Rich());
        return card;
    };

    const auto latin =
        sample("Latin", "Order <b>boxes</b>, fill the shelves and set <color=#F0533F>fair prices</color>. "
                        "¿Qué tal, señor? Promoção!");
    kit::Text(latin, "A line too long for its card shrinks until it fits", TextStyles::Heading);
    // In UTF-8 the byte FF is never valid, and C3 opens a two-byte character that does not follow.
    // The label has to cope with both.
    kit::Text(latin, "Broken bytes: \xFF\xC3", TextStyles::Caption);
    kit::Text(sample("Кириллица", "Закажите коробки, заполните полки и назначьте честные цены."), "Ж&g",
              TextStyles::Display.Sized(140));
    // Shaping runs on the pattern before the number goes in, so {0} has to come through it intact.
    // As the shaped pattern is known only at run time, fmt needs fmt::runtime and cannot check it
    // while compiling.
    sample("العربية",
           fmt::format(fmt::runtime(ShapeArabic(
                           "اطلب الصناديق واملأ الرفوف ثم حدد الأسعار. لديك {0} دولار و12 صندوقًا في المستودع.")),
                       250));
    return page;
}

}

WidgetGallery WidgetGallery::Build(Node& root)
{
    WidgetGallery gallery;
    BuildWorld(root);
    BuildHud(gallery, kit::Overlay(root));

    // Starts hidden, so the HUD can be worked first; the storefront button shows it.
    gallery.dialog =
        kit::Dialog(kit::Overlay(root, 10), {.title = "Widgets", .icon = "storefront", .width = 1160, .height = 660})
            .Hidden();
    const auto tabs = kit::TabBar(gallery.dialog.body);
    gallery.controlsTab = kit::Tab(tabs, "Controls", "tune", BuildControls(gallery, gallery.dialog.body));
    gallery.shopTab = kit::Tab(tabs, "Shop", "shopping_basket", BuildShop(gallery, gallery.dialog.body));
    gallery.textTab = kit::Tab(tabs, "Text", "translate", BuildTexts(gallery.dialog.body));

    // The handlers copy this reference instead of capturing gallery, which is a local that is
    // returned by value and would be gone when a click arrives.
    const Ref<Node> window = gallery.dialog.node;
    gallery.open.OnClick(window, [window] { window->SetActive(true); });
    gallery.dialog.close.OnClick(window, [window] { window->SetActive(false); });
    gallery.use.OnClick(gallery.coins.particles, &ParticleImage::Play);
    return gallery;
}

}

/*
 * Fills stations of the developer hall with UI widgets that can be tried by hand.
 * AddWidgetStations adds the stations and passes their windows to the helpers, which build rows of
 * a control and the widget it drives; the toast station has no window and acts when it is used.
 * The widgets are wired here in code: a component is added to a node, and its fields are pointed
 * at the labels, images and nodes built for it. Click handlers capture these parts by value, since
 * they run after the helper has returned.
 */
#include "engine/scene/Scenes.h"
#include "scenes/developer/Station.h"
#include "scenes/kit/GameKit.h"
#include "ui/licenses/LicenseBrolickLevel.h"
#include "ui/licenses/LicenseItemTemplateOld.h"
#include "ui/licenses/PreviewUnlockTemplate.h"
#include "ui/licenses/ProgressDataAssetOld.h"
#include "ui/licenses/UIProgressLevelValue.h"
#include "ui/quests/QuestProgressNotification.h"
#include "ui/widgets/BasicToggleTween.h"
#include "ui/widgets/Entrances.h"
#include "ui/widgets/LineBreakerByCharacters.h"
#include "ui/widgets/LoadingBarMinigame.h"
#include "ui/widgets/OutlineShadow.h"
#include "ui/widgets/ToggleLooks.h"

namespace workshop
{

namespace
{

/// A row of a window, with the name of what it shows.
kit::Box Exhibit(const kit::Box& window, const std::string& name)
{
    const auto row = kit::Row(window, {.gap = 24}).Named(name).Height(kit::ThumbSize);
    // The fixed width makes the controls of the rows start in one column, whatever the length of
    // the name.
    kit::Text(row, name).Width(320);
    return row;
}

void AddToast(Hall& hall)
{
    hall.Add("QuestProgressNotification", "Queues two toasts: a quest under way, and the same quest done.").OnUse([] {
        // The target is 5, so 3 gives a quest still under way and 5 a finished one. The
        // notification is looked up anew on each use and must be in a loaded scene by then, since
        // the result is used at once.
        for (const int served : {3, 5})
            Scenes::FindFirst<QuestProgressNotification>()->ShowNotification("Serve customers", served, 5);
    });
}

void AddToggleLooks(const kit::Box& window)
{
    constexpr Color Off = Palette::Slate, On = Palette::Orange;
    const auto swatch = [Off](const kit::Box& row) { return kit::Shape(row, Off).Size(90, 52); };

    auto row = Exhibit(window, "BasicToggleTween");
    // This component sits on the switch itself, while the tab and the recolouring below sit on
    // other nodes and so have to subscribe to OnChanged.
    auto& stretch = kit::Switch(row).node->Add<BasicToggleTween>();
    stretch.targetObject = swatch(row).widget;

    row = Exhibit(window, "UITabTween");
    const Ref<Toggle> tabToggle = kit::Switch(row).toggle;
    auto& tab = swatch(row).node->Add<UITabTween>();
    tab.tabLabel = kit::Text(tab.node, "Chosen", TextStyles::Light.Centered()).Stretch().Hidden().label;
    tab.widthOff = 90;
    tab.widthOn = 220;
    tabToggle->OnChanged.Subscribe(&tab, &UITabTween::SetToggleTween);

    row = Exhibit(window, "UIToggleRecolor");
    auto& recolor = row.node->Add<UIToggleRecolor>();
    kit::Switch(row).toggle->OnChanged.Subscribe(&recolor, &UIToggleRecolor::SetToggleRecolor);
    recolor.recolorImage = swatch(row).image;

    row = Exhibit(window, "PaginationToggleVisualUI");
    auto& page = kit::Switch(row).node->Add<PaginationToggleVisualUI>();
    page.imageChange = swatch(row).image;
    recolor.onColor = page.onColor = On;
    recolor.offColor = page.offColor = Off;
}

void AddWidgetEffects(const kit::Box& window)
{
    auto row = Exhibit(window, "MoveToTargetOnEnable");
    const auto slide = kit::SecondaryButton(row, "Slide in").Width(170);
    const auto star = kit::Picture(kit::Area(row).Size(64, 64), "pictures/icons/star.png", 64);
    star.node->Add<MoveToTargetOnEnable>();
    // Switching the node off and on gives a fresh enable, which starts the slide again;
    // SetActive(true) alone changes nothing on a node that is already active.
    slide.OnClick(star.node, [star] { star.node->SetActive(false).SetActive(true); });

    row = Exhibit(window, "LoadingBarMinigame");
    const auto drain = kit::SecondaryButton(row, "Drain").Width(170);
    const auto track = kit::Shape(row, Palette::Tile).Height(32).Grow();
    drain.OnClick(track.node, [track] {
        // A press clears the track before it builds a new bar, so the drain can be restarted
        // halfway and bars do not pile up.
        track.node->DestroyChildren();
        kit::Shape(track, Palette::Leaf).Stretch().node->Add<LoadingBarMinigame>().defaultTime = 3;
    });

    row = Exhibit(window, "OutlineShadow");
    const auto mark = kit::SecondaryButton(row, "Mark").Width(170);
    const auto marked = kit::Picture(kit::Area(row).Size(64, 64), "pictures/icons/coin.png", 40);
    mark.OnClick(marked.node, [marked] {
        // The button marks and unmarks in turn: a glow found in the coin's tree is destroyed, and
        // the press ends there.
        if (const auto old = marked.node->GetInTree<OutlineShadow>())
            return old->Destroy();
        marked.node->Child("Glow")
            .Build([](Node& glow) {
                // The image is assigned while the node is built, so it is in place when
                // SetOutlineTarget is called.
                glow.Add<OutlineShadow>().outlineImage = kit::Picture(kit::On(glow), "pictures/icons/sun.png").image;
            })
            .Require<OutlineShadow>()
            .SetOutlineTarget(*marked.widget);
    });

    row = Exhibit(window, "LineBreakerByCharacters");
    const auto write = kit::SecondaryButton(row, "Write").Width(170);
    // Under the row, where a line of fifty letters has room.
    const auto text = kit::Text(window, "Short", TextStyles::Paragraph.Sized(18));
    text.node->Add<LineBreakerByCharacters>();
    // The new text is 82 characters long, well past the fifty it speaks of, while "Short" has
    // five, so the breaker has nothing to break until the button is pressed.
    write.OnClick(text.node, [text] {
        text.label->SetText("A line holds at most fifty letters, so this long sentence goes on to the next line");
    });
}

void AddLevelTrack(const kit::Box& window)
{
    kit::Text(window, "LicenseBrolickLevel: ring the bell to move it", TextStyles::Caption);
    const auto bar = kit::ProgressBar(window).Height(32);
    auto& track = bar.node->Add<LicenseBrolickLevel>();
    track.fillImage = bar.filler;
    track.expValueText = bar.label;

    const auto markers = kit::Row(window, {.gap = 6});
    for (int level = 1; level <= 10; ++level)
    {
        const auto cell = kit::Shape(markers, Palette::Tile).Height(44).Grow();
        auto& marker = cell.node->Add<UIProgressLevelValue>();
        marker.selectedToggle = cell.node->Add<Toggle>();
        marker.filledArrowLevel = kit::Shape(cell, Palette::Teal).Stretch().node;
        marker.levelText = kit::Text(cell, {}, TextStyles::Body.Centered()).Stretch(4).label;
        // Pushed in level order, so level 1 is at index 0 and level 10 at index 9.
        track.uiProgressLevelValues.push_back(marker);
    }
}

void AddOldLicenseRow(const kit::Box& window)
{
    kit::Text(window, "LicenseItemTemplateOld with PreviewUnlockTemplate, from ProgressDataAssetOld",
              TextStyles::Caption);
    const auto card = kit::CardRow(window);
    auto& row = card.node->Add<LicenseItemTemplateOld>();
    Decimal total;
    for (const int level : {1, 2, 3})
        for (const LicenseItem& item : ProgressDataAssetOld::Instance().GetProgressItemsOnlyAvailableAtLevel(level))
        {
            const auto cell = kit::Column(card, {.gap = 2}).Grow();
            auto& preview = cell.node->Add<PreviewUnlockTemplate>();
            preview.iconPreview = kit::Picture(cell).image;
            preview.localizedText = gamekit::Localize(kit::Text(cell, {}, TextStyles::Caption.Centered()).label, {});
            preview.valueText = kit::Text(cell, {}, TextStyles::Body.Centered()).label;
            // Init is handed the icon, the level text and the name key, so it comes after the
            // three fields that point at the parts made for them.
            preview.Init(Texture::Load(item.icon), fmt::format("lvl {}", level), item.LocalizationNameKey());
            row.previewUnlockTemplates.push_back(preview);
            total += item.BasicPrice();
        }
    // Made after the loops, when the sum of the prices is known; this also puts it behind the last
    // cell of the card.
    const auto unlock = kit::PrimaryButton(card, fmt::format("{}", total), "lock_open").Named("Unlock");
    row.buttonUnlock = unlock.button;
    row.priceText = unlock.label;
}

}

void AddWidgetStations(Hall& hall)
{
    AddToast(hall);
    AddToggleLooks(hall.Add("Toggle looks", "Four ways for a switch to show that it is on.").Window());
    AddWidgetEffects(hall.Add("Widget effects", "A slide, a draining bar, a glow and a line breaker.").Window());

    const kit::Box licenses =
        hall.Add("Old licence widgets", "The level track, and a row that sells nothing.").Window();
    AddLevelTrack(licenses);
    AddOldLicenseRow(licenses);
}

}

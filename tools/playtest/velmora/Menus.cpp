/*
 * Plays one long session through the windows of the game and checks that what was changed survives
 * a restart. The steps build on each other: the shop visit completes the quest that is claimed
 * next, and the settings are changed last before the restart. ExpectAllKept then compares the
 * reloaded game with those changes. After that the windows are read in every language at three
 * screen sizes, and the session ends by logging out, coming back and quitting.
 */
#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "app/save/SaveLoadService.h"
#include "app/settings/SettingsModule.h"
#include "economy/currency/GoldModule.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/injection/Container.h"
#include "engine/platform/Device.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/kit/Kit.h"
#include "floor/racks/RackGroup.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Inspection.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/customization/CustomizationItemTemplate.h"
#include "ui/customization/CustomizationNameSubscriber.h"
#include "ui/quests/QuestElement.h"
#include "ui/settings/SettingPanel.h"
#include "ui/settings/UICustomOnOffToggle.h"
#include "ui/settings/UICustomSlider.h"

namespace playtest::velmora
{
namespace
{

// Contains tags and a format placeholder, and must reach the signs character for character:
// ExpectAllKept compares it with the label's text.
constexpr const char* NewName = "<b>Ada's</b> {0}";
constexpr const char* Cereal = "product25";
constexpr const char* Shelving = "rackShelvingSmall";
constexpr const char* NewSkin = "Skin_FloorOak";

Decimal Money()
{
    return Service<GoldModule>().GetSoftCurrency().Value();
}

/// The day's quests are drawn by chance; the saved set is given one that can be done in the shop.
void StartWithLicenseQuest(Playtest& test)
{
    // A quest of this kind drawn by chance is good enough, and saves the restart.
    if (std::ranges::count(Service<DailyQuestModule>().GetActiveQuests(), QuestType::BuyUpgrade, &Quest::Type) > 0)
        return;
    // Replaces the first quest in the stored preferences; the restart makes the game read them
    // again.
    Preferences::SetString("Quest_0_Type", "BuyUpgradeQuest");
    Preferences::SetInt("Quest_0_RequiredProgress", 1); // the one licence that the quest always asks for
    Preferences::Save();
    test.Restart();
    test.Wait(0.25);
}

void TakeOffers(Playtest& test)
{
    const Decimal before = Money();
    OpenWindow(test, "OffersButton", "UIDonateState");
    TakeOffer(test, 0);
    // An exact match, so nothing else may pay or cost money between the two readings.
    test.Expect(Money() == before + 150, "the first offer pays 150");
    Inspect(test, "offer-taken");

    TakeOffer(test, CrashCourse);
    test.Expect(Service<LevelModule>().GetBrolickLevel() == 2, "the crash course leads to level 2");
    test.Wait(1.5);
    test.Expect(DismissPopUps(test), "the level-up window was shown");
    CloseWindow(test);
}

void Redecorate(Playtest& test)
{
    const Decimal before = Money();
    OpenShopPage(test, "Style");
    Hands hands(test);
    for (const auto& row : Scenes::FindAll<CustomizationItemTemplate>())
        if (row->LicenseItem.id == NewSkin)
            hands.Tap(*row->buyButton->widget);
    // The tap puts the field in focus, so that the typing lands there.
    TapNamed(test, "Field");
    hands.Type(NewName);
    hands.Press(Key::Enter);
    TapNamed(test, "Shop/Customization/Rename");
    // Both purchases together cost 250: with 1000 at the start, exactly 750 must be left.
    test.Expect(Money() == before - 150 - 100, "the skin and the name are paid for");
}

void Shop(Playtest& test)
{
    Shopkeeper bot(test);
    bot.OpenShop();
    BuyLicense(test, "License_Snacks");
    Redecorate(test);
    for (const char* product : {Cereal, Shelving})
        AddToCart(test, product);
    Inspect(test, "cart");
    PayForCart(test);
    CloseWindow(test);
    test.Wait(1.5);
    Inspect(test, "delivery");
    bot.WaitForDeliveries();
    // The rack has to stand before there is a shelf for the cereal.
    bot.Unpack(Shelving);
    bot.PlaceRack();
    bot.Stock(Cereal);
}

int ClaimedQuests()
{
    return int(std::ranges::count_if(Service<DailyQuestModule>().GetActiveQuests(), &Quest::IsClaimed));
}

void ClaimQuest(Playtest& test)
{
    OpenWindow(test, "QuestsButton", "UIDailyQuestState");
    const Ref<QuestElement> row = Scenes::FindFirst<QuestElement>();
    // The licence bought in Shop has completed it. The tap below goes to the first row, so the
    // finished quest must be listed there.
    test.Expect(row->currentQuest->IsCompleted, "a quest is ready, and comes first");
    // Worked out before the tap. The reward's text must begin with a number: 40 on the row and 500
    // in hand make 540.
    const Decimal expected = Money() + std::stoi(row->rewardText->Text());
    Hands(test).Tap(*row->claimButton->widget);
    test.Expect(Money() == expected && ClaimedQuests() == 1, "the claim pays what it shows");
    test.Wait(0.5);
    Inspect(test, "quest-claimed");
    DismissPopUps(test);
    CloseWindow(test);
}

void ChangeSettings(Playtest& test)
{
    OpenWindow(test, "SettingsButton", "UISettingState");
    const SettingPanel& panel = *Scenes::FindFirst<SettingPanel>();
    Hands hands(test);
    // A tap lands in the middle, which sets each slider to about half of its range; ExpectAllKept
    // looks for that.
    for (const auto& slider : {panel.musicSlider, panel.soundSlider, panel.cameraSensitivitySlider})
        hands.Tap(*slider->widget);
    // One tap flips each toggle from on to off, the state looked for after the restart.
    for (const auto& toggle : {panel.musicToggle, panel.soundToggle, panel.vibrationToggle})
        hands.Tap(toggle->node->Require<Widget>());
    hands.Tap(*panel.customSettingsSlider->leftButton->widget);
    hands.Tap(*panel.fpsSettingSlider->rightButton->widget);

    // Ends the subscription together with this function, because the callback writes to a local
    // variable.
    const Scope listening;
    bool wasRated = false;
    Device::OnOpenUrl().Subscribe(listening, [&] { wasRated = true; });
    TapNamed(test, "Settings/Rate");
    test.Expect(wasRated, "the rate button opens the store page");
    TapNamed(test, "Next");
    CloseWindow(test);
}

void ExpectAllKept(Playtest& test, const std::string& language)
{
    test.Expect(Localization::GetLangData("LanguageName") == language, "the language is kept");
    test.Expect(ClaimedQuests() == 1, "the claimed quest is kept");
    test.Expect(Model::Load("models/store.glb")->FindMaterial("FloorSkin")->texture->Name().ends_with("floor_oak.png"),
                "the floor keeps its skin");
    const auto signs = Scenes::FindAll<CustomizationNameSubscriber>();
    test.Expect(signs.size() == 2 && signs[0]->nameText->Text() == NewName, "the name is on the signs");

    OpenWindow(test, "SettingsButton", "UISettingState");
    const SettingPanel& panel = *Scenes::FindFirst<SettingPanel>();
    // The value is scaled to its own range first, so a slider from 0 to 10 would pass between 4.8
    // and 5.2.
    for (const auto& slider : {panel.musicSlider, panel.soundSlider, panel.cameraSensitivitySlider})
        test.Expect(std::abs(InverseLerp(slider->Min(), slider->Max(), slider->Value()) - 0.5f) < 0.02f, "{} is kept",
                    slider->DebugName());
    for (const auto& toggle : {panel.musicToggle, panel.soundToggle, panel.vibrationToggle})
        test.Expect(!toggle->isOn.Value(), "{} is kept", toggle->DebugName());
    // ChangeSettings tapped the left button once, and that has to have led to step 0.
    test.Expect(panel.customSettingsSlider->ReactCurrentValue().Value() == 0, "the quality is kept");
    CloseWindow(test);
}

void InspectEveryLanguageAndScreen(Playtest& test)
{
    test.Until("closing time", CanEndDay, 200);
    const std::size_t languages = LocalizationSystem::LocalizationFileNames().size();
    const std::array<Vec2, 3> sizes{{{1280, 720}, {1024, 768}, {2400, 1080}}};
    for (std::size_t size = 0; size < sizes.size(); ++size)
    {
        test.Resize(sizes[size]);
        // Each pass moves on by one language, so the index counts from the one in use at the
        // start, not from the top of the list of files.
        for (std::size_t language = 0; language < languages; ++language)
        {
            // One language per size is photographed: index 4 at 1280 by 720, 3 at 1024 by 768, and
            // 0 at 2400 by 1080.
            InspectEveryWindow(test, Cereal, language == std::array{4u, 3u, 0u}[size]);
            OpenWindow(test, "SettingsButton", "UISettingState");
            TapNamed(test, "Next");
            CloseWindow(test);
        }
    }
    test.Resize(sizes[0]);
    EndDay(test);
}

void LogOutAndQuit(Playtest& test)
{
    OpenWindow(test, "SettingsButton", "UISettingState");
    // Logging out leads to the sign-in screen, so the store is entered again before quitting from
    // its settings.
    TapNamed(test, "Settings/Logout");
    test.Wait(0.25);
    EnterOffline(test);
    OpenWindow(test, "SettingsButton", "UISettingState");
    OpenWindow(test, "Settings/Quit", "UIQuitHudState");
    TapNamed(test, "Settings/Quit");
    test.Expect(!test.IsRunning(), "the quit button ends the game");
}

void PlayMenus(Playtest& test)
{
    Launch(test);
    StartWithLicenseQuest(test);
    EnterOffline(test);
    TakeOffers(test);
    Shop(test);
    ClaimQuest(test);
    ChangeSettings(test);

    // Taken before the restart, to be compared with what the reloaded game shows.
    const std::string language = Localization::GetLangData("LanguageName");
    test.Expect(language != "English", "the language has changed");
    test.Restart();
    test.Wait(0.25);
    EnterOffline(test);
    ExpectAllKept(test, language);
    InspectEveryLanguageAndScreen(test);
    // Needs the running game, which the next step ends.
    ReportProgress(test);
    LogOutAndQuit(test);
}

const Scenario menus("menus", "Works every window, restarts, and reads them all in each language on three screens",
                     PlayMenus);

}
}

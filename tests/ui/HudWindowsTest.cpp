/*
 * Opens and closes the HUD's windows as a player would and checks what each leaves behind: the
 * saved price, the state of the window managers, and whether the player has the controls back.
 * Many checks press something while a window, a curtain or a slider is still moving, so the
 * running times between the steps are part of the test. The last tests go through the languages,
 * looking at the size of words, the layout and the texts that must follow a change of language.
 */
#include "app/localization/LocalizationSystem.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/platform/Device.h"
#include "engine/scene/Screen.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "ui/HudTest.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/hud/DeliveryUISubscriber.h"
#include "ui/hud/LevelUISubscriber.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/milestones/BackstageCurtain.h"
#include "ui/milestones/NewLevelWindow.h"
#include "ui/milestones/RewardItemTemplate.h"
#include "ui/quests/QuestElement.h"
#include "ui/quests/QuestUI.h"
#include "ui/settings/SettingPanel.h"
#include "ui/settings/UICustomSlider.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

class HudWindowsTest : public HudTest
{
protected:
    HudWindowsTest()
    {
        Boot();
        Step(2);
    }

    static void OpenPriceSetter(const StoreProductStruct& product)
    {
        HudManager& hud = Service<HudManager>();
        // The panel gets its product before the HUD turns to its state, and the controls are
        // hidden by a separate call. The half second lets it finish opening.
        hud.PriceSetter->ShowSetPricePanel(product);
        hud.SetNewState("UIPriceSetterState");
        hud.AdaptivePlayerControl->SwitchState(AdaptiveUITypes::HideAll);
        RunFor(0.5);
    }
    static bool HasControls()
    {
        // The middle of the screen belongs to the look area only when nothing lies over it, so a
        // window or curtain left there makes this false.
        const Ref<Widget> middle = Widgets::At(Screen::Center());
        return middle && middle->node->name == "LookArea";
    }
    static void LeaveLevelUp()
    {
        // The window needs time to come in before its button is pressed. An advertisement may or
        // may not follow, so it is closed only if it is there.
        RunFor(1.5);
        Click("LevelUp/Continue");
        RunFor(0.1);
        if (Scenes::FindNode("AdCard"))
            Click("CloseAd");
        RunFor(0.7);
    }
};

TEST_F(HudWindowsTest, ThePriceRangeLiesAroundTheUsualPrice)
{
    // The range runs from 2 below the usual price to 5 above it, but never below 0.1: 3 gives 1 to
    // 8, and 1.5 gives 0.1 to 6.5. A usual price of 0.05 lies below its own range, so the slider
    // starts at 0.1.
    for (const auto& [usual, lowest, highest, start] :
         {std::array{3.0f, 1.0f, 8.0f, 3.0f}, {1.5f, 0.1f, 6.5f, 1.5f}, {0.05f, 0.1f, 5.05f, 0.1f}})
    {
        StoreProductStruct product = StoreProductConfigs::StoreProducts().front();
        product._editorPrice = usual;
        OpenPriceSetter(product);
        const Slider& slider = *Find<UIPriceSetter>().slider;
        EXPECT_EQ(Vec3(slider.Min(), slider.Max(), slider.Value()), Vec3(lowest, highest, start));
    }
}

TEST_F(HudWindowsTest, OnlyConfirmingChangesThePriceButEitherWayOutGivesTheControlsBack)
{
    const StoreProductStruct& cereal = StoreProductConfigs::StoreProducts().front();
    // Closing comes first, while the basic price is still in force; after a confirmed change it
    // would no longer be the price to expect.
    for (const auto& [way, confirms] : {std::pair{"Close", false}, {"Price/Confirm", true}})
    {
        OpenPriceSetter(cereal);
        float chosen = cereal.basicPrice().ToFloat();
        // The expected price is built up by the same thirteen float steps, since adding 1.3 at
        // once could round differently and the prices are compared exactly.
        for (int i = 0; i < 13; ++i, chosen += 0.1f)
            Click("+0.1");
        Click(way);
        RunFor(0.5);
        // The slider's own value is kept, not the two decimals that it shows.
        EXPECT_EQ(Service<StoreProductConfigs>().PriceProperty().At(cereal.id),
                  confirms ? Decimal(chosen) : cereal.basicPrice())
            << way;
        EXPECT_TRUE(HasControls()) << way;
    }
}

TEST_F(HudWindowsTest, SeveralLevelsAtOnceListOnlyTheLastOnesLicences)
{
    EXPECT_FALSE(Scenes::FindNode("LevelUpWindow"));
    // Levels 2 and 3 are both reached before a frame runs, so the window has to list what level 3
    // brings and nothing of level 2.
    ReachLevel(3);
    RunFor(2);
    std::vector<std::string> names;
    for (const auto& item : Scenes::FindAll<RewardItemTemplate>())
        names.push_back(item->textInfo->Text());
    EXPECT_EQ(names, (std::vector<std::string>{"Fresh produce", "Candy stripes"}));
    LeaveLevelUp();
    EXPECT_TRUE(HasControls());
    EXPECT_TRUE(Service<HudManager>().IsIn("UINewLevelState")); // There was nothing to go back to.
}

TEST_F(HudWindowsTest, ALevelUpReturnsToThePanelThatThePlayerNeeds)
{
    OpenPriceSetter(StoreProductConfigs::StoreProducts().front());
    ReachLevel(2);
    LeaveLevelUp();
    // The price panel was open when the level came, so leaving the level-up must return to it and
    // not to the plain HUD.
    EXPECT_TRUE(Service<HudManager>().IsIn("UIPriceSetterState"));
}

TEST_F(HudWindowsTest, ALevelReachedWhileTheLastOnesRowsComeInListsOnlyItsOwn)
{
    ReachLevel(9);
    RunFor(0.6); // The first of its three rows is coming in.
    ReachLevel(10);
    RunFor(2.5);
    std::vector<std::string> names;
    for (const auto& item : Scenes::FindAll<RewardItemTemplate>())
        names.push_back(item->textInfo->Text());
    // The two rows of level 9 still to come must be given up, and the one already there must be
    // cleared away.
    EXPECT_EQ(names, std::vector<std::string>{"Pick-me-ups"});
}

TEST_F(HudWindowsTest, ALevelUpAtTheRegisterLeavesTheWayOut)
{
    Find<BoxOfficeMiniGame>().Interact();
    ReachLevel(2);
    LeaveLevelUp();
    // The level-up must hand back the checkout with its leave button working, or the player would
    // be stuck at the register.
    Click("Checkout/Leave");
    RunFor(0.5);
    EXPECT_TRUE(HasControls());

    // Opening and closing another window afterwards shows that no trace of the checkout or the
    // level-up comes back with it.
    Click("SettingsButton");
    RunFor(0.5);
    Click("Close");
    RunFor(0.5);
    EXPECT_TRUE(HasControls());
}

TEST_F(HudWindowsTest, ALevelUpDuringTheLastOnesExitStaysOpen)
{
    ReachLevel(2);
    RunFor(1);
    Click("LevelUp/Continue");
    RunFor(0.05);
    if (Scenes::FindNode("AdCard"))
        Click("CloseAd");
    RunFor(0.2); // The window is still shrinking away.
    // The new level arrives while the old window is leaving, and the end of that exit must not
    // take the new window with it.
    ReachLevel(3);
    RunFor(1);
    EXPECT_TRUE(Scenes::FindNode("LevelUpWindow"));
    LeaveLevelUp();
    EXPECT_TRUE(HasControls());
}

TEST_F(HudWindowsTest, TheDayEndsOnceBehindTheCurtain)
{
    auto& days = Service<DaysAndTimeModule>();
    const auto& clock = Find<DayNightSubscriber>();
    // The day has not finished yet, so this call must do nothing: the curtain stays clear and the
    // button hidden.
    days.CurtainedNextDay();
    RunFor(0.3);
    EXPECT_EQ(BackstageCurtain::Instance().canvasGroup->alpha, 0);
    EXPECT_FALSE(clock.endDayButton->node->IsActive());

    ASSERT_TRUE(RunUntil([&] { return days.DayFinished.Value(); }, 170));
    EXPECT_EQ(clock.timeText->Text(), "08:00 PM");
    Click("HUD/EndDay");
    Click("DayEnd/Next");
    RunFor(0.7);
    // A second call while the curtain is still at work must not count: the day goes to 2, not 3.
    days.CurtainedNextDay();
    EXPECT_FALSE(HasControls());
    RunFor(1.2);
    EXPECT_EQ(clock.dayText->Text(), "2");
    EXPECT_FALSE(clock.endDayButton->node->IsActive());
    EXPECT_TRUE(HasControls());
}

TEST_F(HudWindowsTest, AWindowSpringsOutFromSevenTenthsAndClosesOnlyAtRest)
{
    const auto& windows = Service<UIManager>();
    // The second round shows that a window opened again starts from 0.7 once more, and not from
    // the 0.85 at which it was closed.
    for (int opening = 0; opening < 2; ++opening)
    {
        Click("QuestsButton");
        const Node& window = *Scenes::FindNode("UIDailyQuestState");
        EXPECT_FLOAT_EQ(window.LocalScale().x, 0.7f);
        float largest = 0;
        const auto watch = [&](double seconds) {
            // The condition never comes true, so this runs for the whole time and notes the
            // largest scale seen on the way.
            RunUntil(
                [&] {
                    largest = std::max(largest, window.LocalScale().x);
                    return false;
                },
                seconds);
        };
        watch(0.1);
        // Only 0.1 seconds in, the window is still popping up, so this press is dropped and must
        // not be carried out later either.
        Click("Close");
        watch(0.22);
        EXPECT_GT(largest, 1.05f) << "it springs past its size";
        EXPECT_FLOAT_EQ(window.LocalScale().x, 1);
        ASSERT_TRUE(windows.IsIn("UIDailyQuestState")) << "a close during the pop-in is dropped";

        Click("Close");
        RunFor(0.15);
        // The state changes only when the shrinking is over: 0.15 seconds after the press it still
        // holds, 0.1 seconds later it has gone back to the HUD.
        EXPECT_TRUE(windows.IsIn("UIDailyQuestState"));
        RunFor(0.1);
        EXPECT_FLOAT_EQ(window.LocalScale().x, 0.85f);
        EXPECT_TRUE(windows.IsIn("UIHudState"));
    }
}

TEST_F(HudWindowsTest, QuestsStandReadyThenOpenThenClaimed)
{
    auto& module = Service<DailyQuestModule>();
    const auto quests = module.GetActiveQuests();
    // Progress of 1000 is meant to complete these three, leaving quests 0 and 3 open.
    for (const int done : {1, 2, 4})
        module.NotifyQuestProgress(quests[done]->Type, 1000);
    const auto& list = Find<QuestUI>();

    Click("QuestsButton");
    // Before anything is claimed, the rows follow the module's own order, so row 1 below is quest
    // 1.
    for (int row = 0; const int quest : {0, 1, 2, 3, 4})
        EXPECT_EQ(list.questUIElements[row++]->currentQuest, quests[quest]);
    Click(list.questUIElements[1]->claimButton);
    EXPECT_EQ(Money(), 1000 + quests[1]->MoneyReward);
    // Claiming sorts the rows: 2 and 4 are ready, 0 and 3 still open, and the claimed 1 goes last.
    // Within each group the earlier order is kept.
    for (int row = 0; const int quest : {2, 4, 0, 3, 1})
        EXPECT_EQ(list.questUIElements[row++]->currentQuest, quests[quest]);
    EXPECT_TRUE(list.questUIElements.back()->completionIcon->IsActive());

    const std::string before = list.questUIElements[0]->titleText->Text();
    LocalizationSystem::SetLanguage("Spanish.json");
    // The window stays open through the change of language, so its rows have to renew their titles
    // themselves. The first row is now quest 2.
    EXPECT_NE(list.questUIElements[0]->titleText->Text(), before);
    EXPECT_EQ(list.questUIElements[0]->titleText->Text(), quests[2]->GetLocalizedTitle());
}

TEST_F(HudWindowsTest, AQuestRowShowsTheProgressSoFar)
{
    auto& module = Service<DailyQuestModule>();
    const auto quests = module.GetActiveQuests();
    // The quest must need more than one step, or a single step would complete it and show no
    // partial progress. At least one such quest has to be active, since the result is dereferenced
    // at once.
    const auto open = *std::ranges::find_if(quests, [](const auto& quest) { return quest->RequiredProgress > 1; });
    module.NotifyQuestProgress(open->Type, 1);

    Click("QuestsButton");
    RunFor(0.6);
    const auto row = std::ranges::find_if(Find<QuestUI>().questUIElements,
                                          [&](const auto& element) { return element->currentQuest == open; });
    ASSERT_NE(row, Find<QuestUI>().questUIElements.end());
    // A quest that needs 5 would read 1/5, with its bar a fifth full.
    EXPECT_EQ((*row)->progressText->Text(), fmt::format("1/{0}", open->RequiredProgress));
    EXPECT_FLOAT_EQ((*row)->progressFillImage->Value(), 1.0f / float(open->RequiredProgress));
}

TEST_F(HudWindowsTest, WindowsAndSelectorsIgnorePressesWhileTheyMove)
{
    Click("SettingsButton");
    // Pressed in the same frame as the opening, this close is dropped, so the window is still
    // there a second later.
    Click("Close");
    RunFor(1);
    ASSERT_TRUE(Service<UIManager>().IsIn("UISettingState"));

    const UICustomSlider& frameRate = *Find<SettingPanel>().fpsSettingSlider;
    Click(frameRate.rightButton);
    Step(2);
    // Two frames after the first press the slider is still moving, so this one must be ignored:
    // the value saved and the knob's place both stay those of the right button.
    Click(frameRate.leftButton);
    RunFor(0.3);
    EXPECT_EQ(Saved(SaveKey::Settings).intContainer.GetValue("TargetFPS"), 2);
    EXPECT_EQ(frameRate.trigger->node->LocalPosition(), frameRate.rightButton->node->LocalPosition());

    Click("Close");
    RunFor(0.5);
    EXPECT_TRUE(HasControls());
}

/// A word on a button shrinks by no more than a fifth.
TEST_F(HudWindowsTest, TheSkipAndClaimButtonsSayTheirWordsReadablyInEveryLanguage)
{
    const auto expectReadable = [](const Ref<Button>& button) {
        std::vector<Ref<Label>> words = button->node->GetAllInTree<Label>(Search::All);
        // Icons are labels too, in a font of their own, and are left out so that only the words
        // are measured.
        std::erase_if(words, [](const Ref<Label>& label) { return label->Style().font == Font::Icons; });
        // A failed assertion returns from the lambda alone, which is enough to keep words[0] below
        // from being read in an empty list.
        ASSERT_EQ(words.size(), 1u);
        for (const std::string& language : LocalizationSystem::LocalizationFileNames())
        {
            LocalizationSystem::SetLanguage(language);
            Step();
            EXPECT_GE(words[0]->FittedSize(), words[0]->Style().size * 0.8f) << language << ": " << words[0]->Text();
        }
    };
    // The delivery card may be hidden at this point, so the search includes inactive nodes and the
    // card is switched on by hand.
    const auto& delivery = *Scenes::FindAll<DeliveryUISubscriber>(Search::All).at(0);
    delivery.activeObject->SetActive(true);
    expectReadable(delivery.skipDelivery);
    Click("QuestsButton");
    RunFor(0.5);
    expectReadable(Find<QuestUI>().questUIElements.at(0)->claimButton);
}

TEST_F(HudWindowsTest, TheSettingsSpeakEveryLanguageWithoutSqueezingTheirWords)
{
    Click("SettingsButton");
    RunFor(1);
    ASSERT_TRUE(Service<UIManager>().IsIn("UISettingState"));
    const auto window = Find<SettingPanel>().node->GetAllInTree<Label>();
    for (const std::string& language : LocalizationSystem::LocalizationFileNames())
    {
        LocalizationSystem::SetLanguage(language);
        RunFor(0.2);
        // Only labels that are visible and belong to the settings count: hidden ones are not seen
        // by the player, and the HUD behind has words of its own. A size of 20 may shrink to 17.
        for (const Ref<Label>& label : Widgets::VisibleLabels())
            if (std::ranges::count(window, label) > 0 && label->Style().font != Font::Icons)
                EXPECT_GE(label->FittedSize(), label->Style().size * 0.85f) << language << ": " << label->Text();
    }
}

/// Shaped Arabic reads right to left inside its labels, but no control moves and no icon turns round, whether the
/// game starts in the language or turns to it.
TEST_F(HudWindowsTest, TheSettingsAreLaidOutAlikeInEveryLanguage)
{
    // Opens the settings, writes down what stands where, and closes them again, so that it can be
    // called repeatedly. Positions are rounded to whole units, which keeps tiny float differences
    // from counting as moves.
    const auto layout = [] {
        Click("SettingsButton");
        RunFor(1);
        EXPECT_TRUE(Service<UIManager>().IsIn("UISettingState"));
        // A control, and the parts it holds in place, such as the knob of a switch, stand where they stood in English.
        std::vector<std::string> seen;
        const auto isWords = [](const Widget& widget) {
            const Ref<Label> label = widget.node->Get<Label>();
            return label && label->Style().font != Font::Icons;
        };
        for (const Ref<Widget>& widget : Find<SettingPanel>().node->GetAllInTree<Widget>())
        {
            if (const Ref<Label> label = widget->node->Get<Label>(); label && label->Style().font == Font::Icons)
                seen.push_back(label->Text());
            if (!widget->parts.control && !widget->parts.target)
                continue;
            const Vec2 middle = widget->ScreenRect().Center();
            seen.push_back(fmt::format("{0} at {1:.0f}, {2:.0f}", widget->node->name, middle.x, middle.y));
            const std::vector<Ref<Widget>> parts = widget->node->GetAllInTree<Widget>();
            // A control that holds other controls does not list its parts, as those controls get
            // entries of their own.
            const bool holdsControls = std::ranges::any_of(parts, [&](const Ref<Widget>& part) {
                return part != widget && (part->parts.control || part->parts.target);
            });
            // In a row beside words, as the icon of a button, a part moves with their length.
            const auto isInRow = [](const Widget& part) { return part.Parent() && part.Parent()->parts.layout; };
            for (const Ref<Widget>& part : parts)
                if (!holdsControls && !isWords(*part) && !isInRow(*part))
                {
                    // Parts are measured from the middle of their control, so a part that shifts
                    // inside it shows up apart from a move of the whole.
                    const Vec2 offset = part->ScreenRect().Center() - middle;
                    seen.push_back(fmt::format("  {0} by {1:.0f}, {2:.0f}", part->node->name, offset.x, offset.y));
                }
        }
        // The button is looked for inside the settings, since other windows may have one of the
        // same name.
        for (const Ref<Button>& button : Find<SettingPanel>().node->GetAllInTree<Button>())
            if (button->node->name == "Close")
                Click(button);
        RunFor(1);
        return seen;
    };
    const auto english = layout();
    // Guards against a layout that found next to nothing, with which every comparison below would
    // pass.
    ASSERT_GT(english.size(), 25u);
    const auto expectAsInEnglish = [&](const std::vector<std::string>& seen, std::string_view when) {
        // Without equal lengths the loop could read past the end of the English list.
        ASSERT_EQ(seen.size(), english.size()) << when;
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], english[i]) << when;
    };
    for (const std::string_view code : {"ar", "pt", "ru", "es"})
    {
        LocalizationSystem::SetLanguageByCode(code);
        RunFor(0.2);
        expectAsInEnglish(layout(), fmt::format("{0} when turned to", code));
        // The second pass starts the game afresh with the device set to the language, so that the
        // settings are built in it rather than turned to it.
        Restart();
        Device::SetLanguageCode(code);
        Boot();
        Step(2);
        // If the device's code were not taken up, the game would start in English and the
        // comparison would prove nothing.
        ASSERT_NE(LocalizationSystem::CurrentLanguageFileName(), "English.json");
        expectAsInEnglish(layout(), fmt::format("{0} from the start", code));
    }
}

/// The level is a formatted text, which no key of the label's own brings into a newly chosen language.
TEST_F(HudWindowsTest, TheLevelLabelSpeaksTheLanguageChosenMeanwhile)
{
    // The progress display derives from the same type and would be found too, so the cast leaves
    // it out.
    const auto& display = FindWhere<UI::UISubscribers::LevelUISubscriber>(
        [](const auto& each) { return !dynamic_cast<const UI::UISubscribers::ProgressLevelUISubscriber*>(&each); });
    EXPECT_EQ(display.valueText->Text(), "Level 1");
    LocalizationSystem::SetLanguage("Spanish.json");
    // No frame runs after the change, so the label has to be rewritten as part of changing the
    // language.
    EXPECT_EQ(display.valueText->Text(), "Nivel 1");
    ReachLevel(2);
    EXPECT_EQ(display.valueText->Text(), "Nivel 2");
}

/// The shelves save a new price only while one of them holds the product, and customers may have emptied them by then.
TEST_F(HudWindowsTest, APriceConfirmedWhileNoShelfHoldsItIsKept)
{
    // A copy, not a reference, because the product is still needed after the restart has replaced
    // the running game.
    const StoreProductStruct cereal = StoreProductConfigs::StoreProducts().front();
    OpenPriceSetter(cereal);
    Click("+1");
    Click("Price/Confirm");
    RunFor(0.5);
    Restart();
    Boot();
    Step(2);
    EXPECT_EQ(Service<StoreProductConfigs>().PriceProperty().At(cereal.id), cereal.basicPrice() + 1);
}

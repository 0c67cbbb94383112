/*
 * Checks the tutorial at two levels. Some tests boot the game at a chosen saved index and look at
 * what the module reports, shows and stores. Others build a single step by hand on a booted floor,
 * Enter() it, act as the player would and watch IsCompleted, often followed by Exit() to see the
 * hints cleared away. Time matters throughout: several steps complete only some seconds after the
 * action, so the waits are set just before and just after that moment.
 */
#include "app/config/GameConfig.h"
#include "app/localization/LocalizationSystem.h"
#include "characters/customers/NPCClientsController.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/street/NpcDrunkardController.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/widgets/kit/Kit.h"
#include "floor/FloorTest.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/trash/Trash.h"
#include "floor/trash/TrashController.h"
#include "floor/zones/TriggerZoneControl.h"
#include "ui/pointers/Pointer.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/hints/Pulses.h"
#include "ui/tutorial/hints/TutorialModal.h"
#include "ui/tutorial/hints/TutorialPanelUISubscriber.h"
#include "ui/tutorial/hints/TutorialPointer.h"
#include "ui/tutorial/hints/TutorialTip.h"
#include "ui/tutorial/steps/CleaningSteps.h"
#include "ui/tutorial/steps/CombineStep.h"
#include "ui/tutorial/steps/ControlSteps.h"
#include "ui/tutorial/steps/InteractSteps.h"
#include "ui/tutorial/steps/PurchaseSteps.h"
#include "ui/tutorial/steps/SceneSteps.h"
#include "ui/tutorial/steps/TouchSteps.h"
#include "ui/tutorial/steps/TriggerZoneStep.h"

class Tutorial : public FloorTest
{
protected:
    static TutorialModule& Module() { return Service<TutorialModule>(); }

    // Starts a new run at the given step. The index has to be written between Restart() and
    // Boot(), because the module takes it up while booting. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void BootAt(int index)
    {
        Restart();
        WriteTutorialIndex(index);
        Boot();
        ASSERT_TRUE(Module().IsInitialized);
    }

    // Compares whole log lines, so the wording must match the analytics log exactly. The tests
    // count per boot: an event sent before the latest BootAt() is expected to be gone.
    static int EventsSent(std::string_view name)
    {
        return int(std::ranges::count(Log::Recent(), fmt::format("Analytics EVENT SEND: {}", name), &Log::Line::text));
    }

    // A bare node for steps that need a place in the world to point at.
    static TutorialPointConnector& Anchor()
    {
        return NewNode("Anchor").Add<TutorialPointConnector>(TutorialPointType::None);
    }
};

TEST_F(Tutorial, ReportsItsStartAndItsEndButNotAnEarlierEnd)
{
    BootAt(0);
    EXPECT_EQ(EventsSent("tutorial_started"), 1);
    // Taken from the module rather than written down, so steps can be added without touching this
    // test.
    const int count = int(Module().Steps().size());

    // The last step is entered but not yet done. Closing its window is what ends the tutorial.
    BootAt(count - 1);
    EXPECT_FALSE(Module().IsTutorialFinished);
    Find<TutorialModal>().CloseBtn();
    Step(4);
    EXPECT_TRUE(Module().IsTutorialFinished);
    // The saved index runs one past the last step, and that is how a later boot knows that the
    // tutorial is over.
    EXPECT_EQ(Saved(SaveKey::TutorialCompleteData).intContainer.GetValue("_currentTutorialIndex"), count);
    EXPECT_EQ(EventsSent("tutorial_started"), 0);
    EXPECT_EQ(EventsSent("tutorial_completed"), 1);

    // Already finished when loaded: the state is restored, but the end is not reported a second
    // time.
    BootAt(count);
    EXPECT_TRUE(Module().IsTutorialFinished);
    EXPECT_EQ(EventsSent("tutorial_completed"), 0);
}

TEST_F(Tutorial, ReadsANegativeSavedIndexAsTheFirstStep)
{
    // An index of -1 must behave like 0: the start is reported and the greeting opens.
    BootAt(-1);
    EXPECT_EQ(EventsSent("tutorial_started"), 1);
    Step(2);
    EXPECT_TRUE(Find<TutorialModal>().node->IsActive());
}

TEST_F(Tutorial, AModalSaysItsOwnTextFromItsFirstFrame)
{
    BootAt(0);
    TutorialModal& modal = Find<TutorialModal>();
    modal.CloseBtn();
    Step(4);
    ASSERT_FALSE(modal.node->IsActive());

    // The next window after the greeting, once it has been closed. The run enters a step in a frame's update, so what
    // the window holds right after it opens is what that frame draws.
    ShowModalStep farewell(&modal, TutorialData{.modal = {"Farewell"}});
    // Enter() runs as a task. It is kept in a variable so that its end can be checked after the
    // frames below.
    const Task<> entering = farewell.Enter();
    const Label& text = modal.titleTextLocalization->node->Require<Label>();
    const std::string wanted = Localization::GetLangData(TutorialData::Data{"Farewell"}.ModalKey());
    // The first pass checks before any Step(), so the text must be in place as soon as the window
    // opens.
    for (int frame = 0; frame < 4; ++frame, Step())
    {
        ASSERT_TRUE(modal.node->IsActive());
        EXPECT_EQ(text.Text(), wanted) << "frame " << frame;
    }
    EXPECT_TRUE(entering.IsDone());
}

TEST_F(Tutorial, ThePanelFollowsAChangeOfLanguage)
{
    BootAt(3);
    const TutorialData::Data box{"Box"};
    TutorialModule::SetTutorialPanelData(box);
    const auto& panel = Find<TutorialPanelUISubscriber>();
    ASSERT_TRUE(panel.activePanel->IsActive());
    const std::string before = panel.titleText->Text();
    LocalizationSystem::SetLanguage("Spanish.json");
    Step();
    // Shows that the text really changed. Without this, a key with the same words in both
    // languages would let the next check pass on a panel that was never refreshed.
    EXPECT_NE(panel.titleText->Text(), before);
    EXPECT_EQ(panel.titleText->Text(), Localization::GetLangData(box.PanelTitleKey()));
    EXPECT_EQ(panel.descriptionText->Text(), Localization::GetLangData(box.PanelDescriptionKey()));
}

TEST_F(Tutorial, HasTheSameStepsWhenNoLicenceIsOnOffer)
{
    BootAt(0);
    const size_t count = Module().Steps().size();
    // Writes the licence straight into the save and stores it, so that the next boot finds it
    // already owned.
    Saved(SaveKey::ProgressData).intContainer.SetValue("License_Snacks", 1);
    Service<SaveLoadService>().SaveData(SaveKey::ProgressData);

    BootAt(0);
    ASSERT_TRUE(Service<LicenseModule>().LicenseIsBuyedById("License_Snacks"));
    // The saved index is a position in this list. If owning a licence dropped a step, the same
    // index would mean another step.
    EXPECT_EQ(Module().Steps().size(), count);
}

TEST_F(Tutorial, ARestartKeepsWhatWasShelvedAndBringsAFreshBox)
{
    BootAt(0);
    ASSERT_EQ(Racks().size(), 1u);
    // Puts 5 Cereal on shelf 1, the same index that is read back after the restart.
    Racks()[0]->SetStashData({{1, Cereal, 5}});
    RunFor(0.5);

    BootAt(0);
    RunFor(0.5);
    // The rack from the first run must come back alone, without a second starting rack beside it.
    ASSERT_EQ(Racks().size(), 1u);
    EXPECT_EQ(Racks()[0]->InteractableStashes[1]->GetCountProductInStash(), 5);
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 2);
    EXPECT_EQ(Delivery().ProductBoxesInScene[1]->Count(), 12);
}

TEST_F(Tutorial, CustomersStartInsideAndNoDrunkardComes)
{
    BootAt(0);
    // The call is made on purpose while the tutorial runs, and it must have no effect.
    NpcDrunkardController::Instance().SpawnNpc();
    EXPECT_FALSE(NpcDrunkardController::Instance().IsAnyAbout());
    Find<NPCClientsController>().CreateNpc();
    // Inside the store z is positive, so the customer has not been placed out on the street.
    EXPECT_GT(Find<NPCClientsController>().Clients().at(0)->node->Position().z, 0);
}

TEST_F(Tutorial, AButtonCountsBeforeItsTurnButASliderDoesNot)
{
    Boot();
    const auto screen = kit::Overlay(NewNode("Screen"));
    const Ref<Button> button = kit::PrimaryButton(screen).button;
    const Ref<Slider> slider = kit::SliderBar(screen).slider;
    // Listens from its construction on. It is never entered here, and the click still completes
    // it.
    PressUIButtonStep press(button, {});
    SliderValueChangeStep slide(slider, {});

    button->OnClick();
    // Moved before Enter(), so this does not count. Only the change to 0.6 afterwards completes
    // the step.
    slider->SetValue(0.3f);
    slide.Enter();
    EXPECT_TRUE(press.IsCompleted);
    EXPECT_FALSE(slide.IsCompleted);
    slider->SetValue(0.6f);
    EXPECT_TRUE(slide.IsCompleted);
}

TEST_F(Tutorial, TouchHintsCompleteEachInItsOwnWay)
{
    Boot();
    auto& hint = kit::Area(kit::Overlay(NewNode("Screen"))).node->Add<TutorialPointer>();
    PointerWithDelayStep delayed(hint, {});
    delayed.Enter();
    // The hint is still popping in, so this touch is ignored, however long the test waits after
    // it.
    hint.OnPointerEnter();
    RunFor(2);
    EXPECT_FALSE(delayed.IsCompleted) << "it was touched while it popped in";
    hint.OnPointerEnter();
    // The delay ends between 0.9 and 1.1 seconds after the touch, and these two waits enclose it.
    RunFor(0.9);
    EXPECT_FALSE(delayed.IsCompleted);
    RunFor(0.2);
    EXPECT_TRUE(delayed.IsCompleted);
    delayed.Exit();

    // The parts are shared pointers because the combined step holds them too, while the test goes
    // on entering and leaving them by itself.
    const auto rotate = std::make_shared<RotateStep>(hint, TutorialData());
    const auto glow = std::make_shared<PointerStep>(hint, TutorialData());
    CombineStep both({rotate, glow});
    hint.node->SetLocalScale(1);
    rotate->Enter();
    glow->Enter();
    both.Enter();
    RunFor(0.5);
    EXPECT_FALSE(both.IsCompleted);
    hint.OnPointerEnter();
    glow->Exit();
    // The combined step needs a frame to notice that both of its parts are complete.
    Step();
    EXPECT_TRUE(both.IsCompleted);
    // Leaving the combination is not supported, so whoever runs it has to leave the parts one by
    // one.
    EXPECT_THROW(both.Exit(), NotImplemented);
    // The glow must leave nothing behind: the scale set above is back and the outline is removed.
    EXPECT_EQ(hint.node->LocalScale(), Vec3(1));
    EXPECT_FALSE(hint.node->Get<OutlineEffect>());
}

TEST_F(Tutorial, AZoneStepWaitsOnlyWhenThePlayerIsOnTheWrongSide)
{
    Boot();
    auto& anchor = Anchor();
    auto& zone = anchor.node->Add<TriggerZoneControl>();
    TriggerZoneStep enter(anchor, {}, TriggerZoneStep::OnAction::Enter, true);
    TriggerZoneStep exit(anchor, {}, TriggerZoneStep::OnAction::Exit, false);
    enter.Enter();
    exit.Enter();
    // The player is outside the zone from the start. Waiting for an exit is therefore over at
    // once, while waiting for an entry needs the zone's own signal.
    Step(2);
    EXPECT_TRUE(exit.IsCompleted);
    EXPECT_FALSE(enter.IsCompleted);
    zone.onEnterZone();
    EXPECT_TRUE(enter.IsCompleted);
    enter.Exit();
}

TEST_F(Tutorial, AnyLicenceCompletesTheUpgradeStep)
{
    Boot();
    BuyUpgradeStep step({}, Service<LicenseModule>());
    step.Enter();
    // Snacks comes before Dairy in the shop, so the step is not tied to the first licence on
    // offer.
    Service<LicenseModule>().BuyItemById("License_Dairy");
    EXPECT_TRUE(step.IsCompleted);
}

TEST_F(Tutorial, TheItemAndDeliveryStepsShowTheirHintsUntilTheyAreLeft)
{
    Boot();
    auto& anchor = Anchor();
    const TutorialData entry{.tip = {"Terminal"}};
    const Node& tip = *Find<TutorialTip>().node;
    BuyItemStep item(entry);
    DeliveryStep delivery(anchor, entry);
    // Both steps use the same tip, and the second also marks the anchor. Each pass must end with
    // both cleared, or the next one would start with leftovers.
    for (ITutorialStep* step : std::array<ITutorialStep*, 2>{&item, &delivery})
    {
        step->Enter();
        RunFor(1);
        EXPECT_FALSE(step->IsCompleted);
        EXPECT_TRUE(tip.IsActive());
        // Only the delivery step puts a Pointer on the anchor; the item step has no place to show.
        EXPECT_EQ(bool(anchor.node->Get<Pointer>()), step == &delivery);
        step->Exit();
        Step();
        EXPECT_FALSE(tip.IsActive());
        EXPECT_FALSE(anchor.node->Get<Pointer>());
    }
}

TEST_F(Tutorial, TheGarbageStepWaitsForEveryStartBag)
{
    Boot();
    CleaningGarbageStep step(TrashController::Instance().node->Add<TutorialPointConnector>(TutorialPointType::None),
                             {});
    step.Enter();
    // The wait before each bag gives the step time to complete too early, which it must not do
    // while a bag is left.
    for (const Ref<Trash>& bag : Scenes::FindAll<Trash>())
    {
        RunFor(1.1);
        EXPECT_FALSE(step.IsCompleted);
        bag->OnEndCleanUp();
    }
    // Even the last bag does not complete the step at once: it takes up to 1.1 seconds more.
    EXPECT_FALSE(step.IsCompleted);
    RunFor(1.1);
    EXPECT_TRUE(step.IsCompleted);
}

TEST_F(Tutorial, TheStainStepIgnoresBagsAndPutsTheChanceBack)
{
    Boot();
    auto& trash = TrashController::Instance();
    // The chance is a reference into the live configuration and follows the step's changes, while
    // the next line copies the value to compare with at the end.
    const float& chance = Service<GameConfig>().DataSO().PercentageChanceOfSplatterAppearance;
    const float usual = chance;
    CleaningRotStep step(Service<GameConfig>(), trash.node->Add<TutorialPointConnector>(TutorialPointType::None), {});
    const Task<> entering = step.Enter();
    EXPECT_EQ(chance, 1);

    trash.SpawnTrash();
    Step();
    // Enter() keeps waiting for a stain, and a bag on the floor must not end that wait.
    EXPECT_TRUE(entering.IsRunning());
    trash.SpawnSplatter({2, 0, 5}, false);
    Step();
    trash.GetSplatter()->OnEndCleanUp();
    EXPECT_TRUE(step.IsCompleted);
    // Exit() puts the usual chance back. Until then it stays at 1, even though the step is
    // complete.
    step.Exit();
    EXPECT_EQ(chance, usual);
}

TEST_F(Tutorial, AShelfStepWhoseCarriedBoxIsSoldWaitsForAnotherUse)
{
    Boot();
    RackGroup& rack = AddRack();
    const Ref<InteractableProductsBox> box = AddOpenBox(Cereal);
    InteractableListStep step(rack.node->Add<TutorialPointConnector>(TutorialPointType::None), {},
                              Service<SelectionSystemController>(), "InteractableStash", {}, {},
                              &Service<InteractableHandlerRef>());
    step.Enter();
    Hands().CatchObject(*box);
    RunFor(0.5);
    rack.InteractableStashes[0]->Interact();
    // The box vanishes while the step is still waiting after the use of the shelf. The 3 seconds
    // are longer than the 2.1 that suffice below, so the step is not merely late.
    box->node->Destroy();
    RunFor(3);
    EXPECT_FALSE(step.IsCompleted);

    // The step must still be listening after the lost box: a second use, left undisturbed,
    // completes it.
    rack.InteractableStashes[0]->Interact();
    RunFor(2.1);
    EXPECT_TRUE(step.IsCompleted);
}

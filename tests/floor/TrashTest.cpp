/*
 * Covers how litter appears, is saved and is removed, by the player or by a hired cleaner. The
 * trash controller owns eight spots for bags, and its occupancy is written to the save as a list
 * of booleans, which several tests compare in full. The chances of each kind of litter sit in the
 * shared game config, so tests set them there to make a draw certain or impossible. Cleaning takes
 * simulated time, and the checks look just before and just after its end.
 */
#include "app/config/GameConfig.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCController.h"
#include "characters/further_roles/NPCCleaner.h"
#include "characters/further_roles/PukeState.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "floor/FloorTest.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/trash/TrashController.h"
#include "scenes/people/CharacterTemplates.h"

class TrashTest : public FloorTest
{
protected:
    static TrashController& Controller() { return TrashController::Instance(); }
    static GameConfigSO& Tuning() { return Service<GameConfig>().DataSO(); }

    /// An x for each spot with a bag.
    static std::string Spots()
    {
        std::string spots;
        for (const Ref<TrashContainer>& spot : Controller().trashData.trashContainers)
            spots += spot->IsOccupied() ? 'x' : '.';
        return spots;
    }

    // Puts a cleaner at a random market point, so the walk to the first bag differs in length;
    // tests therefore wait for the sweeping to begin instead of counting seconds.
    static NPCStateMachine& HireCleaner()
    {
        AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::Market);
        auto& person =
            InstantiateCharacter(CharacterTemplate(AvatarType::Cleaner), NewNode("Staff"), "Cleaner", start.Position());
        person.Init(
            std::make_shared<NPCCleaner>(person, person.CharacterAvatar().Animator(), start, Service<GameConfig>()));
        return person;
    }
};

TEST_F(TrashTest, RecordOfAnyLengthFitsTheSpots)
{
    // A short record leaves the remaining spots free. Of ten entries only the first eight count,
    // so the true at index 7 fills the last spot and those at 8 and 9 are dropped. Unreadable text
    // gives no bags.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ContainerOccupied":[false,true]})", ".x......"},
        {R"({"ContainerOccupied":[true,false,false,false,false,false,false,true,true,true]})", "x......x"},
        {"{broken", "........"}};
    for (const auto& [record, spots] : cases)
    {
        Restart();
        // Both records must be written between the restart and the boot, since booting is what
        // loads them.
        WriteSave(SaveKey::TrashData, {.stringContainer = {{"game_trash_data", record}}});
        WriteSave(SaveKey::GameStartTrashCleared,
                  {.stringContainer = {{"start_trash_data", R"({"ContainerOccupied":[true]})"}}});
        Boot();
        EXPECT_EQ(Spots(), spots);
        Controller().SpawnStartTrash();
        // The same count in the three cases, although the saved record gave one, two or no bags
        // before.
        EXPECT_EQ(Controller().ActiveTrashCount(), 1);
    }
}

TEST_F(TrashTest, BagsOutlastARestartUntilTheyAreCleaned)
{
    Boot();
    const Vec3 third = Controller().trashData.trashContainers[2]->node->Position();
    Controller().SpawnTrashByNearestContainer(third);
    // The third spot is taken by the first bag, so the second goes to a free neighbour, index 1.
    Controller().SpawnTrashByNearestContainer(third);
    Restart();
    Boot();
    EXPECT_EQ(Spots(), ".xx.....");

    // Hands back the bag at index 1 here, so only index 2 stays true. The save is updated within
    // the call, without waiting.
    Controller().GetTrash()->OnEndCleanUp();
    EXPECT_EQ(Saved(SaveKey::TrashData).stringContainer.GetValue("game_trash_data"),
              R"({"ContainerOccupied":[false,false,true,false,false,false,false,false]})");
}

TEST_F(TrashTest, KindsShareTheDrawByTheirChancesAndNoneTakesWhatIsLeft)
{
    struct Case
    {
        float splatter, vomit, trash;
        /// In the order of TrashType.
        std::array<float, 4> shares;
    };
    Boot();
    // In the first case none gets 1 - 0.6 = 0.4. In the last the chances add up to 2, so they are
    // scaled by half to 0.5, 0.25 and 0.25, and nothing is left for none.
    for (const Case& each : {Case{0.1f, 0.2f, 0.3f, {0.4f, 0.1f, 0.2f, 0.3f}}, Case{0, 0, 0, {1, 0, 0, 0}},
                             Case{1, 0.5f, 0.5f, {0, 0.5f, 0.25f, 0.25f}}})
    {
        Tuning().PercentageChanceOfSplatterAppearance = each.splatter;
        Tuning().PercentageChanceOfSplatterVomitAppearance = each.vomit;
        Tuning().PercentageChanceOfTrashAppearance = each.trash;
        // With this many draws the standard deviation of a share is at most about 0.0035, so the
        // tolerance of 0.02 does not fail by chance.
        constexpr int Draws = 20000;
        std::array<int, 4> counts{};
        for (int i = 0; i < Draws; ++i)
            ++counts[size_t(Controller().GetRandomTrashType())];
        for (size_t type = 0; type < counts.size(); ++type)
            EXPECT_NEAR(float(counts[type]) / Draws, each.shares[type], 0.02) << "type " << type;
    }
}

TEST_F(TrashTest, PukingTakesItsTimeOnlyWhenTheDrawSaysVomit)
{
    Boot();
    NPCStateMachine& person = HireCleaner();
    Animator& animator = person.CharacterAvatar().Animator();
    PukeState puke(2, animator, person);
    int exits = 0;
    puke.OnStateExit.Subscribe(&puke, [&] { ++exits; });

    Tuning().PercentageChanceOfSplatterVomitAppearance = 0;
    // Vomit cannot be drawn, so the state exits within Enter, before any frame runs.
    puke.Enter();
    EXPECT_EQ(exits, 1);

    // With the other chances at 0 and vomit at 1 the draw is certain. The state lasts 2 s: still
    // on at 1.9, over at 2.1.
    Tuning().PercentageChanceOfSplatterAppearance = Tuning().PercentageChanceOfTrashAppearance = 0;
    Tuning().PercentageChanceOfSplatterVomitAppearance = 1;
    puke.Enter();
    RunFor(1.9);
    EXPECT_EQ(animator.CurrentState(), "Vomit");
    EXPECT_EQ(exits, 1);
    RunFor(0.2);
    EXPECT_EQ(exits, 2);

    // A disabled controller also ends the state at once, even though the draw would still say
    // vomit.
    Controller().SetEnabled(false);
    puke.Enter();
    EXPECT_EQ(exits, 3);
}

TEST_F(TrashTest, CleanerTakesBagsBeforeStainsAndMovesOnWhenSomebodyIsQuicker)
{
    Boot();
    // The stain is there before the bags, so going for the bags first cannot be explained by order
    // of appearance.
    Controller().SpawnSplatter({-2, 0, 2.5f}, true);
    Controller().SpawnTrash();
    Controller().SpawnTrash();
    const Animator& animator = HireCleaner().CharacterAvatar().Animator();
    const auto isSweeping = [&] { return animator.GetBool("Clean"); };

    ASSERT_TRUE(RunUntil(isSweeping, 30));
    // Somebody else finishes the bag being swept. The cleaner must stop within this call, not at
    // the next frame.
    Controller().GetTrash()->OnEndCleanUp();
    EXPECT_FALSE(isSweeping());

    ASSERT_TRUE(RunUntil(isSweeping, 30));
    // The second bag needs a full sweep of its own: it is there 0.2 s before the end and gone 0.2
    // s after it.
    RunFor(Tuning().NpcStaffCleanSpeed - 0.2);
    EXPECT_TRUE(Controller().GetTrash());
    RunFor(0.4);
    EXPECT_FALSE(Controller().GetTrash());

    // Kept in a reference because the controller stops returning the stain once it is cleaned.
    const Ref<SplatterToClean> stain = Controller().GetSplatter();
    ASSERT_TRUE(RunUntil([&] { return !stain->node->IsActive(); }, 30));
    EXPECT_FALSE(Controller().GetSplatter());
}

TEST_F(TrashTest, CleanerMovesOnFromABagThatWasPutAwayWhileHeSwept)
{
    Boot();
    Controller().SpawnTrash();
    const Animator& animator = HireCleaner().CharacterAvatar().Animator();
    const auto isSweeping = [&] { return animator.GetBool("Clean"); };
    ASSERT_TRUE(RunUntil(isSweeping, 30));
    // Hiding the node skips OnEndCleanUp, so the cleaner gets no word of it and must cope when his
    // sweeping time runs out.
    Controller().GetTrash()->node->SetActive(false);
    RunFor(Tuning().NpcStaffCleanSpeed + 0.3);
    EXPECT_FALSE(isSweeping());
}

TEST_F(TrashTest, HoldingTheActionOnABagDrainsItsBarAndReleasingEarlierLeavesIt)
{
    Boot();
    Controller().SpawnTrash();
    const Ref<Trash> bag = Controller().GetTrash();
    const Vec3 at = bag->node->Position();
    StandAt(at + Vec3(0.8f, 0, 0.3f));
    LookAt(at + Vec3(0, 0.3f, 0));
    ASSERT_EQ(Service<SelectionSystemController>().CurrentSelectable->Transform(), bag->node);
    const Image& bar = *bag->progressBar;
    const auto isBarShown = [&] { return bar.node->Parent()->IsActive(); };

    Input::Push(KeyEvent{Key::E, true});
    RunFor(0.5);
    EXPECT_TRUE(isBarShown());
    // A bag takes 2 s, so 0.5 s drains a quarter of the bar.
    EXPECT_NEAR(bar.FillAmount(), 0.75f, 0.02f);
    Input::Push(KeyEvent{Key::E, false});
    RunFor(0.5);
    EXPECT_FALSE(isBarShown());
    EXPECT_EQ(Spots(), "..x.....");

    // Starts again from a full bar: 1.9 s of 2 leave 0.05. Had the earlier 0.5 s counted, the bag
    // would be gone by now.
    Input::Push(KeyEvent{Key::E, true});
    RunFor(1.9);
    EXPECT_NEAR(bar.FillAmount(), 0.05f, 0.02f);
    EXPECT_TRUE(bag->node->IsActive());
    RunFor(0.2);
    Input::Push(KeyEvent{Key::E, false});
    EXPECT_FALSE(bag->node->IsActive());
    EXPECT_EQ(Spots(), "........");
    EXPECT_EQ(Saved(SaveKey::TrashData).stringContainer.GetValue("game_trash_data"),
              R"({"ContainerOccupied":[false,false,false,false,false,false,false,false]})");
}

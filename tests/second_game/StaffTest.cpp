/*
 * Checks that a cleaner who is dismissed while sweeping stops, and takes up the work again after
 * being hired back.
 */
#include "engine/scene/Scenes.h"
#include "second_game/TownTest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/CleanerController.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"

namespace Quendal
{

using StaffTest = TownTest;

// Dirt is an item whose interaction is cleaning, so the number falls as the cleaner finishes a
// piece.
static int DirtLeft()
{
    auto items = Scenes::FindAll<ItemScript>();
    return int(
        std::ranges::count(items, InteractionType::Clean, [](const auto& item) { return item->interactionType; }));
}

TEST_F(StaffTest, ACleanerDismissedInMidSweepSweepsAgainOnceHiredBack)
{
    Enter();
    auto& tools = MechanicSelectionManager::Instance();
    const CleanerController& cleaner = Game().Cleaner->Require<CleanerController>();
    const int dirt = DirtLeft();
    ASSERT_GE(dirt, 2);
    tools.Click_Button_Hire_Cleaner();
    ASSERT_TRUE(RunUntil([&] { return cleaner.isCleaning; }, 60));
    // One second into the sweep, the dismissal interrupts it rather than preceding or following
    // it.
    RunFor(1);
    tools.Click_Button_Dismiss_Cleaner();
    // Ten seconds give an interrupted sweep time to show if it still runs on.
    RunFor(10);
    EXPECT_EQ(DirtLeft(), dirt) << "nothing is swept while dismissed";

    tools.Click_Button_Hire_Cleaner();
    EXPECT_TRUE(RunUntil([&] { return DirtLeft() < dirt; }, 60)) << "back at work";
}

}

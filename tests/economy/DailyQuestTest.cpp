/*
 * Checks that quest progress survives a relaunch on the same day, starts over on another date, and
 * pays its reward once. Relaunch closes the application and opens it again on the same data
 * folder.
 */
#include "GameTest.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/storage/Preferences.h"

#include <set>

namespace
{

struct DailyQuestTest : GameTest
{
    DailyQuestTest() { BootServices(); }

    static DailyQuestModule& Quests() { return Service<DailyQuestModule>(); }
    static std::shared_ptr<Quest> First() { return Quests().GetActiveQuests().at(0); }

    void Relaunch(std::chrono::hours later = {})
    {
        // Quit sets the calendar to the moment the run ended, so the shift must come after it, and
        // before Start passes the calendar on.
        Quit();
        calendar += later;
        Start();
        BootServices();
    }
};

TEST_F(DailyQuestTest, ProgressLastsTheDayWithoutAClaim)
{
    std::set<QuestType> kinds;
    for (const auto& quest : Quests().GetActiveQuests())
        kinds.insert(quest->Type);
    EXPECT_EQ(kinds.size(), 5u);

    Quests().NotifyQuestProgress(First()->Type, 1);
    Relaunch();
    EXPECT_EQ(First()->CurrentProgress, 1);
    // An earlier date counts as a new day too.
    Relaunch(std::chrono::hours(-24));
    EXPECT_EQ(First()->CurrentProgress, 0);
}

TEST_F(DailyQuestTest, AClaimPaysWhatItShowsOnce)
{
    // Nothing has been done for the quest yet, so the claim is refused.
    Quests().ClaimQuestReward(First());
    EXPECT_FALSE(First()->IsClaimed);

    Quests().NotifyQuestProgress(First()->Type, 200);
    Quests().ClaimQuestReward(First());
    Relaunch();
    Quests().ClaimQuestReward(First());
    // Claimed before and after the relaunch, the quest pays once, on top of the 1000 at the start.
    EXPECT_EQ(Service<GoldModule>().GetSoftCurrency().Value(), 1000 + First()->MoneyReward);
    EXPECT_EQ(Service<LevelModule>().GetCurrentExp(), 20);
}

}

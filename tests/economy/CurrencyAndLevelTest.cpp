/*
 * Follows the balance and the level through spending, granting and restarts. Each test boots the
 * services, changes values through the modules, and reads them back directly or after a restart on
 * the same data folder.
 */
#include "GameTest.h"
#include "app/config/GameConfig.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"

namespace
{

struct CurrencyAndLevelTest : GameTest
{
    static GoldModule& Gold() { return Service<GoldModule>(); }
    static LevelModule& Level() { return Service<LevelModule>(); }
    static Decimal Soft() { return Gold().GetSoftCurrency().Value(); }
};

TEST_F(CurrencyAndLevelTest, SpendingIsExactAndTheSaveCutsTheFraction)
{
    BootServices();
    // A new game holds 1000, so this is refused, and a refusal writes nothing to the save.
    EXPECT_FALSE(Gold().SpendSoft(Decimal(1000.01)));
    EXPECT_TRUE(Saved(SaveKey::GoldData).intContainer.empty());
    EXPECT_TRUE(Gold().SpendSoft(Decimal(12.5)));
    EXPECT_EQ(Soft(), Decimal(987.5));

    Restart();
    BootServices();
    // The save holds whole numbers, so 987.5 comes back as 987.
    EXPECT_EQ(Soft(), 987);
    EXPECT_TRUE(Gold().SpendSoft(987));
}

TEST_F(CurrencyAndLevelTest, SavedValuesAreTakenAsTheyStandAndTheTableIsReadAtTheLevel)
{
    WriteSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", 250}, {"_hardCurrency", 7}}});
    WriteSave(SaveKey::BrolickData, {.intContainer = {{"_brolickLevel", 3}, {"_currentExp", 4}}});
    BootServices();
    Service<GameConfig>().DataSO().LevelExps = {1, 10, 40, 90};
    EXPECT_EQ(Soft(), 250);
    EXPECT_EQ(Gold().GetHardCurrency().Value(), 7);
    EXPECT_EQ(Level().GetBrolickLevel(), 3);
    EXPECT_EQ(Level().GetCurrentMaxExp(), 4 + 90);
    // With the 4 already held this makes 90, exactly the entry for level 3, and that is enough to
    // rise.
    Level().AddBrolickExp(86);
    EXPECT_EQ(Level().GetBrolickLevel(), 4);
    // Level 4 is one past the last index of the four entries.
    EXPECT_THROW(Level().GetCurrentMaxExp(), std::out_of_range) << "the level is used as the index, unclamped";
}

TEST_F(CurrencyAndLevelTest, OneGrantRaisesSeveralLevelsInOrder)
{
    BootServices();
    Service<GameConfig>().DataSO().LevelExps = {1, 10, 40};
    std::vector<int> levels;
    Level().OnLevelUp.Subscribe(App(), [&](int level) { levels.push_back(level); });
    Level().AddBrolickExp(55);
    // Of the 55, level 2 takes 10 and level 3 takes 40, which leaves 5. Level 3 lies beyond the
    // table and is measured against its last entry, so 5 / 40 = 0.125, and 35 more reach level 4.
    EXPECT_EQ(Level().GetReactCurrentPercentExp().Value(), 0.125f);
    Level().AddBrolickExp(35);
    EXPECT_EQ(levels, (std::vector{2, 3, 4}));

    Restart();
    BootServices();
    EXPECT_EQ(Level().GetBrolickLevel(), 4);
}

}

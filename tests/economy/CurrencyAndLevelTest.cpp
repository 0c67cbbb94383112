#include "GameTest.h"
#include "app/config/GameConfig.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"

#include <limits>

namespace
{

constexpr int IntMax = std::numeric_limits<int>::max();

struct CurrencyAndLevelTest : GameTest
{
    static GoldModule& Gold() { return Service<GoldModule>(); }
    static LevelModule& Level() { return Service<LevelModule>(); }
    static Decimal Soft() { return Gold().GetSoftCurrency().Value(); }
};

TEST_F(CurrencyAndLevelTest, SpendingIsExactAndTheSaveCutsTheFraction)
{
    BootServices();
    EXPECT_FALSE(Gold().SpendSoft(Decimal(1000.01)));
    EXPECT_TRUE(Saved(SaveKey::GoldData).intContainer.empty());
    EXPECT_TRUE(Gold().SpendSoft(Decimal(12.5)));
    EXPECT_EQ(Soft(), Decimal(987.5));

    Restart();
    BootServices();
    EXPECT_EQ(Soft(), 987);
    EXPECT_TRUE(Gold().SpendSoft(987));
}

TEST_F(CurrencyAndLevelTest, DamagedSavesNeitherWrapNorHang)
{
    WriteSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", IntMax}, {"_hardCurrency", -5}}});
    WriteSave(SaveKey::BrolickData, {.intContainer = {{"_brolickLevel", IntMax}, {"_currentExp", IntMax}}});
    BootServices();
    Gold().AddSoft(10);
    Level().AddBrolickExp(1000);
    EXPECT_EQ(Soft(), IntMax);
    EXPECT_EQ(Gold().GetHardCurrency().Value(), 0);
    EXPECT_GT(Level().GetBrolickLevel(), 1);
    EXPECT_GT(Level().GetCurrentMaxExp(), 0) << "past the end of the level table";
}

TEST_F(CurrencyAndLevelTest, ALevelThatAsksForNothingIsRejectedAtLoad)
{
    for (const char* tuning : {R"({"LevelExps": [10, 0]})", R"({"LevelExps": [10, -5, 20]})"})
        EXPECT_THROW(Json::Parse(tuning).As<GameConfigSO>(), DataError) << tuning;
}

TEST_F(CurrencyAndLevelTest, OneGrantRaisesSeveralLevelsInOrder)
{
    BootServices();
    Service<GameConfig>().DataSO().LevelExps = {1, 10, 40};
    std::vector<int> levels;
    Level().OnLevelUp.Subscribe(App(), [&](int level) { levels.push_back(level); });
    Level().AddBrolickExp(55);
    EXPECT_EQ(Level().GetReactCurrentPercentExp().Value(), 0.125f);
    Level().AddBrolickExp(35);
    EXPECT_EQ(levels, (std::vector{2, 3, 4}));

    Restart();
    BootServices();
    EXPECT_EQ(Level().GetBrolickLevel(), 4);
}

}

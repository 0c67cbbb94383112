/*
 * Checks how the game's tuning values are read from JSON, shared between readers and changed by
 * remote values. GameConfig hands out one GameConfigSO by reference, so a change made through it
 * is seen by later readers.
 */
#include "GameTest.h"
#include "app/config/GameConfig.h"

namespace
{

using Tuning = GameTest;

TEST_F(Tuning, TheSalesBetweenAdsAreReadUnderEitherName)
{
    // No key gives the default 20, and either spelling sets the value. With both present,
    // OrdersForAds wins.
    const std::pair<const char*, int> assets[] = {{"{}", 20},
                                                  {R"({"OrderForAds":7})", 7},
                                                  {R"({"OrdersForAds":3})", 3},
                                                  {R"({"OrderForAds":7,"OrdersForAds":3})", 3}};
    for (const auto& [text, orders] : assets)
        EXPECT_EQ(Json::Parse(text).As<GameConfigSO>().OrdersForAds, orders) << text;
}

TEST_F(Tuning, EveryReaderSharesTheOneLiveAsset)
{
    BootServices();
    GameConfigSO& first = Service<GameConfig>().DataSO();
    first.PercentageChanceOfSplatterAppearance = 1;
    // Compares addresses: a copy with equal values would not pass.
    EXPECT_EQ(&Service<GameConfig>().DataSO(), &first);
    EXPECT_EQ(Service<GameConfig>().DataSO().PercentageChanceOfSplatterAppearance, 1);
}

TEST_F(Tuning, RemoteValuesWithNothingFetchedSetOnlyThePassersByAndTheLevelTable)
{
    BootServices();
    GameConfigSO& config = Service<GameConfig>().DataSO();
    const float delivery = config.DeliveryTime;
    const int quests = config.questConfig.QuestsPerDay, orders = config.ExperiancePerOrder;

    config.SetRemoteDatas();
    EXPECT_EQ(std::tie(config.DeliveryTime, config.questConfig.QuestsPerDay, config.ExperiancePerOrder),
              std::tie(delivery, quests, orders));
    // These two take fixed values even though nothing was fetched, while the three above keep what
    // they had.
    EXPECT_EQ(std::tie(config.CreatePatrolNpc.min, config.CreatePatrolNpc.max), std::make_tuple(3, 6));
    EXPECT_EQ(config.LevelExps,
              (std::vector{1, 10, 40, 100, 230, 250, 300, 350, 500, 550, 600, 650, 700, 1000, 1100, 1300}));
}

}

/*
 * Writes saves, boots the services over them and checks the prices, licences, daily figures and
 * clock that result. A save has to be written before BootServices to be taken up.
 */
#include "GameTest.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/CounterModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/products/StoreProductConfigs.h"

namespace
{

using CatalogueAndDayTest = GameTest;

TEST_F(CatalogueAndDayTest, SavedPricesAndLicencesOverrideTheCatalogue)
{
    WriteSave(SaveKey::StoreProducts, {.floatContainer = {{"product25", 3.55f}, {"gone", 2}}});
    WriteSave(SaveKey::ProgressData, {.intContainer = {{"License_Snacks", 2}}});
    BootServices();

    const auto& prices = Service<StoreProductConfigs>().PriceProperty();
    EXPECT_EQ(prices.At("product25"), Decimal(3.55));
    EXPECT_EQ(prices.At("product26"), StoreProductConfigs::GetStoreProduct("product26").basicPrice());
    EXPECT_EQ(prices.At("gone"), 2);

    const auto& licenses = Service<LicenseModule>();
    // Only License_Snacks stands in the save; the others count as owned without an entry there.
    for (const char* owned : {"", "License_Snacks", "Skin_FloorCream"})
        EXPECT_TRUE(licenses.LicenseIsBuyedById(owned)) << owned;
    EXPECT_FALSE(licenses.LicenseIsBuyedById("License_Dairy"));
}

TEST_F(CatalogueAndDayTest, TheDaysFiguresLeaveOutTheLoadedBalanceAndEndWithTheDay)
{
    WriteSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", 100}}});
    BootServices();
    // Held by reference, so the last check sees the figures as SetNextDay leaves them.
    const auto& today = Service<CounterModule>().InDayCounter;
    Service<GoldModule>().SpendSoft(Decimal(12.5));
    Service<GoldModule>().AddSoft(13);
    // The 12.5 spent is counted as 12, and the loaded 100 appears in neither figure.
    EXPECT_EQ(today.PayedMoney, 12);
    EXPECT_EQ(today.IncomeMoney, 13);
    Service<DaysAndTimeModule>().SetNextDay();
    EXPECT_EQ(today.PayedMoney + today.IncomeMoney, 0);
}

TEST_F(CatalogueAndDayTest, TheDayLasts165SecondsAndEndsWithTheStoreShut)
{
    BootServices();
    auto& days = Service<DaysAndTimeModule>();
    auto& door = Service<OpenCloseModule>();
    door.SwitchOpenState();
    // Works back to the moment when the clock stood at nine, so time that has already passed is
    // not lost from the measurement. The 660 in-game minutes from 9:00 to 20:00 take 165 seconds,
    // a quarter of a second each.
    const auto sinceNine = days.CurrentTime.Value() - std::chrono::hours(9);
    const double morning = Time::Now() - sinceNine.count() * DaysAndTimeModule::RealSecondsPerInGameMinute;
    RunUntil([&] { return days.DayFinished.Value(); }, 200);
    EXPECT_NEAR(Time::Now() - morning, 165, 0.1);
    // Two more seconds would be eight in-game minutes, yet the clock has to stay at 20:00.
    RunFor(2);
    EXPECT_EQ(days.CurrentTime.Value(), std::chrono::hours(20));
    EXPECT_EQ(days.ClampedTime.Value(), 1);
    EXPECT_TRUE(door.IsBlocked && !door.IsOpen.Value());

    days.SetNextDay();
    EXPECT_EQ(days.CurrentDay.Value(), 2);
    EXPECT_FALSE(door.IsBlocked || door.IsOpen.Value());
}

}

/*
 * Checks which analytics rows the game's events store, and how a value is turned into a parameter.
 * The first test raises each event directly, gathers the rows expected of it, and compares the
 * whole list with the on-device event table.
 */
#include "GameTest.h"
#include "app/analytics/AnalyticsSystem.h"
#include "app/startup/Bootstrapper.h"
#include "economy/level/LevelModule.h"
#include "online/on_device/DeviceServices.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/windows/UIManager.h"

using online::OnDevice;

namespace
{

using Analytics = GameTest;

TEST_F(Analytics, GameEventsBecomeTheirAnalyticsEventsInOrder)
{
    BootServices();
    ASSERT_FALSE(*Bootstrapper::IsProductionBuild);
    // Each case pairs an event to raise with the rows it must add. Levels 3 and 8 have an event of
    // their own besides the general one, level 9 has only the general one, and a switch to the HUD
    // adds nothing.
    const std::pair<std::function<void()>, std::vector<Database::Row>> cases[] = {
        {[] { Service<LevelModule>().OnLevelUp(3); },
         {{"analytics", "reached_lvl_3", "null"}, {"analytics", "level_up_general", R"({"intVal":3})"}}},
        {[] { Service<LevelModule>().OnLevelUp(8); },
         {{"analytics", "reached_lvl_8", "null"}, {"analytics", "level_up_general", R"({"intVal":8})"}}},
        {[] { Service<LevelModule>().OnLevelUp(9); }, {{"analytics", "level_up_general", R"({"intVal":9})"}}},
        {[] { (*UIManager::OnStateWindowChanged)("UIHudState"); }, {}},
        {[] { (*UIManager::OnStateWindowChanged)("UIShopState"); }, {{"analytics", "shop_opened", "null"}}},
        {[] { (*TutorialModule::OnTutorialStarted)(); }, {{"analytics", "tutorial_started", "null"}}},
        {[] { (*TutorialModule::OnTutorialFinished)(); }, {{"analytics", "tutorial_completed", "null"}}},
    };

    std::vector<Database::Row> expected;
    for (const auto& [raise, events] : cases)
    {
        raise();
        expected.insert(expected.end(), events.begin(), events.end());
    }
    const auto sendLines = std::ranges::count_if(
        Log::Recent(), [](const Log::Line& line) { return line.text.starts_with("Analytics EVENT SEND: "); });
    EXPECT_EQ(sendLines, long(expected.size())) << "one line for each event";
    // Outside production the attribution service is set up but tracks nothing.
    EXPECT_EQ(OnDevice().events.Attribution().environment, "production");
    // The table is read after a restart, so the rows must have outlasted the run. The comparison
    // covers all rows in the order of their ids, so an extra event from the boot would fail it
    // too.
    Restart();
    EXPECT_EQ(OnDevice().backend.Query("SELECT service, name, parameters FROM events ORDER BY id"), expected);
}

TEST_F(Analytics, EachValueIsNamedAfterItsType)
{
    const std::pair<std::any, std::pair<std::string, Json>> values[] = {{std::string("a"), {"stringVal", "a"}},
                                                                        {7, {"intVal", 7}},
                                                                        {0.5f, {"floatVal", 0.5f}},
                                                                        {true, {"boolVal", true}}};
    for (const auto& [value, pair] : values)
        EXPECT_EQ(AnalyticsSystem::ConvertToKeyValue(value), pair);
    // An empty value, a double and a const char* are refused; this is why the text above is
    // wrapped in std::string.
    for (const std::any& unsupported : {std::any(), std::any(0.5), std::any("a")})
        EXPECT_THROW(AnalyticsSystem::ConvertToKeyValue(unsupported), InvalidOperation);
}

}

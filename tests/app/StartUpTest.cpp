/*
 * Runs the start of the game against the on-device online services, from the sign-in to the loaded
 * scene group, and then the services that start brings up. Tests script the backend through its
 * delay and fails hooks or put rows in its tables, set these up before launching, and then advance
 * frames until a state or log message appears. Launch() stops at the sign-in, whereas
 * BootServices() goes past it. Restart() separates two runs within one test.
 */
#include "GameTest.h"
#include "app/analytics/AnalyticsSystem.h"
#include "app/auth/LogoutButton.h"
#include "app/config/BuildSettings.h"
#include "app/config/GameConfig.h"
#include "app/startup/Bootstrapper.h"
#include "engine/render/Model.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/controls/Button.h"
#include "online/Online.h"
#include "online/on_device/DeviceServices.h"

using online::Call;
using online::OnDevice;

namespace
{

using StartUp = GameTest;

TEST_F(StartUp, WaitsAtTheSignInAndThenLoadsTheStoreGroup)
{
    Launch();
    // Nobody signs in during these 5 s, so the save service must still be waiting.
    RunFor(5);
    EXPECT_FALSE(Service<SaveLoadService>().IsInited);
    EXPECT_EQ(OnDevice().backend.Environment(), "development");

    Find<AuthInitializer>().OfflineAuth();
    ASSERT_TRUE(RunUntil([] { return WasLogged("-------- Loaded scene: Game ----------"); }));
    EXPECT_EQ(Scenes::Active().Name(), "Store");
    EXPECT_TRUE(Scenes::Find("HUD"));
    EXPECT_FALSE(Scenes::FindNode("LoadingScreen"));
}

/// However long they take, and whether they come up or not.
TEST_F(StartUp, TheStartWaitsForTheOnlineServicesToAnswer)
{
    for (const bool comesUp : {true, false})
    {
        // The answer takes 20 s. After 15 s the start must still be held back, and the 10 s
        // allowed below reach to 25 s, past the answer.
        OnDevice().backend.delay = [](Call call) { return call == Call::Initialize ? 20 : 0; };
        OnDevice().backend.fails = [=](Call call, std::string_view) { return call == Call::Initialize && !comesUp; };
        Launch();
        Find<AuthInitializer>().OfflineAuth();
        RunFor(15);
        EXPECT_FALSE(Service<SaveLoadService>().IsInited);
        EXPECT_FALSE(WasLogged("Auth initialized"));

        EXPECT_TRUE(RunUntil([] { return Service<SaveLoadService>().IsInited; }, 10)) << comesUp;
        // The save service comes up in both rounds; only the state of the online services differs.
        EXPECT_EQ(online::IsInitialized(), comesUp);
        Restart();
    }
}

TEST_F(StartUp, ARefusedSignInAndAnExpiredSessionShowThePopUp)
{
    // Refuses the sign-in call alone, so initialisation still succeeds and the start gets as far
    // as the sign-in.
    OnDevice().backend.fails = [](Call call, std::string_view) { return call == Call::SignIn; };
    Launch();
    AuthInitializer& auth = Find<AuthInitializer>();
    auth.AnonAuth();
    Step(3);
    EXPECT_TRUE(auth.errorPopUp->IsActiveInHierarchy());
    EXPECT_FALSE(auth.IsInited);

    Restart();
    Launch();
    Find<AuthInitializer>().AppleAuth(); // This device has no such provider.
    Step(3);
    EXPECT_TRUE(Find<AuthInitializer>().errorPopUp->IsActiveInHierarchy());
    EXPECT_EQ(UncaughtCount(), 1) << "the refused attempt's task fails";
    expectedUncaught = 1;

    Restart();
    BootServices(SignIn::Anonymous);
    OnDevice().authentication.Expire();
    EXPECT_TRUE(Scenes::FindNode("SignInError"));
}

TEST_F(StartUp, LogoutAsksForAFreshRun)
{
    BootServices(SignIn::Anonymous);
    Button& button = NewNode("Logout").Add<Button>();
    button.node->Add<LogoutButton>();
    // Gives the new components a frame to start before the click.
    Step();
    button.OnClick();
    EXPECT_FALSE(online::Authentication().IsSignedIn());
    // The button only asks for the restart; the test carries it out itself below.
    EXPECT_EQ(App().Requested(), Application::Request::Restart);
    Restart();
    EXPECT_TRUE(Preferences::HasKey("auth"));
}

TEST_F(StartUp, AGroupReplacesTheScenesBeforeItAndLoadsOnce)
{
    BootServices();
    int loads = 0;
    Scenes::Register("Other", [&](Node&) { ++loads; });
    SceneLoader& loader = Service<SceneLoaderRef>().Value();
    loader.InitSceneGroups({{"Menu", {{"Bootstrapper", SceneType::Tooling}, {"Other"}}}});
    // Only a weak pointer is kept, so loading a group may drop this model. The next one is held by
    // a ModelPtr and must come back as the same object.
    const std::weak_ptr<const Model> unused = Model::Load("models/boxes/small.glb");
    const ModelPtr held = Model::Load("models/boxes/medium.glb");
    loader.LoadScene(0);
    // This second request arrives while the first is still loading and is ignored, which the count
    // of one load confirms.
    loader.LoadScene(0);
    ASSERT_TRUE(RunUntil([&] { return !loader.IsLoading(); }));
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Model::Load("models/boxes/medium.glb"), held);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_EQ(Scenes::Active().Name(), "Other");

    expectedUncaught = 1;
    // Only index 0 exists. The request fails before loading begins, so IsLoading() stays false.
    loader.LoadScene(1);
    Step();
    EXPECT_TRUE(WasLogged("Invalid scene group index:  index"));
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(StartUp, AGroupNamedAfterNoSceneFailsOnceItsScenesAreInAndKeepsTheLoaderBusy)
{
    BootServices();
    int loads = 0;
    Scenes::Register("Other", [&](Node&) { ++loads; });
    SceneLoader& loader = Service<SceneLoaderRef>().Value();
    loader.InitSceneGroups({{"Lobby", {{"Other", SceneType::ActionScene}}}, {"Menu", {{"Other"}}}});

    expectedUncaught = 1;
    loader.LoadScene(0);
    ASSERT_TRUE(RunUntil([&] { return WasLogged("Failed to load scene sceneLoad"); }));
    EXPECT_EQ(Scenes::Active().Name(), "Other");
    // The failure comes after the scene is in and active, and the loading flag stays on. Group 1
    // contains the same scene, so if the next request were accepted, the count would rise to 2.
    EXPECT_TRUE(loader.IsLoading());
    loader.LoadScene(1);
    RunFor(5);
    EXPECT_EQ(loads, 1) << "a request while the flag stays on is ignored";
}
TEST_F(StartUp, AnalyticsReachesAttributionOnlyInProduction)
{
    BootServices(SignIn::Anonymous);
    *Bootstrapper::IsProductionBuild = true;
    Find<AnalyticsSystem>().SendEventData("level_up_general", 9);
    // An int value is accepted but a double throws. The rejected call leaves no row in the table
    // read below.
    EXPECT_THROW(Find<AnalyticsSystem>().SendEventData("level_up_general", 9.0), InvalidOperation);
    const online::AttributionConfig& config = OnDevice().events.Attribution();
    EXPECT_EQ(std::tie(config.environment, config.logLevel, config.allowSuppressLogLevel),
              std::make_tuple("production", "info", false));
    EXPECT_EQ(config.appToken, BuildSettings::Instance().attributionAppToken);
    Restart();
    // The one level event becomes two rows: analytics keeps its name and the number 9, while
    // attribution gets a token for the name and the value as the text "9".
    const std::vector<Database::Row> expected{{"analytics", "auth_login_social", R"({"stringVal":"unknown"})"},
                                              {"analytics", "level_up_general", R"({"intVal":9})"},
                                              {"attribution", "gd4tqx", R"({"intVal":"9"})"}};
    EXPECT_EQ(OnDevice().backend.Query("SELECT service, name, parameters FROM events ORDER BY id"), expected);
}

TEST_F(StartUp, RemoteValuesChangeNothingUntilTheyAreApplied)
{
    // The values are stored as JSON, hence the double quotes inside the single ones. The list has
    // an empty and a non-numeric entry, and the last value is text where an int is wanted.
    OnDevice().backend.Query(R"(INSERT INTO remote_config VALUES ('BrolickConfig.LevelExps', '"5,,x,7"'),
                                ('BrolickConfig.DeliveryTime', '99'), ('BrolickConfig.QuestsPerDay', '"many"'))");
    BootServices(SignIn::Anonymous);
    GameConfigSO& config = Service<GameConfig>().DataSO();
    const int quests = config.questConfig.QuestsPerDay;
    EXPECT_NE(config.DeliveryTime, 99);

    config.SetRemoteDatas();
    EXPECT_EQ(config.DeliveryTime, 99);
    // Entries that are no numbers are skipped and the rest keep their order.
    EXPECT_EQ(config.LevelExps, (std::vector{5, 7}));
    // An unreadable number leaves the earlier value in place.
    EXPECT_EQ(config.questConfig.QuestsPerDay, quests);
}

}

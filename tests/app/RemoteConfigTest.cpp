/*
 * Tests that remote values arrive only for a signed-in player and that the service reports itself
 * initialized either way. Both tests run the game twice, offline and then anonymous, with a
 * restart after each pass.
 */
#include "GameTest.h"
#include "app/services/RemoteConfigSystem.h"
#include "online/on_device/DeviceServices.h"

using online::Call;
using online::ConfigOrigin;
using online::OnDevice;

namespace
{

using RemoteConfig = GameTest;

TEST_F(RemoteConfig, OnlyASignedInPlayerFetchesAndEitherWayTheStartGoesOn)
{
    for (const SignIn signIn : {SignIn::Offline, SignIn::Anonymous})
    {
        const bool isSignedIn = signIn == SignIn::Anonymous;
        int fetches = 0;
        // The hook only counts fetches; returning false lets every call go through.
        OnDevice().backend.fails = [&](Call call, std::string_view) {
            fetches += call == Call::FetchConfig;
            return false;
        };
        BootServices(signIn);
        ASSERT_TRUE(RunUntil([] { return Service<RemoteConfigSystem>().initialized; }, 2));
        EXPECT_EQ(fetches, isSignedIn ? 1 : 0);
        EXPECT_EQ(WasLogged("Fetched from REMOTE"), isSignedIn);

        // Offline the handler is still listening; after a fetch it has gone.
        OnDevice().remoteConfig.OnFetchCompleted(ConfigOrigin::Cached);
        // Raised by hand, the event reaches the log only if the handler is still subscribed.
        EXPECT_EQ(WasLogged("RemoteConfig fetched from Cached, not remote!"), !isSignedIn);
        Restart();
    }
}

TEST_F(RemoteConfig, EveryGetterGivesItsDefaultUntilAValueIsFetched)
{
    // Values are stored as JSON, hence the quotes inside the text value. They are there from the
    // start, so the offline pass proves that defaults win without a fetch.
    OnDevice().backend.Query(R"(INSERT INTO remote_config VALUES ('f', '2.5'), ('i', '4'), ('s', '"t"'), ('b', 'true'),
                                ('j', '{"a":[1]}'))");
    for (const SignIn signIn : {SignIn::Offline, SignIn::Anonymous})
    {
        const bool isSignedIn = signIn == SignIn::Anonymous;
        BootServices(signIn);
        ASSERT_TRUE(RunUntil([] { return Service<RemoteConfigSystem>().initialized; }, 2));
        const RemoteConfigSystem& remote = Service<RemoteConfigSystem>();
        EXPECT_EQ(remote.GetFloat("f", 1), isSignedIn ? 2.5f : 1);
        EXPECT_EQ(remote.GetInt("i", 1), isSignedIn ? 4 : 1);
        EXPECT_EQ(remote.GetString("s", "d"), isSignedIn ? "t" : "d");
        // The default is false, so true can come only from the fetched value.
        EXPECT_EQ(remote.GetBool("b", false), isSignedIn);
        EXPECT_EQ(remote.GetJson("j", "{}"), isSignedIn ? R"({"a":[1]})" : "{}");
        EXPECT_EQ(remote.GetInt("absent", 9), 9);
        Restart();
    }
}

}

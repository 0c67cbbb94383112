/*
 * Tests when ads pay out, call back and load again. CloseAfter plays the user who closes an ad
 * after a given time, while a hook on the on-device backend decides which loads fail and records
 * when they were asked for. The retry tests install that hook before BootServices, because the
 * first loads happen during the boot.
 */
#include "GameTest.h"
#include "app/config/BuildSettings.h"
#include "app/services/AdsSystem.h"
#include "engine/widgets/controls/Button.h"
#include "online/on_device/DeviceServices.h"

using online::Call;

namespace
{

class Ads : public GameTest
{
protected:
    // Expects an ad to be on screen already. It also checks that game time stops behind the ad and
    // runs again within five frames of closing.
    static void CloseAfter(double seconds)
    {
        RunFor(seconds);
        EXPECT_EQ(Time::Scale(), 0) << "the game stands still behind an ad";
        Scenes::FindNode("CloseAd")->Require<Button>().OnClick();
        Step(5);
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(Ads, ARewardedAdPaysOnlyWhenWatchedToItsEnd)
{
    BootServices();
    int early = 0, patient = 0;
    Service<AdsSystem>().ShowRewardedAds([&] { ++early; });
    CloseAfter(online::DeviceAds::RewardedSeconds - 1);
    Service<AdsSystem>().ShowRewardedAds([&] { ++patient; });
    CloseAfter(online::DeviceAds::RewardedSeconds + 1);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(patient, 1);
}

TEST_F(Ads, AnInterstitialCallsBackAtOnceAndOnlyWhenThereIsOne)
{
    BootServices();
    int calls = 0;
    // Both requests come without a frame between them, and only the first finds a loaded ad.
    for (int i = 0; i < 2; ++i)
        Service<AdsSystem>().ShowInterstitialAd([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    CloseAfter(1);
}

TEST_F(Ads, FailedLoadsAreRetriedMoreAndMoreSlowly)
{
    std::vector<long> attempts;
    online::OnDevice().backend.fails = [&](Call call, std::string_view unit) {
        if (call != Call::LoadAd || unit != BuildSettings::Instance().interstitialAdUnit)
            return false;
        // Whole seconds hide the frame that each answer takes. The waits double from 2 s to 64 s
        // and then stay there: 126 + 64 = 190, and the next try would fall at 254, after the run
        // ends.
        attempts.push_back(long(Time::Now()));
        return true;
    };
    BootServices();
    RunFor(200);
    EXPECT_EQ(attempts, (std::vector<long>{0, 2, 6, 14, 30, 62, 126, 190}));
}

TEST_F(Ads, BothUnitsShareOneCountOfFailedLoads)
{
    struct Load
    {
        bool isRewarded;
        double at;
        bool failed;
    };
    std::vector<Load> loads;
    bool rewardedFails = false, interstitialFails = false;
    online::OnDevice().backend.fails = [&](Call call, std::string_view unit) {
        if (call != Call::LoadAd)
            return false;
        const bool isRewarded = unit == BuildSettings::Instance().rewardedAdUnit;
        // Until 7 s the interstitial fails, which covers its tries at about 0, 2 and 6 s; the
        // fourth, 8 s after the third, succeeds.
        const bool fails = isRewarded ? rewardedFails : interstitialFails || Time::Now() < 7;
        loads.push_back({isRewarded, Time::Now(), fails});
        return fails;
    };
    // A load takes a frame to answer.
    const auto waited = [](const Load& earlier, const Load& later) { return later.at - earlier.at - FrameSeconds; };
    // Finds the first load of one unit from index `first` onwards, or loads.end(). The iterator is
    // valid only until the next load is pushed, so the game must not run while it is in use.
    const auto after = [&](size_t first, bool isRewarded) {
        return std::ranges::find_if(loads.begin() + long(first), loads.end(),
                                    [&](const Load& load) { return load.isRewarded == isRewarded; });
    };
    BootServices();
    RunFor(6.5);
    ASSERT_EQ(loads.size(), 4u) << "the rewarded unit loads once, the interstitial fails three times";

    // A fourth failure in a row, of the other unit, waits 16 s.
    rewardedFails = true;
    Service<AdsSystem>().ShowRewardedAds({});
    CloseAfter(1);
    rewardedFails = false;
    RunFor(20);
    const auto failure = after(4, true);
    ASSERT_NE(failure, loads.end());
    ASSERT_TRUE(failure->failed);
    // The search starts one past the failure, or it would find the failure again.
    const auto retry = after(size_t(failure - loads.begin()) + 1, true);
    ASSERT_NE(retry, loads.end());
    EXPECT_NEAR(waited(*failure, *retry), 16, 0.001);
    EXPECT_NEAR(waited(loads[3], *after(4, false)), 8, 0.001) << "the interstitial's fourth try keeps its own wait";

    // Those loads succeeded, so the next failure waits 2 s again.
    const size_t settled = loads.size();
    interstitialFails = true;
    Service<AdsSystem>().ShowInterstitialAd();
    CloseAfter(1);
    interstitialFails = false;
    RunFor(5);
    ASSERT_EQ(loads.size(), settled + 2);
    EXPECT_TRUE(loads[settled].failed);
    EXPECT_NEAR(waited(loads[settled], loads[settled + 1]), 2, 0.001);
}

}

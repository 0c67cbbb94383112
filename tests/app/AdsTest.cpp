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
        attempts.push_back(long(Time::Now()));
        return true;
    };
    BootServices();
    RunFor(200);
    EXPECT_EQ(attempts, (std::vector<long>{0, 2, 6, 14, 30, 62, 126, 190}));
}

}

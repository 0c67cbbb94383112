#pragma once

#include "engine/Engine.h"

namespace online
{
class IAdFormat;
}

/// Keeps one interstitial and one rewarded ad loaded. A request that finds no ad does nothing, and drops its callback.
class AdsSystem : public Object
{
public:
    AdsSystem();

    void Initialize() { InitAds(); }

    /// The callback runs at once, not when the ad closes.
    void ShowInterstitialAd(const std::function<void()>& callback = {});
    /// The callback runs when the reward is earned, seconds later: let it hold Refs.
    void ShowRewardedAds(std::function<void()> callback);

private:
    Task<> InitAds();
    void KeepLoaded(online::IAdFormat& format, const std::string& adUnit);
    Task<> RetryLoad(std::function<void()> load);
    void GrantReward();

    std::string interID;
    std::string rewardID;
    std::function<void()> _rewardedEvent;
    /// Failed loads in a row, of either unit.
    int retryAttempt = 0;
    bool IsInited = false;
};

/*
 * Keeps ads loaded and shows them on request. InitAds waits for the mediation layer, then
 * subscribes to both formats and starts their first loads. After that, events drive the loading:
 * an ad that was hidden or could not be displayed leads to the next load, and a failed load to a
 * delayed retry.
 */
#include "app/services/AdsSystem.h"

#include "app/config/BuildSettings.h"
#include "online/Online.h"

AdsSystem::AdsSystem()
    : interID(BuildSettings::Instance().interstitialAdUnit), rewardID(BuildSettings::Instance().rewardedAdUnit)
{
}

void AdsSystem::ShowInterstitialAd(const std::function<void()>& callback)
{
    if (!online::Ads().Interstitial().IsReady(interID))
        return;
    online::Ads().Interstitial().Show(interID);
    if (callback)
        callback();
}

void AdsSystem::ShowRewardedAds(std::function<void()> callback)
{
    if (!online::Ads().Rewarded().IsReady(rewardID))
        return;
    online::Ads().Rewarded().Show(rewardID);
    // Held until GrantReward runs it; a newer request replaces it.
    _rewardedEvent = std::move(callback);
}

Task<> AdsSystem::InitAds()
{
    online::IAdMediation& ads = online::Ads();
    // Subscribed before Initialize, so the event cannot be missed.
    ads.OnInitialized.Subscribe(this, [this] { IsInited = true; });
    ads.Initialize();
    co_await WaitUntil([this] { return IsInited; });

    ads.Rewarded().OnRewardReceived.Subscribe(this, &AdsSystem::GrantReward);
    KeepLoaded(ads.Rewarded(), rewardID);
    KeepLoaded(ads.Interstitial(), interID);
}

void AdsSystem::KeepLoaded(online::IAdFormat& format, const std::string& adUnit)
{
    // The ad unit is copied because the subscriptions outlive this call; the format is held by
    // reference and must outlive them.
    const auto load = [&format, adUnit] { format.Load(adUnit); };
    format.OnLoaded.Subscribe(this, [this] { retryAttempt = 0; });
    format.OnLoadFailed.Subscribe(this, [this, load] { RetryLoad(load); });
    format.OnHidden.Subscribe(this, load);
    format.OnDisplayFailed.Subscribe(this, load);
    load();
}

Task<> AdsSystem::RetryLoad(std::function<void()> load)
{
    ++retryAttempt;
    // The wait doubles with each failure in a row: 2 seconds, then 4, up to 64 from the sixth on.
    co_await Seconds(1 << std::min(6, retryAttempt));
    load();
}

void AdsSystem::GrantReward()
{
    if (!_rewardedEvent)
        return;
    _rewardedEvent();
    _rewardedEvent = nullptr;
}

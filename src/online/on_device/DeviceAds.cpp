/*
 * Plays out the life of an ad in coroutines that nobody awaits, so results arrive as events alone.
 * Each format remembers one loaded unit, but both share _isShowing, so neither is ready while the
 * other is on the screen.
 */
#include "online/on_device/DeviceAds.h"

using namespace engine;

namespace online
{

Task<> DeviceAds::Connect()
{
    if (co_await _backend.Reach(Call::InitializeAds))
        OnInitialized();
}

Task<> DeviceAds::Format::Fetch(std::string adUnit)
{
    if (!co_await _ads._backend.Reach(Call::LoadAd, adUnit))
        co_return OnLoadFailed();
    _loadedUnit = adUnit;
    OnLoaded();
}

Task<> DeviceAds::Format::Display(std::string adUnit)
{
    if (!IsReady(adUnit))
        co_return OnDisplayFailed();
    // Showing uses the ad up, even if the display then fails; another needs a new Load.
    _loadedUnit.reset();
    _ads._isShowing = true;
    if (!co_await _ads._backend.Reach(Call::ShowAd, adUnit) || !_ads.screen)
    {
        _ads._isShowing = false;
        co_return OnDisplayFailed();
    }

    OnDisplayed();
    const bool wasWatched =
        co_await _ads.screen->Present(_isRewarded ? RewardedSeconds : InterstitialSeconds, _isRewarded);
    // Cleared before the closing events, so a handler that shows an already loaded ad is not
    // turned down.
    _ads._isShowing = false;
    if (_isRewarded && wasWatched)
        OnRewardReceived();
    OnHidden();
}

}

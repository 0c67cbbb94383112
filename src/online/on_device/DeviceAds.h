#pragma once

#include "online/IAdMediation.h"
#include "online/on_device/DeviceBackend.h"

namespace online
{

/// Puts an on-device ad on the screen.
class IAdScreen
{
public:
    virtual ~IAdScreen() = default;

    /// Ends when the player has closed the ad, with whether its `seconds` had run out by then.
    virtual engine::Task<bool> Present(float seconds, bool isRewarded) = 0;
};

/// The game's own card in place of an ad network.
class DeviceAds final : public IAdMediation
{
public:
    static constexpr float InterstitialSeconds = 3;
    static constexpr float RewardedSeconds = 6;

    explicit DeviceAds(DeviceBackend& backend) : _backend(backend) {}

    void Initialize() override { Connect(); }
    IAdFormat& Interstitial() override { return _interstitial; }
    IAdFormat& Rewarded() override { return _rewarded; }

    /// Without one, every ad fails to display.
    engine::Ref<IAdScreen> screen;

private:
    class Format final : public IAdFormat
    {
    public:
        Format(DeviceAds& ads, bool isRewarded) : _ads(ads), _isRewarded(isRewarded) {}

        void Load(const std::string& adUnit) override { Fetch(adUnit); }
        bool IsReady(const std::string& adUnit) const override { return _loadedUnit == adUnit && !_ads._isShowing; }
        void Show(const std::string& adUnit) override { Display(adUnit); }

    private:
        engine::Task<> Fetch(std::string adUnit);
        engine::Task<> Display(std::string adUnit);

        DeviceAds& _ads;
        bool _isRewarded;
        std::optional<std::string> _loadedUnit;
    };

    engine::Task<> Connect();

    DeviceBackend& _backend;
    Format _interstitial{*this, false};
    Format _rewarded{*this, true};
    bool _isShowing = false;
};

}

#pragma once

#include "engine/core/Event.h"

namespace online
{

/// The ads of one kind: interstitial or rewarded.
class IAdFormat : public engine::Object
{
public:
    /// Later raises OnLoaded or OnLoadFailed.
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    /// Later raises OnDisplayFailed, or OnDisplayed and in the end OnHidden.
    virtual void Show(const std::string& adUnit) = 0;

    engine::Event<> OnLoaded, OnLoadFailed, OnDisplayed, OnDisplayFailed, OnHidden;
    /// A rewarded ad has been watched to its end.
    engine::Event<> OnRewardReceived;
};

class IAdMediation : public engine::Object
{
public:
    /// Later raises OnInitialized.
    virtual void Initialize() = 0;
    virtual IAdFormat& Interstitial() = 0;
    virtual IAdFormat& Rewarded() = 0;

    engine::Event<> OnInitialized;
};

}

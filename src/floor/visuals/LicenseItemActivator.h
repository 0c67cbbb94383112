/*
 * Sets both objects by whether itemId is owned, at the start and again on each purchase event
 * until it is.
 */
#pragma once

#include "economy/licenses/LicenseModule.h"

/// Swaps two objects once a licence is owned. Either may be empty.
class LicenseItemActivator : public Behaviour
{
public:
    void Construct(LicenseModule& licenseModule) { _licenseModule = licenseModule; }

    std::string itemId;
    Ref<Node> ActivationObject;
    Ref<Node> DeactivationObject;

private:
    void OnStart() override
    {
        // Subscribed before the first Check, so that Check can drop the subscription straight away
        // if the licence is already owned.
        _licenseModule->OnBuySomething.Subscribe(this, &LicenseItemActivator::Check);
        Check();
    }

    void Check()
    {
        const bool isOwned = _licenseModule->LicenseIsBuyedById(itemId);
        if (ActivationObject)
            ActivationObject->SetActive(isOwned);
        if (DeactivationObject)
            DeactivationObject->SetActive(!isOwned);
        if (isOwned)
            _licenseModule->OnBuySomething.Unsubscribe(this);
    }

    Ref<LicenseModule> _licenseModule;
};

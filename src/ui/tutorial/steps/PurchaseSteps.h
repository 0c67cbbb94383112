/*
 * Declares three steps around buying and delivery that differ in who completes them.
 * BuyUpgradeStep listens for its own event, while the other two make the protected SetComplete
 * public so that outside code can end their wait.
 */
#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

class LicenseModule;

namespace UI::Tutorial::Steps
{

/// Shows its texts until somebody calls SetComplete.
class BuyItemStep : public EntryStep
{
public:
    explicit BuyItemStep(const TutorialData& data) : EntryStep(data) {}
    Task<> Enter() override;
    void Exit() override { Reset(); }
    using EntryStep::SetComplete;
};

/// Waits for any licence to be bought.
class BuyUpgradeStep : public EntryStep
{
public:
    BuyUpgradeStep(const TutorialData& data, Ref<LicenseModule> licenseModule)
        : EntryStep(data), _licenseModule(licenseModule)
    {
    }
    Task<> Enter() override;
    // Ends the purchase subscription, which is held in the inherited listeners.
    void Exit() override { Reset(); }

private:
    Ref<LicenseModule> _licenseModule;
};

/// Marks its anchor until somebody calls SetComplete.
class DeliveryStep : public EntryStep
{
public:
    DeliveryStep(Ref<TutorialPointConnector> connector, const TutorialData& data)
        : EntryStep(data), _pointConnector(connector)
    {
    }
    Task<> Enter() override;
    // Needs Enter to have run, because it removes the pointer made there.
    void Exit() override;
    using EntryStep::SetComplete;

private:
    Ref<TutorialPointConnector> _pointConnector;
    Ref<Pointer> _pointer;
};

}

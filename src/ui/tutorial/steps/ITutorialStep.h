#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial::Steps
{

/// What a step asks of the player, for the TutorialGuide to tell whether the game allows it.
enum class TutorialGoal
{
    None,
    Read,
    Walk,
    Look,
    TakeBox,
    Shelve,
    BinBox,
    OpenPriceTag,
    MoveSlider,
    ConfirmPrice,
    UnblockSign,
    OpenStore,
    GoToRegister,
    Serve,
    LeaveRegister,
    OpenShop,
    OrderTab,
    AddToCart,
    Pay,
    CloseShop,
    SkipDelivery,
    LicenseTab,
    BuyLicense,
    Watch
};

/// One small task, and the hints shown meanwhile. It is entered at most once, and never moves the run on by itself.
class ITutorialStep : public Object
{
public:
    /// IsCompleted is looked at only after this has ended.
    virtual Task<> Enter() = 0;
    /// Undoes what Enter has set up.
    virtual void Exit() = 0;

    bool IsCompleted = false;
    TutorialGoal goal = TutorialGoal::None;

protected:
    void SetComplete() { IsCompleted = true; }
};

using TutorialSteps = std::vector<std::shared_ptr<ITutorialStep>>;

}

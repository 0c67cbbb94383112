#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial::Steps
{

/// What a step asks of the player, where the TutorialGuide has to tell whether the game still allows it.
enum class TutorialGoal
{
    None,
    TakeBox,
    Shelve,
    OpenPriceTag,
    MoveSlider,
    ConfirmPrice,
    OpenStore,
    Serve,
    SkipDelivery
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

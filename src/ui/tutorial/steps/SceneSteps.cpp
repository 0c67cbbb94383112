/*
 * Holds steps that act on objects of the scene: a modal window, the block on opening, a timed
 * object and the checkout game. Some act or subscribe in their constructor, so building a step can
 * already have an effect before its Enter.
 */
#include "ui/tutorial/steps/SceneSteps.h"

#include "economy/day/OpenCloseModule.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "ui/tutorial/hints/TutorialModal.h"

namespace UI::Tutorial::Steps
{

Task<> ShowModalStep::Enter()
{
    // Its text before it shows, or its first frame would say that the text is missing.
    _modal->SetData(_tutorialData.modal);
    _modal->node->SetActive(true);
    ShowTip();
    co_await NextFrame();
    ShowPanel();
    _modal->OnClose.Subscribe(_listeners, [this] { SetComplete(); });
}

void ShowModalStep::Exit()
{
    Reset();
    _modal->node->SetActive(false);
}

Task<> BlockOpenBrolickStep::Enter()
{
    // Exit leaves this value alone, so it lasts until something else sets it.
    _openCloseModule->IsBlocked = _isBlocked;
    co_await NextFrame();
    SetComplete();
}

ObjectAutoDisableStep::ObjectAutoDisableStep(Node& object, const TutorialData& data, float disableDelayTimer)
    : EntryStep(data), _disableTimer(disableDelayTimer), _object(object)
{
    object.SetActive(false);
}

Task<> ObjectAutoDisableStep::Enter()
{
    _object->SetActive(true);
    ShowTip();
    co_await Seconds(_disableTimer);
    SetComplete();
}

void ObjectAutoDisableStep::Exit()
{
    Reset();
    _object->SetActive(false);
}

// The base has no listener scope, so the subscription is kept in _sale for Exit to cancel.
BoxOfficeMiniGameStep::BoxOfficeMiniGameStep(BoxOfficeMiniGame& game)
    : _sale(game.EndMiniGame.Subscribe(this, [this] { SetComplete(); }))
{
}

// Leaves IsCompleted as it is, so an earlier sale lets the step finish after one frame.
Task<> BoxOfficeMiniGameStep::Enter()
{
    co_await NextFrame();
}

}

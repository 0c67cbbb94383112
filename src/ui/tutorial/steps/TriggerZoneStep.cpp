/*
 * Completes a tutorial step once the player is in, or out of, a trigger zone in the connector's
 * tree. Enter runs the caller's hook, finds the zone, shows the tip and aims the guide line at the
 * connector; then it either completes at once or waits for a zone event. Exit runs its own hook,
 * then takes back the line, the subscription and the pointer.
 */
#include "ui/tutorial/steps/TriggerZoneStep.h"

#include "floor/zones/TriggerZoneControl.h"
#include "ui/pointers/Pointer.h"
#include "ui/tutorial/TutorialPointConnector.h"
#include "ui/tutorial/hints/TipLineVisualizer.h"

namespace UI::Tutorial::Steps
{

TriggerZoneStep::TriggerZoneStep(Ref<TutorialPointConnector> connector, const TutorialData& data, OnAction onAction,
                                 bool withPointer, std::function<void()> onEnter, std::function<void()> onExit)
    : EntryStep(data),
      _pointConnector(connector),
      _onAction(onAction),
      _withPointer(withPointer),
      _onEnter(std::move(onEnter)),
      _onExit(std::move(onExit))
{
}

Task<> TriggerZoneStep::Enter()
{
    if (_onEnter)
        _onEnter();
    if (_withPointer)
        _pointer = _pointConnector->node->Add<Pointer>();
    _triggerZoneControl = _pointConnector->node->GetInTree<TriggerZoneControl>(Search::All);
    ShowTipAndPanel();
    co_await NextFrame();

    if (const auto line = TipLineVisualizer::FindInstance())
        line->SetNewTargetPosition(_pointConnector->node->Position());
    // An event tells of a change, so the present state is checked first. With the player inside, a
    // step waiting for Enter completes here, while one waiting for Exit subscribes.
    if (_onAction == (_triggerZoneControl->IsPlayerInside ? OnAction::Enter : OnAction::Exit))
        SetComplete();
    else
        SubscribeEvents();
}

void TriggerZoneStep::Exit()
{
    if (_onExit)
        _onExit();
    if (const auto line = TipLineVisualizer::FindInstance())
        line->DisableTargetNavigation();
    UnsubscribeEvents();
    Reset();
    if (_pointer)
        _pointer->Remove();
}

void TriggerZoneStep::SubscribeEvents()
{
    // exchange returns the old flag, so a second call in a row subscribes nothing.
    if (!std::exchange(_eventsSubscribed, true))
        AwaitedEvent().Subscribe(this, [this] { SetComplete(); });
}

void TriggerZoneStep::UnsubscribeEvents()
{
    // Does nothing unless subscribed, so Exit may call it when Enter completed at once or has not
    // yet found the zone that AwaitedEvent dereferences.
    if (std::exchange(_eventsSubscribed, false))
        AwaitedEvent().Unsubscribe(this);
}

const Event<>& TriggerZoneStep::AwaitedEvent() const
{
    switch (_onAction)
    {
    case OnAction::Enter:
        return _triggerZoneControl->onEnterZone;
    case OnAction::Exit:
        return _triggerZoneControl->onExitZone;
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("onAction");
}

}

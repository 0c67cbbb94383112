/*
 * Declares a tutorial step that ends on the chosen side of a zone's edge, with optional hooks for
 * entering and leaving the step.
 */
#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

class TriggerZoneControl;

namespace UI::Tutorial::Steps
{

/// Waits for the player to be inside, or outside, the zone under its anchor.
class TriggerZoneStep : public EntryStep
{
public:
    // The state to wait for: a player who is already in it completes the step without crossing the
    // edge.
    enum class OnAction
    {
        Enter,
        Exit
    };

    TriggerZoneStep(Ref<TutorialPointConnector> connector, const TutorialData& data, OnAction onAction,
                    bool withPointer, std::function<void()> onEnter = {}, std::function<void()> onExit = {});
    Task<> Enter() override;
    void Exit() override;
    void SubscribeEvents();
    void UnsubscribeEvents();

private:
    const Event<>& AwaitedEvent() const;

    Ref<TutorialPointConnector> _pointConnector;
    OnAction _onAction;
    bool _withPointer;
    Ref<Pointer> _pointer;
    // Found by Enter. It must be set before SubscribeEvents, which reaches the event through it.
    Ref<TriggerZoneControl> _triggerZoneControl;
    bool _eventsSubscribed = false;
    std::function<void()> _onEnter, _onExit;
};

}

#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

class OpenCloseModule;

namespace UI::Tutorial::Steps
{

/// Keeps the place of a step that has nothing to ask.
class EmptyStep : public ITutorialStep
{
public:
    EmptyStep() { SetComplete(); }
    Task<> Enter() override { return {}; }
    void Exit() override {}
};

/// Shows the modal window until its button is pressed.
class ShowModalStep : public EntryStep
{
public:
    ShowModalStep(Ref<TutorialModal> modal, const TutorialData& data) : EntryStep(data), _modal(modal) {}
    Task<> Enter() override;
    void Exit() override;

private:
    Ref<TutorialModal> _modal;
};

/// Locks or frees the door sign, which stays so after the step.
class BlockOpenBrolickStep : public ITutorialStep
{
public:
    BlockOpenBrolickStep(bool isBlocked, Ref<OpenCloseModule> openCloseModule)
        : _isBlocked(isBlocked), _openCloseModule(openCloseModule)
    {
    }
    Task<> Enter() override;
    void Exit() override {}

private:
    bool _isBlocked;
    Ref<OpenCloseModule> _openCloseModule;
};

/// Shows an object for some seconds. It is hidden from the moment the step is made.
class ObjectAutoDisableStep : public EntryStep
{
public:
    ObjectAutoDisableStep(Node& object, const TutorialData& data, float disableDelayTimer);
    Task<> Enter() override;
    void Exit() override;

private:
    float _disableTimer;
    Ref<Node> _object;
};

/// Waits for a sale. One that is made before its turn counts.
class BoxOfficeMiniGameStep : public ITutorialStep
{
public:
    explicit BoxOfficeMiniGameStep(BoxOfficeMiniGame& game);
    Task<> Enter() override;
    void Exit() override { _sale.Cancel(); }

private:
    Subscription _sale;
};

}

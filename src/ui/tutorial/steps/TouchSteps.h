#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

namespace UI::Tutorial::Steps
{

/// A step that waits for a finger or the mouse to come onto a hint.
class TouchStep : public EntryStep
{
public:
    TouchStep(Ref<TutorialPointer> pointer, const TutorialData& data) : EntryStep(data), _pointer(pointer) {}
    /// Hides the hint.
    void Exit() override;

protected:
    Ref<TutorialPointer> _pointer;
};

/// The hint pops in, deaf until it has, and shrinks away before the step is done.
class PointerWithDelayStep : public TouchStep
{
public:
    using TouchStep::TouchStep;
    Task<> Enter() override;

private:
    Task<> SetCompleted();
};

/// The hint is simply shown.
class RotateStep : public TouchStep
{
public:
    using TouchStep::TouchStep;
    Task<> Enter() override;
};

/// The hint is there anyway; it glows and breathes meanwhile.
class PointerStep : public TouchStep
{
public:
    PointerStep(Ref<TutorialPointer> pointer, const TutorialData& data);
    Task<> Enter() override;
    void Exit() override;

private:
    Ref<TutorialBreatheAnimation> _tutorialBreatheAnimation;
    Ref<UIOutlineShadow> _uiOutlineShadow;
};

}

/*
 * Runs the tutorial steps that finish once the pointer comes onto a hint. Enter shows or decorates
 * the hint and puts a handler on onPointerEnter, kept under _listeners; that handler completes the
 * step, and Exit tidies up.
 */
#include "ui/tutorial/steps/TouchSteps.h"

#include "engine/tween/Tweens.h"
#include "ui/tutorial/hints/Pulses.h"
#include "ui/tutorial/hints/TutorialPointer.h"

namespace UI::Tutorial::Steps
{

void TouchStep::Exit()
{
    Reset();
    _pointer->node->SetActive(false);
}

Task<> PointerWithDelayStep::Enter()
{
    co_await Tweens::Scale(_pointer->node->SetLocalScale(0).SetActive(true), 1, 0.5f).With(Ease::OutBounce);
    // Subscribed after the pop-in has been awaited, so a touch during that half second does not
    // complete the step.
    _pointer->onPointerEnter.Subscribe(_listeners, [this] { SetCompleted(); });
    ShowTip();
}

Task<> PointerWithDelayStep::SetCompleted()
{
    // Cleared before the shrink is awaited, so that a second touch meanwhile cannot start another
    // completion.
    _listeners.Clear();
    co_await Tweens::Scale(_pointer->node, 0, 1).With(Ease::OutBounce);
    SetComplete();
}

Task<> RotateStep::Enter()
{
    _pointer->onPointerEnter.Subscribe(_listeners, [this] { SetComplete(); });
    _pointer->node->SetActive(true);
    ShowTipAndPanel();
    co_await NextFrame();
}

PointerStep::PointerStep(Ref<TutorialPointer> pointer, const TutorialData& data) : TouchStep(pointer, data)
{
    Log::Info("Tutorial pointer step {}", pointer->node->name);
}

Task<> PointerStep::Enter()
{
    _uiOutlineShadow = _pointer->node->Add<UIOutlineShadow>().Init();
    _pointer->onPointerEnter.Subscribe(_listeners, [this] { SetComplete(); });
    _tutorialBreatheAnimation = _pointer->node->Add<TutorialBreatheAnimation>();
    ShowTipAndPanel();
    _tutorialBreatheAnimation->PlayAnimation();
    co_await NextFrame();
}

// Does not call TouchStep::Exit, so the hint's node stays active; what ends is the glow and the
// breathing that Enter added.
void PointerStep::Exit()
{
    Reset();
    _tutorialBreatheAnimation->CallDestroy();
    _uiOutlineShadow->Destroy();
}

}

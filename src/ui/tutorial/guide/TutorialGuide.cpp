/*
 * Shows the player the way to a step and watches over it while it runs. LeadUpTo asks the adviser
 * once a frame and shows its detours until the step can begin or is moot; Accompany then goes on
 * asking until Rest stops it. Both hand the advice to Show, which sets the tip and the finger and
 * hides or restores the step's own hints. _shown keeps the last advice, so hints are touched only
 * when it changes.
 */
#include "ui/tutorial/guide/TutorialGuide.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "ui/pointers/Pointer.h"
#include "ui/pointers/PointerSystem.h"
#include "ui/tutorial/hints/Fingers.h"
#include "ui/tutorial/hints/TutorialTip.h"

namespace UI::Tutorial
{

using Verdict = Advice::Verdict;

/// How far up the screen the marker of that point is, from 0 to 1.
static float MarkerHeight(Vec3 point)
{
    const Camera& camera = *Camera::Main();
    if (PointerSystem::IsOnScreen(camera.WorldToScreen(point)))
        return camera.WorldToViewport(point).y;
    // Maps -1 to 1 onto 0 to 1: a y of -0.5 gives 0.25.
    return (1 + PointerSystem::GetProjection(camera, PointerSystem::GetDirection(camera, point)).y) / 2;
}

void TutorialGuide::OnCreate()
{
    // The pointer enabled last is taken for the step's marker until Rest forgets it.
    Pointer::OnPointerEnabled->Subscribe(this, [this](const Ref<Pointer>& pointer) { _stepMarker = pointer; });
}

Task<bool> TutorialGuide::LeadUpTo(Ref<ITutorialStep> step)
{
    // Built on first use, since its constructor searches the scene for the store and the HUD.
    if (!_adviser)
        _adviser.emplace();

    Advice advice;
    // Completion is asked first. A step completed during a detour leaves the loop with the verdict
    // Detour, which is not Moot, so the result is true.
    while (!step->IsCompleted && (advice = _adviser->Advise(step->goal)).verdict == Verdict::Detour)
    {
        Show(advice);
        co_await NextFrame();
    }
    // Clears the detour's tip and finger, and stops the company of an earlier step before a new
    // one starts.
    Rest();
    if (advice.verdict == Verdict::Moot)
        co_return false;
    _company = Accompany(step);
    co_return true;
}

Task<> TutorialGuide::Accompany(Ref<ITutorialStep> step)
{
    // A step that the player has just done gets a moment to end in its own way.
    constexpr float Grace = 0.6f;
    // Time adds up only while the verdict stays Moot. With frames of 0.25 s the looks see 0, 0.25,
    // 0.5 and 0.75, so the fourth completes the step; any other verdict starts again from 0. The
    // loop has no end of its own.
    for (float mootFor = 0;; mootFor = _shown.verdict == Verdict::Moot ? mootFor + Time::Delta() : 0)
    {
        co_await EndOfFrame();
        Show(_adviser->Advise(step->goal));
        step->IsCompleted |= mootFor > Grace;
    }
}

void TutorialGuide::Rest()
{
    _company.Stop();
    // Forgotten before Show, which would otherwise switch the finished step's marker back on.
    _stepMarker = nullptr;
    // Show ends in KeepTipClear, which needs the adviser.
    if (_adviser)
        Show(Advice::Proceed());
}

void TutorialGuide::Show(const Advice& advice)
{
    const Advice before = std::exchange(_shown, advice);
    tip->SetAdvice(advice.tip);
    if (advice != before)
        ShowStepHints(advice.verdict != Verdict::Detour);
    // Show runs every frame, so the finger is replaced only when the button changes; otherwise its
    // motion would keep starting over.
    if (advice.button != before.button)
    {
        if (_finger)
            _finger->Destroy();
        _finger = advice.button ? &Instantiate(Templates::Find("FingerCursor"), {.parent = advice.button}) : nullptr;
    }
    KeepTipClear();
}

void TutorialGuide::ShowStepHints(bool isShown)
{
    if (_stepMarker)
        _stepMarker->SetEnabled(isShown);
    if (isShown)
    {
        // The list is emptied as it is read, and a finger may have been destroyed while hidden.
        for (const Ref<Node>& finger : std::exchange(_hiddenFingers, {}))
            if (finger)
                finger->SetActive(true);
        return;
    }
    // Fingers that are already off are left out, so restoring does not switch on what the step
    // itself had hidden, and a second detour lists none twice.
    for (const Ref<FingerCursor>& finger : Scenes::FindAll<FingerCursor>(Search::All))
        if (finger->node != _finger && finger->node->IsActive())
            _hiddenFingers.push_back(finger->node->SetActive(false));
}

std::optional<float> TutorialGuide::PointedHeight() const
{
    if (_stepMarker && _stepMarker->IsRunning())
        return MarkerHeight(_stepMarker->node->Position());
    // A finger's height is that of the control it hangs on: a centre at 270 on a screen 1080 high
    // gives 0.25.
    for (const Ref<FingerCursor>& cursor : Scenes::FindAll<FingerCursor>())
        if (cursor->finger->IsActiveInHierarchy())
            return Widget::Of(*cursor->node->Parent()).ScreenRect().Center().y / Screen::Size().y;
    return std::nullopt;
}

/// Out of the way of what the hints point at, and of the checkout's panels.
void TutorialGuide::KeepTipClear()
{
    constexpr float Bottom = 18, UnderClock = 86, UnderEndDay = 170;
    // Shares of the screen's height. They lie apart, so that the tip does not hop to and fro.
    constexpr float Low = 0.25f, High = 0.6f;

    // A tip at the bottom moves up when the height falls below 0.25, and comes down again only
    // from 0.6 on. At 0.4 it stays where it is.
    if (Adviser::IsAtRegister() || (Adviser::IsMoving() && !Adviser::IsInShop()))
        _isTipOnTop = true;
    else if (const std::optional<float> height = PointedHeight())
        _isTipOnTop = *height < (_isTipOnTop ? High : Low);
    else
        _isTipOnTop = false;

    const float top = _adviser->IsEndDayShown() ? UnderEndDay : UnderClock;
    Widget::Of(*tip->node).Place(_isTipOnTop ? Anchor::Top : Anchor::Bottom, {0, _isTipOnTop ? top : Bottom});
}

}

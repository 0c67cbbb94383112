/*
 * Scales a window in when it is enabled and out when it is closed, then returns the UI to the HUD
 * state and the gameplay to its previous state. Both movements go through ScaleTo, which sets the
 * _isAnimating flag that CloseWindow checks. Construct must have run before Hide, which uses both
 * state machines.
 */
#include "ui/windows/WindowAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/controls/Button.h"
#include "floor/states/GameplayStateMachine.h"
#include "ui/windows/UIStateMachine.h"
#include "ui/windows/UIStatePanel.h"

void WindowAnimation::Construct(UIManager& uiManager, HudManager& hudManager,
                                GameplayStateMachine& gameplayStateMachine)
{
    _uiStateMachine = MachineOf(*node, uiManager, hudManager);
    _gameplayStateMachine = gameplayStateMachine;
    Initialize();
}

void WindowAnimation::Initialize()
{
    // Construct and OnEnable both call this, in either order; a second pass would subscribe the
    // button twice and could take a half-scaled size for the original.
    if (std::exchange(_isInitialized, true))
        return;
    _originalScale = node->LocalScale();
    if (closeButton)
        closeButton->GetOrAdd<Button>().OnClick.Subscribe(this, &WindowAnimation::CloseWindow);
}

void WindowAnimation::OnEnable()
{
    Initialize();
    PlayShowAnimation();
}

void WindowAnimation::PlayShowAnimation()
{
    node->SetLocalScale(_originalScale * showStrenght);
    ScaleTo(1, showDuration, showEase, {});
}

void WindowAnimation::CloseWindow()
{
    if (!_isAnimating)
        PlayHideAnimation([this] { Hide(); });
}

void WindowAnimation::PlayHideAnimation(std::function<void()> callback)
{
    ScaleTo(0.85f, hideDuration, hideEase, std::move(callback));
}

void WindowAnimation::Hide()
{
    _uiStateMachine->SetNewState("UIHudState");
    _gameplayStateMachine->RevertToPreviousState();
}

void WindowAnimation::ScaleTo(float share, float duration, Ease ease, std::function<void()> callback)
{
    _isAnimating = true;
    Tweens::KillAll(node);
    Tweens::Scale(node, _originalScale * share, duration).With(ease).OnComplete(this, [this, callback] {
        // Cleared before the callback, so that an animation started by the callback keeps the flag
        // it sets.
        _isAnimating = false;
        if (callback)
            callback();
    });
}

#pragma once

#include "engine/Engine.h"
#include "engine/tween/Ease.h"

class GameplayStateMachine;
class HudManager;
class UIManager;
class UIStateMachine;

/// Pops its window in, and shrinks it away when the close button is pressed.
class WindowAnimation : public Behaviour
{
public:
    void Construct(UIManager& uiManager, HudManager& hudManager, GameplayStateMachine& gameplayStateMachine);
    void Initialize();
    void PlayShowAnimation();
    /// Ignored while the window moves.
    void CloseWindow();
    void PlayHideAnimation(std::function<void()> callback = {});
    void Hide();
    bool GetIsAnimation() const { return _isAnimating; }

    float showDuration = 0.3f;
    /// The share of its size at which the window appears.
    float showStrenght = 0.7f;
    float hideDuration = 0.2f;
    Ease showEase = Ease::OutElastic;
    Ease hideEase = Ease::InBack;
    /// Optional.
    Ref<Node> closeButton;

private:
    void OnEnable() override;
    void ScaleTo(float share, float duration, Ease ease, std::function<void()> callback);

    Vec3 _originalScale{1};
    bool _isInitialized = false;
    bool _isAnimating = false;
    Ref<UIStateMachine> _uiStateMachine;
    Ref<GameplayStateMachine> _gameplayStateMachine;
};

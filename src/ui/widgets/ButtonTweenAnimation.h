#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

/// Squeezes the button on its node under the finger, and lets it spring back with a buzz.
class ButtonTweenAnimation : public Behaviour
{
public:
    void InitializeComponents();
    void PlayPressAnimation();
    void PlayReleaseAnimation();
    void ResetToOriginalScales();

    float pressDownScale = 0.9f;
    float pressDuration = 0.1f;
    Ease pressEase = Ease::OutQuad;
    float releaseScaleFactor = 0.1f;
    float releaseDuration = 0.4f;
    Ease releaseEase = Ease::OutBack;
    /// Optional: something inside the button that wobbles on release.
    Ref<Node> innerTransform;
    float innerScaleFactor = 0.15f;
    float innerAnimationDuration = 0.3f;
    Ease innerAnimationEase = Ease::OutBounce;

private:
    void OnCreate() override { InitializeComponents(); }
    void OnDisable() override;
    void OnPointerDown();
    void OnPointerUp();
    void KillTweens() const;

    Vec3 _originalButtonScale{1};
    Vec3 _originalInnerScale{1};
    Tween _currentButtonTween;
    Tween _currentInnerTween;
    bool _isPressed = false;
};

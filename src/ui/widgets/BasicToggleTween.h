/*
 * Declares the stretch that follows a toggle, with its settings and the resting values it returns
 * to.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Widget;
}

/// Stretches a shape while the toggle on its node is on.
class BasicToggleTween : public Behaviour
{
public:
    // The axes that stretchAmount multiplies; the other one keeps its recorded size.
    enum class StretchMode
    {
        Width,
        Height,
        Both
    };

    /// Ignored while the last change is still playing.
    void OnToggleValueChanged(bool isOn);
    void PlayStretchAnimation();
    void PlayResetAnimation();
    void PlayInnerAnimation();
    void ResetToOriginalState();

    // Needed at creation, or the component disables itself.
    Ref<Widget> targetObject;
    StretchMode stretchMode = StretchMode::Width;
    // A factor on the resting size: at 1.5, a width of 100 becomes 150.
    float stretchAmount = 1.5f;
    // The resize and the punch take all of it, the inner scale's return half.
    float animationDuration = 0.3f;
    Ease stretchEase = Ease::OutBack;
    Ease resetEase = Ease::OutQuad;
    bool preservePivotPosition = true;
    /// Optional.
    Ref<Node> innerTransform;
    // Punch strength as a share of the resting inner scale.
    float innerScaleFactor = 0.1f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ResetToOriginalState(); }
    void ResizeTo(Vec2 size, Ease ease);
    void KillTweens() const;

    Vec2 _originalSizeDelta{0};
    Vec3 _originalInnerScale{1};
    Tween _sizeTween;
    Tween _innerTween;
    bool _isAnimating = false;
};

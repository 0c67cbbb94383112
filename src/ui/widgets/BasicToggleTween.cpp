/*
 * Stretches targetObject when the toggle turns on and eases it back when it turns off, with an
 * optional punch of innerTransform. OnCreate records the resting size and scale, and the tweens
 * are computed from those, so repeated toggles do not add up. _isAnimating is raised by a toggle
 * change and lowered when the resize completes or the component is reset.
 */
#include "ui/widgets/BasicToggleTween.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/Toggle.h"

void BasicToggleTween::OnCreate()
{
    // Without a target there is no size to record, so the component switches itself off before it
    // subscribes to the toggle.
    if (!targetObject)
        return SetEnabled(false);
    _originalSizeDelta = targetObject->GivenSize();
    if (innerTransform)
    {
        // A scale near zero would be recorded as the resting one, and punches taken from it would
        // not show, so it becomes 1 first.
        if (glm::length(innerTransform->LocalScale()) < 1e-5f)
            innerTransform->SetLocalScale(1);
        _originalInnerScale = innerTransform->LocalScale();
    }
    node->Require<Toggle>().OnChanged.Subscribe(this, &BasicToggleTween::OnToggleValueChanged);
}

void BasicToggleTween::OnEnable()
{
    // OnDisable put the resting size back, so a toggle that is still on has to be stretched again
    // here.
    if (node->Require<Toggle>().IsOn())
        PlayStretchAnimation();
}

void BasicToggleTween::OnToggleValueChanged(bool isOn)
{
    if (std::exchange(_isAnimating, true))
        return;
    KillTweens();
    isOn ? PlayStretchAnimation() : PlayResetAnimation();
}

void BasicToggleTween::PlayStretchAnimation()
{
    // With stretchAmount 1.5, Width gives (1.5, 1), Height gives (1, 1.5) and Both gives (1.5,
    // 1.5).
    const Vec2 factor(stretchMode == StretchMode::Height ? 1 : stretchAmount,
                      stretchMode == StretchMode::Width ? 1 : stretchAmount);
    ResizeTo(_originalSizeDelta * factor, stretchEase);
    PlayInnerAnimation();
}

void BasicToggleTween::PlayResetAnimation()
{
    ResizeTo(_originalSizeDelta, resetEase);
    if (innerTransform)
        _innerTween = Tweens::Scale(innerTransform, _originalInnerScale, animationDuration * 0.5f);
}

void BasicToggleTween::PlayInnerAnimation()
{
    if (innerTransform)
        _innerTween =
            Tweens::PunchScale(innerTransform, _originalInnerScale * innerScaleFactor, animationDuration, 1, 0.5f)
                .With(Ease::OutBounce);
}

void BasicToggleTween::ResizeTo(Vec2 size, Ease ease)
{
    _sizeTween = Tweens::Resize(targetObject, size, animationDuration).With(ease).OnComplete(this, [this] {
        _isAnimating = false;
    });
    // The position is read once, before the resize moves anything, and written back on each update
    // to hold the node in place.
    if (preservePivotPosition)
        _sizeTween.OnUpdate(this, [target = targetObject->node, place = targetObject->node->Position()] {
            target->SetPosition(place);
        });
}

void BasicToggleTween::ResetToOriginalState()
{
    _isAnimating = false;
    // Killed before the values are put back, or a running tween could overwrite them.
    KillTweens();
    if (targetObject)
        targetObject->SetSize(_originalSizeDelta);
    if (innerTransform)
        innerTransform->SetLocalScale(_originalInnerScale);
}

void BasicToggleTween::KillTweens() const
{
    _sizeTween.Kill();
    _innerTween.Kill();
}

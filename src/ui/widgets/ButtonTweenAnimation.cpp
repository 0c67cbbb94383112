/*
 * Shrinks a button while it is pressed, then on release bounces it back with a vibration.
 * InitializeComponents records the resting scales, and the animations work from those instead of
 * the current scale, so an interrupted one leaves no drift. A press counts if the button is usable
 * at that moment, and _isPressed carries this to the release. Disabling stops the tweens, restores
 * the scales and forgets the press.
 */
#include "ui/widgets/ButtonTweenAnimation.h"

#include "app/audio/AudioDataConfig.h"
#include "app/settings/VibrationService.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/controls/Button.h"

void ButtonTweenAnimation::InitializeComponents()
{
    _originalButtonScale = node->LocalScale();
    if (innerTransform)
        _originalInnerScale = innerTransform->LocalScale();
    const auto& pointer = node->Require<PointerTarget>();
    pointer.OnDown.Subscribe(this, &ButtonTweenAnimation::OnPointerDown);
    pointer.OnUp.Subscribe(this, &ButtonTweenAnimation::OnPointerUp);
}

void ButtonTweenAnimation::OnPointerDown()
{
    if (!node->Require<Button>().IsUsable())
        return;
    _isPressed = true;
    PlayPressAnimation();
}

void ButtonTweenAnimation::OnPointerUp()
{
    // Reads and clears the flag in one go. A release after a refused press plays nothing, while an
    // accepted press gets its release even if the button has since become unusable.
    if (std::exchange(_isPressed, false))
        PlayReleaseAnimation();
}

void ButtonTweenAnimation::PlayPressAnimation()
{
    KillTweens();
    _currentButtonTween = Tweens::Scale(node, _originalButtonScale * pressDownScale, pressDuration).With(pressEase);
}

void ButtonTweenAnimation::PlayReleaseAnimation()
{
    // After a quick tap the press tween may still be running, and two tweens would then write the
    // same scale.
    KillTweens();
    // With the default settings and a resting scale of 1, this grows to 1.1 in 0.12 and settles to
    // 1 in 0.28.
    _currentButtonTween =
        Sequence(this)
            .Append(Tweens::Scale(node, _originalButtonScale * (1 + releaseScaleFactor), releaseDuration * 0.3f))
            .Append(Tweens::Scale(node, _originalButtonScale, releaseDuration * 0.7f));
    if (innerTransform)
        _currentInnerTween =
            Tweens::PunchScale(innerTransform, _originalInnerScale * innerScaleFactor, innerAnimationDuration, 1, 0.5f)
                .With(innerAnimationEase)
                .OnComplete(this, [this] { innerTransform->SetLocalScale(_originalInnerScale); });
    const auto& audio = AudioDataConfig::Instance();
    VibrationService::Vibrate(audio.vibrateForce, audio.vibrateTime);
}

void ButtonTweenAnimation::ResetToOriginalScales()
{
    node->SetLocalScale(_originalButtonScale);
    if (innerTransform)
        innerTransform->SetLocalScale(_originalInnerScale);
}

void ButtonTweenAnimation::OnDisable()
{
    // The tweens go first, so that none can write over the restored scales.
    KillTweens();
    ResetToOriginalScales();
    _isPressed = false;
}

void ButtonTweenAnimation::KillTweens() const
{
    _currentButtonTween.Kill();
    _currentInnerTween.Kill();
}

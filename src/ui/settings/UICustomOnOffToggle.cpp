/*
 * Turns a click into a flip of isOn, and a change of isOn into two text fades, a slide of the
 * knob, an event and a short vibration. Setting isOn from code takes the same path, without the
 * check that clicks go through.
 */
#include "ui/settings/UICustomOnOffToggle.h"

#include "app/settings/VibrationService.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/text/Label.h"

static constexpr float MoveSeconds = 0.1f;

void UICustomOnOffToggle::OnCreate()
{
    isOn.Subscribe(this, &UICustomOnOffToggle::OnValueChange);
    node->GetOrAdd<PointerTarget>().OnClick.Subscribe(this, &UICustomOnOffToggle::OnPointerClick);
}

void UICustomOnOffToggle::OnValueChange(bool on)
{
    Tweens::Fade(OnText, on ? 1 : 0.5f, MoveSeconds);
    Tweens::Fade(OffText, on ? 0.5f : 1, MoveSeconds);
    Tweens::MoveLocal(sliderToggle, on ? onTransform : offTransform, MoveSeconds).OnComplete(this, [this] {
        _changeInProgress = false;
    });
    OnValueChanged(on);
    VibrationService::Vibrate(0.08f, 0.1f);
}

void UICustomOnOffToggle::OnPointerClick()
{
    // The exchange sets the flag and returns its old value, so a second click during the slide is
    // dropped; the end of the slide clears the flag.
    if (!std::exchange(_changeInProgress, true))
        isOn.Set(!isOn.Value());
}

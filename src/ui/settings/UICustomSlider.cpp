/*
 * Holds one of three positions and moves the highlight and the text fades to match. A click goes
 * through SetValue to the observable, whose subscription then runs SetVisual. While the highlight
 * slides, _changeInProgress drops clicks, but SetValue called from code still passes.
 */
#include "ui/settings/UICustomSlider.h"

#include "app/settings/VibrationService.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/windows/WindowAnimation.h"

static constexpr float MoveSeconds = 0.1f;

void UICustomSlider::OnStart()
{
    _windowAnimation = node->GetInParents<WindowAnimation>();
    // Each lambda captures its own number as the loop counts up: 0 for left, 1 for middle, 2 for
    // right.
    for (int position = 0; const Ref<Button>& button : {leftButton, middleButton, rightButton})
        button->OnClick.Subscribe(this, [this, value = position++] {
            if (!_changeInProgress)
                SetValue(value, true);
        });
    SetVisual(_currentValue.Value());
    _currentValue.Subscribe(this, &UICustomSlider::SetReactVisual);
}

void UICustomSlider::SetValue(int value, bool vibration)
{
    _currentValue.Set(value);
    if (vibration)
        VibrationService::Vibrate(0.08f, 0.1f);
}

Task<> UICustomSlider::SetVisual(int value)
{
    // Inside an animated window, the buttons' sizes and places are read only after a frame has
    // passed and the animation is over.
    if (_windowAnimation)
    {
        co_await NextFrame();
        co_await WaitWhile([this] { return _windowAnimation->GetIsAnimation(); });
    }
    // Protects the array index below. A value of 3 leaves the highlight where it is, although
    // _currentValue has already taken it.
    if (value < 0 || value > 2)
        co_return;

    _changeInProgress = true;
    for (int position = 0; const Ref<Label>& label : {leftText, middleText, rightText})
        Tweens::Fade(label, position++ == value ? 1 : 0.5f, MoveSeconds);
    const Ref<Button> chosen = std::array{leftButton, middleButton, rightButton}[value];
    Tweens::Resize(trigger, chosen->widget->Size(), MoveSeconds);
    co_await Tweens::MoveLocal(trigger->node, chosen->node->LocalPosition(), MoveSeconds);
    _changeInProgress = false;
}

#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
class Label;
class Widget;
}

class WindowAnimation;

/// A choice of three, with a highlight that slides to the chosen one.
class UICustomSlider : public Behaviour
{
public:
    void SetValue(int value, bool vibration);
    /// 0 is left, 1 the middle and 2 right.
    const Observable<int>& ReactCurrentValue() const { return _currentValue; }
    Task<> SetVisual(int value);

    /// The highlight; a sibling of the buttons.
    Ref<Widget> trigger;
    Ref<Button> leftButton, middleButton, rightButton;
    Ref<Label> leftText, middleText, rightText;

private:
    void OnStart() override;
    void SetReactVisual(int value) { SetVisual(value); }

    Ref<WindowAnimation> _windowAnimation;
    Observable<int> _currentValue{1};
    bool _changeInProgress = false;
};

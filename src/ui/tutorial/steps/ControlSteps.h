#pragma once

#include "app/Namespaces.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "ui/tutorial/steps/EntryStep.h"

namespace UI::Tutorial::Steps
{

/// A step that puts a finger on a control.
class FingerStep : public EntryStep
{
public:
    void Exit() override;

protected:
    using EntryStep::EntryStep;
    void ShowFinger(std::string_view templateKey, const Control& control);

private:
    Ref<Node> _cursorObject;
};

/// Waits for any change of a slider's value.
class SliderValueChangeStep : public FingerStep
{
public:
    SliderValueChangeStep(Ref<Slider> slider, const TutorialData& data) : FingerStep(data), _slider(slider) {}
    Task<> Enter() override;

private:
    Ref<Slider> _slider;
};

/// Waits for a click. One that is made before its turn counts.
class PressUIButtonStep : public FingerStep
{
public:
    PressUIButtonStep(Ref<Button> button, const TutorialData& data);
    Task<> Enter() override;

private:
    Ref<Button> _button;
};

}

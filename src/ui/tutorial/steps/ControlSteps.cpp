/*
 * Hangs a finger on a control as its child and completes on that control's event. Enter ends after
 * a frame, while the finger and the listeners stay until Exit.
 */
#include "ui/tutorial/steps/ControlSteps.h"

namespace UI::Tutorial::Steps
{

void FingerStep::ShowFinger(std::string_view templateKey, const Control& control)
{
    _cursorObject = Instantiate(Templates::Find(templateKey), {.parent = control.node});
    ShowTip();
}

void FingerStep::Exit()
{
    // Relies on ShowFinger having run, as it creates the object destroyed below.
    Reset();
    _cursorObject->Destroy();
}

Task<> SliderValueChangeStep::Enter()
{
    ShowFinger("FingerSlider", *_slider);
    _slider->OnChanged.Subscribe(_listeners, [this] { SetComplete(); });
    co_await NextFrame();
}

PressUIButtonStep::PressUIButtonStep(Ref<Button> button, const TutorialData& data) : FingerStep(data), _button(button)
{
    // Subscribed here rather than in Enter, so IsCompleted may already be true on entry.
    button->OnClick.Subscribe(_listeners, [this] { SetComplete(); });
}

Task<> PressUIButtonStep::Enter()
{
    ShowFinger("FingerCursor", *_button);
    co_await NextFrame();
}

}

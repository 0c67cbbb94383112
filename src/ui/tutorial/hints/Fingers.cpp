#include "ui/tutorial/hints/Fingers.h"

#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widgets.h"

namespace UI::Tutorial
{

static Tween ToAndFro(const Tween& tween)
{
    return tween.Looped(Tween::Forever, Looping::BackAndForth);
}

void FingerCursor::OnStart()
{
    if (!isSlider)
        return void(ToAndFro(Tweens::MoveLocal(finger, {-80, -80, 0}, 0.5f)));
    Tweens::MoveLocal(finger, {100, 0, 0}, 0.5f);
    ToAndFro(Tweens::MoveLocal(finger, {-100, 0, 0}, 1));
}

void FingerCursor::OnLateUpdate()
{
    Widget& widget = Widget::Of(*node);
    const Widget& control = *widget.Parent();
    finger->SetActive(Widgets::IsShown(control));
    if (isSlider)
        return;

    const bool isAbove = control.ScreenRect().Center().y < Screen::Size().y / 4;
    widget.Place(isAbove ? Anchor::Top : Anchor::Bottom, {0, 10});
    node->SetLocalAngles({0, 0, isAbove ? 180 : 0});
}

Routine TutorialCursorTween::Activate()
{
    co_await NextFrame();
    if (target)
    {
        const auto place = [this] { return Vec2(target->node->Position()); };
        for (std::optional<Vec2> last; std::exchange(last, place()) != place();)
            co_await NextFrame();
        node->SetPosition(target->node->Position());
    }
    _startPosition = node->LocalPosition();
    StartTween();
}

void TutorialCursorTween::StartTween()
{
    _tween = ToAndFro(Tweens::MoveLocal(node, _startPosition + Axis::Up * Bob, 0.5f).With(Ease::Linear));
}

}

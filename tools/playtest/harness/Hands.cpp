/*
 * Turns a player's gestures into input events. The simple gestures only queue an event, and the
 * longer ones put them together with frames in between, so that the game sees each stage. The last
 * point of each finger is kept, because lifting sends a place but is given none. ClickPanel alone
 * goes through the window instead of the queue.
 */
#include "playtest/harness/Hands.h"

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollView.h"

namespace playtest
{

static constexpr int TapFrames = 3;

bool Hands::IsInReach(const Widget& widget)
{
    // The topmost widget may be a child, such as the label on a button, and the tap still counts.
    const Ref<Widget> top = Widgets::At(widget.ScreenRect().Center());
    return Widgets::IsShown(widget) && top && top->node->IsInside(*widget.node);
}

void Hands::Touch(Vec2 point, int finger)
{
    Input::Push(TouchEvent{TouchPhase::Down, finger, _fingers[finger] = point});
}

void Hands::Slide(Vec2 point, int finger)
{
    Input::Push(TouchEvent{TouchPhase::Move, finger, _fingers[finger] = point});
}

void Hands::Lift(int finger)
{
    Input::Push(TouchEvent{TouchPhase::Up, finger, _fingers[finger]});
}

void Hands::LiftAll()
{
    // Lift finds each key already in the map, so the map does not change under the loop.
    for (const auto& [finger, point] : _fingers)
        Lift(finger);
}

void Hands::Hold(Key key)
{
    Input::Push(KeyEvent{key, true});
}

void Hands::Release(Key key)
{
    Input::Push(KeyEvent{key, false});
}

void Hands::MoveMouse(Vec2 point)
{
    // From (100, 100) to (130, 90) the event carries a delta of (30, -10).
    Input::Push(MouseMoveEvent{point, point - Input::MousePosition()});
}

void Hands::NudgeMouse(Vec2 delta)
{
    Input::Push(MouseMoveEvent{Input::MousePosition(), delta});
}

void Hands::Scroll(float notches)
{
    Input::Push(WheelEvent{notches});
}

void Hands::Tap(Vec2 point, int finger)
{
    Touch(point, finger);
    _test.Step(TapFrames);
    Lift(finger);
    _test.Step();
}

void Hands::Tap(const Widget& widget, int finger)
{
    ScrollTo(widget, finger);
    WaitTillSettled(widget);
    // Taken only now, as both scrolling and settling can move the widget.
    const Vec2 point = widget.ScreenRect().Center();
    const Ref<Widget> topmost = Widgets::At(point);
    _test.Expect(Widgets::IsShown(widget), "{0} on the screen", widget.node->DebugName());
    _test.Expect(topmost && topmost->node->IsInside(*widget.node), "{0} under the finger, not {1}",
                 widget.node->DebugName(), topmost ? topmost->node->DebugName() : "nothing");
    Tap(point, finger);
}

void Hands::WaitTillSettled(const Widget& widget)
{
    if (Widgets::IsShown(widget))
        return;
    // It has only just been switched on, and may be growing or sliding into its place.
    Rect last{};
    // True once two looks in a row find the widget shown with the same rectangle; a look while it
    // is hidden leaves the last one alone. Should the time run out, the checks in Tap report what
    // is wrong.
    _test.TryUntil(
        [&] { return Widgets::IsShown(widget) && std::exchange(last, widget.ScreenRect()) == widget.ScreenRect(); }, 2);
}

void Hands::ScrollTo(const Widget& widget, int finger)
{
    const Ref<ScrollView> list = widget.node->GetInParents<ScrollView>();
    // Does nothing without a list, or when the widget's nearest canvas is not the list's. The
    // limit ends the strokes for a widget that no scrolling brings into view.
    for (int tries = 0; list && tries < 40 && widget.node->GetInParents<Canvas>() == list->node->GetInParents<Canvas>();
         ++tries)
    {
        const Rect view = list->widget->ScreenRect();
        const Vec2 point = widget.ScreenRect().Center(), reach = view.Size() * 0.4f;
        // The margin keeps a middle that lies right on the edge from passing as in view.
        if (view.Grown(-4).Contains(point))
            return;

        // In a view 500 high with its center at 250, a widget at 900 asks for -650 and gets -200,
        // so it takes three strokes to reach 300. Starting in the middle and going at most 0.4 of
        // the size, the finger stays inside the view.
        const Vec2 stroke = glm::clamp(view.Center() - point, -reach, reach);
        Touch(view.Center(), finger);
        _test.Step();
        Slide(view.Center() + stroke, finger);
        // Resting before the lift keeps the list from gliding on.
        _test.Wait(0.3);
        Lift(finger);
        _test.Step();
        // The next round measures the widget again, which is of use only when the list has come to
        // rest.
        _test.TryUntil([list] { return !list->IsMoving(); }, 2);
    }
}

void Hands::Drag(Vec2 from, Vec2 to, double seconds, int finger)
{
    Touch(from, finger);
    _test.Step();
    // Even a drag of no length in time gets one frame, and the last frame's fraction is exactly 1,
    // so the finger arrives at the goal before it lifts.
    const int frames = std::max(1, static_cast<int>(seconds / Playtest::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
    {
        Slide(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        _test.Step();
    }
    Lift(finger);
    _test.Step();
}

void Hands::Click(Vec2 point)
{
    MoveMouse(point);
    // The mouse has to be in place before the button goes down.
    _test.Step();
    Press(Key::MouseLeft);
}

void Hands::ClickPanel(Vec2 point)
{
    _test.Expect(_test.Window() != nullptr, "the game is drawn");
    // The panel exists only in drawn frames, so each frame is drawn until the click is over.
    const int drawEvery = std::exchange(_test.options.drawEvery, 1);
    for (const InputEvent& event :
         {InputEvent(MouseMoveEvent{point, point - Input::MousePosition()}), InputEvent(KeyEvent{Key::MouseLeft, true}),
          InputEvent(KeyEvent{Key::MouseLeft, false})})
    {
        _test.Window()->Deliver(event);
        // Frames between the events keep press and release from falling together.
        _test.Step(2);
    }
    _test.options.drawEvery = drawEvery;
}

void Hands::Press(Key key, double seconds)
{
    Hold(key);
    // Held for at least one frame, however short the time asked for.
    _test.Wait(std::max(seconds, Playtest::FrameSeconds));
    Release(key);
    _test.Step();
}

void Hands::Type(std::string text)
{
    Input::Push(TextEvent{std::move(text)});
    _test.Step(TapFrames);
}

}

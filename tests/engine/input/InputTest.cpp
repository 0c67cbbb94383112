/*
 * Feeds raw key, mouse and touch events into Input and checks what a game sees after a frame.
 * Pushed events wait until Step, and the tests then read the actions, touches, held keys and
 * movement axes that result.
 */
#include "engine/input/Input.h"
#include "engine/EngineTest.h"
#include "engine/input/InputAction.h"

namespace
{

using InputTest = EngineTest;

TEST_F(InputTest, AnActionFollowsItsFirstAndLastControl)
{
    std::string trace;
    InputAction action{Key::E};
    action.OnPerformed.Subscribe(action, [&] { trace += "performed "; });
    action.OnCanceled.Subscribe(action, [&] { trace += "canceled "; });
    action.Enable();

    Input::Push(KeyEvent{Key::E, true});
    Input::Push(KeyEvent{Key::E, false});
    Step();
    EXPECT_EQ(std::exchange(trace, ""), "performed canceled ") << "a tap within one frame counts";

    // Press acts as a second control beside the key. The action is performed when the first goes
    // down and would be canceled when the last goes up, so releasing one while E is held adds
    // nothing.
    action.Press();
    Input::Push(KeyEvent{Key::E, true});
    Step();
    action.Release();
    Step();
    EXPECT_EQ(trace, "performed ");
    // E is still held, so disabling cancels the action; the Press after it does nothing.
    action.Disable();
    action.Press();
    EXPECT_EQ(trace, "performed canceled ");
}

TEST_F(InputTest, TheMouseIsAFingerUnlessTheCursorIsLocked)
{
    // The real finger comes first in the list, so the mouse is found at index 1.
    Input::Push(TouchEvent{TouchPhase::Down, 0, {10, 10}});
    Input::Push(MouseMoveEvent{{100, 100}, {}});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    Input::Push(MouseMoveEvent{{130, 100}, {30, 0}});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 0));

    // Locking ends the mouse's touch and the new click starts none, which leaves the finger alone,
    // yet the button still counts as held.
    Input::SetCursor(CursorMode::Locked);
    Input::Push(KeyEvent{Key::MouseLeft, false});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    Step(2);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft));
}

TEST_F(InputTest, TypingDoesNotWalk)
{
    Input::SetTyping(true);
    Input::Push(KeyEvent{Key::W, true});
    Step();
    EXPECT_EQ(Input::MoveAxes(), Vec2(0));
    EXPECT_EQ(Input::Events().size(), 1u);
}

}

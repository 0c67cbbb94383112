#include "floor/input/FixedTouchField.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/PointerTarget.h"

static constexpr float LeastTravel = 0.01f;
/// How near a finger must be to the point at which the look area was pressed.
static constexpr float FingerSearchRadius = 10;

/// A finger on the screen, or one that lifts in this frame.
static bool IsFinger(const Touch& touch)
{
    return touch.finger != MouseFinger;
}

/// The finger that is down at that point; none when only the mouse is. A finger that came down in this frame is
/// looked for where it came down, since the press is heard of only after the frame's moves.
static int FingerAt(Vec2 position)
{
    for (const Touch& touch : Input::Touches())
    {
        const Vec2 pressedAt = touch.began ? touch.startPosition : touch.position;
        if (IsFinger(touch) && !touch.ended && glm::distance(pressedAt, position) < FingerSearchRadius)
            return touch.finger;
    }
    return FixedTouchField::NotActiveFingerId;
}

void FixedTouchField::OnCreate()
{
    node->GetOrAdd<PointerTarget>().OnDown.Subscribe(this, &FixedTouchField::OnPointerDown);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event)
{
    if (_pressed)
        return;
    _pressed = true;
    _activeFingerId = FingerAt(event.position);
    _lastTouchPosition = event.position;
    _isFirstUpdate = true;
    TouchDist = Vec2(0);
}

void FixedTouchField::OnEnable()
{
    // Ahead of the per-frame hooks, so that the view turns in the frame in which the finger moves.
    Frame::On(Phase::Pointers).Subscribe(WhileEnabled(), [this] { FollowFinger(); });
}

void FixedTouchField::FollowFinger()
{
    if (!_pressed)
    {
        TouchDist = Vec2(0);
        return;
    }
    // A finger, or the mouse button, is still followed in the frame in which it lifts, so that its last stretch turns
    // the view too. It is let go in the next frame, even when the same finger has come down again meanwhile.
    const auto& touches = Input::Touches();
    bool isTouchStillActive = false;
    bool isLifting = false;
    if (std::ranges::any_of(touches, IsFinger))
    {
        const auto touch = std::ranges::find_if(
            touches, [this](const Touch& each) { return IsFinger(each) && each.finger == _activeFingerId; });
        if (touch != touches.end())
        {
            isTouchStillActive = true;
            isLifting = touch->ended;
            Follow(touch->position);
        }
    }
    else if (_activeFingerId == NotActiveFingerId &&
             (Input::IsHeld(Key::MouseLeft) || Input::WasReleased(Key::MouseLeft)))
    {
        isTouchStillActive = true;
        isLifting = !Input::IsHeld(Key::MouseLeft);
        Follow(Input::MousePosition());
    }
    if (!isTouchStillActive)
        Release();
    else if (isLifting)
        _activeFingerId = LiftedFingerId;
}

/// The first reading turns nothing, but the way the finger went since it came down counts in the next one, so that no
/// part of a swipe is lost to the frame in which it began.
void FixedTouchField::Follow(Vec2 position)
{
    if (std::exchange(_isFirstUpdate, false))
    {
        TouchDist = Vec2(0);
        return;
    }
    const Vec2 travel = position - std::exchange(_lastTouchPosition, position);
    TouchDist = glm::length(travel) < LeastTravel ? Vec2(0) : travel;
}

void FixedTouchField::Release()
{
    _pressed = false;
    _activeFingerId = NotActiveFingerId;
    TouchDist = Vec2(0);
    _isFirstUpdate = false;
}

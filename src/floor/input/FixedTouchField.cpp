#include "floor/input/FixedTouchField.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/PointerTarget.h"

static constexpr float LeastTravel = 0.01f;
/// How near a finger must be to the point at which the look area was pressed.
static constexpr float FingerSearchRadius = 10;

static bool IsFinger(const Touch& touch)
{
    return touch.finger != MouseFinger && !touch.ended;
}

/// The finger that is down at that point; none when only the mouse is.
static int FingerAt(Vec2 position)
{
    for (const Touch& touch : Input::Touches())
        if (IsFinger(touch) && glm::distance(touch.position, position) < FingerSearchRadius)
            return touch.finger;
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
    const auto& touches = Input::Touches();
    bool isTouchStillActive = false;
    if (std::ranges::any_of(touches, IsFinger))
    {
        const auto touch = std::ranges::find_if(
            touches, [this](const Touch& each) { return IsFinger(each) && each.finger == _activeFingerId; });
        if (touch != touches.end())
        {
            isTouchStillActive = true;
            Follow(touch->position);
        }
    }
    else if (_activeFingerId == NotActiveFingerId && Input::IsHeld(Key::MouseLeft))
    {
        isTouchStillActive = true;
        Follow(Input::MousePosition());
    }
    if (!isTouchStillActive)
        Release();
}

void FixedTouchField::Follow(Vec2 position)
{
    if (std::exchange(_isFirstUpdate, false))
    {
        _lastTouchPosition = position;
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

#include "floor/input/FixedTouchField.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/PointerTarget.h"

static constexpr float LeastTravel = 0.01f;

void FixedTouchField::OnCreate()
{
    node->GetOrAdd<PointerTarget>().OnDown.Subscribe(this, &FixedTouchField::OnPointerDown);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event)
{
    if (Pressed())
        return;
    _activeFingerId = event.finger;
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
    const auto& touches = Input::Touches();
    const auto touch = std::ranges::find_if(
        touches, [this](const Touch& each) { return each.finger == _activeFingerId && !each.ended; });
    if (touch == touches.end())
        return Release();

    const Vec2 travel = touch->position - std::exchange(_lastTouchPosition, touch->position);
    const bool counts = !std::exchange(_isFirstUpdate, false) && glm::length(travel) >= LeastTravel;
    TouchDist = counts ? travel : Vec2(0);
}

void FixedTouchField::Release()
{
    _activeFingerId.reset();
    TouchDist = Vec2(0);
}

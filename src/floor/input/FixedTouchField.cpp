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
    // A finger is still listed in the frame in which it lifts, so that its last stretch turns the view too.
    const auto& touches = Input::Touches();
    const auto touch =
        std::ranges::find_if(touches, [this](const Touch& each) { return each.finger == _activeFingerId; });
    if (touch == touches.end())
        return Release();

    // The first frame turns nothing, but the way the finger went since it came down counts in the next one.
    const bool isFirst = std::exchange(_isFirstUpdate, false);
    const Vec2 travel = isFirst ? Vec2(0) : touch->position - std::exchange(_lastTouchPosition, touch->position);
    TouchDist = glm::length(travel) >= LeastTravel ? travel : Vec2(0);
    if (touch->ended)
        _activeFingerId.reset();
}

void FixedTouchField::Release()
{
    _activeFingerId.reset();
    TouchDist = Vec2(0);
}

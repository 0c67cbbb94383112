/*
 * Keeps a value within a range and shows it through the handle and filler, which are placed before
 * OnChanged is raised. Presses and drags turn the finger's place along the track into a value for
 * SetValue.
 */
#include "engine/widgets/controls/Slider.h"

#include <utility>

namespace engine
{

void Slider::SetValue(float value)
{
    // A NaN fails the comparison and becomes `_min`.
    value = value > _min ? std::min(value, _max) : _min;

    const float share = InverseLerp(_min, _max, value);
    if (filler)
        filler->SetFillAmount(share);
    if (handle)
        handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (std::exchange(_value, value) != value)
        OnChanged(value);
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = std::max(min, max);
    // Needed even if the value still fits: 0.8 moves from share 0.8 to 0.4 when the range grows
    // from 0..1 to 0..2.
    SetValue(_value);
}

Vec2 Slider::ScreenPointOf(float value) const
{
    const Rect travel = Travel();
    return {Lerp(travel.min.x, travel.max.x, InverseLerp(_min, _max, value)), travel.Center().y};
}

void Slider::OnAttach()
{
    Control::OnAttach();
    FollowDrags();
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Rect travel = Travel();
    const float share = InverseLerp(travel.min.x, travel.max.x, event.position.x);
    const float value = std::lerp(_min, _max, share);
    // Multiples count from 0, not from `_min`. With a range of 0 to 10 and a step of 3, the middle
    // gives 6, while the far end still gives 10.
    SetValue(step > 0 && share > 0 && share < 1 ? std::round(value / step) * step : value);
}

}

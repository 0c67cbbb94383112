#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Control.h"

namespace engine
{

/// A value in a range, from left to right.
class Slider final : public Control
{
public:
    float Value() const { return _value; }
    /// The value is kept in the range.
    void SetValue(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    /// Where a finger has to be for that value, in screen pixels.
    Vec2 ScreenPointOf(float value) const;

    /// Above 0, a finger sets multiples of this, or an end of the range.
    float step = 0;
    /// The handle's middle travels the width of `track`, its parent. Any of the three may be empty.
    Ref<Widget> track;
    Ref<Widget> handle;
    Ref<Image> filler;

    /// Raised for every real change, by code too.
    Event<float> OnChanged;

private:
    void OnAttach() override;
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    Rect Travel() const { return (track ? track : widget)->ScreenRect(); }

    float _value = 0, _min = 0, _max = 1;
};

}

#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Widget.h"

namespace Quendal
{

enum class ControlMovementDirection
{
    Horizontal = 1,
    Vertical = 2,
    Both = 3
};

inline bool LetsThrough(ControlMovementDirection allowed, ControlMovementDirection axis)
{
    return (int(allowed) & int(axis)) != 0;
}

/// Draws nothing, and catches pointers.
class EmptyGraphic final : public Graphic
{
public:
    void Paint(detail::DrawList&, const Rect&) override {}

private:
    void OnCreate() override { node->GetOrAdd<PointerTarget>(); }
};

/// A surface that turns one finger into two values.
class TouchControl : public WidgetComponent
{
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnPointerDown(const PointerEvent& event) = 0;

    Vec2 Value() const { return {HorizontalValue, VerticalValue}; }

    float HorizontalValue = 0;
    float VerticalValue = 0;

protected:
    void OnCreate() override;
    void SetValue(Vec2 value);

private:
    void OnDisable() override;

    /// Switched off under a finger, it never hears that finger lift.
    int _fingersDown = 0;
};

}

#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Widget.h"

namespace engine
{

namespace detail
{
class DrawList;
}

/// What a widget shows, behind its children. A node has at most one; a disabled one is not drawn.
/// Pointers pass through it unless the node has a PointerTarget or a control.
class Graphic : public WidgetComponent
{
public:
    Color color;

    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual void Paint(detail::DrawList& list, const Rect& rect) = 0;

protected:
    void OnAttach() override
    {
        WidgetComponent::OnAttach();
        widget->parts.graphic = this;
        widget->InvalidateLayout();
    }
};

}

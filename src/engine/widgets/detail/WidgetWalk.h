#pragma once

#include "engine/widgets/Canvas.h"

#include <utility>

namespace engine::detail
{

/// What a widget gets from those above it.
struct Inherited
{
    void Apply(const CanvasGroup* group)
    {
        if (!group || !group->IsEnabled())
            return;
        alpha *= Clamp01(group->alpha);
        takesPointers &= group->blocksPointers;
    }

    float alpha = 1;
    bool takesPointers = true;
    /// In canvas units.
    std::optional<Rect> clip;
    int depth = 0;
};

template <class Visit>
void Walk(Widget& widget, Inherited inherited, Visit& visit)
{
    // Shadows and badges stick out a little, so only what is well outside a clip is skipped.
    constexpr float Overhang = 128;
    const Node& node = *widget.node;
    if (inherited.clip && !inherited.clip->Grown(Overhang).Overlaps(widget.LocalRect().Transformed(node.WorldMatrix())))
        return;

    inherited.Apply(widget.parts.group.Get());
    visit(widget, std::as_const(inherited));

    if (widget.clipsChildren)
    {
        const Rect rect = widget.LocalRect().Transformed(node.WorldMatrix());
        inherited.clip = rect.Within(inherited.clip.value_or(rect));
    }
    ++inherited.depth;
    for (int i = 0; i < node.ChildCount(); ++i)
    {
        Widget* child = node.ChildAt(i).IsActive() ? node.ChildAt(i).Get<Widget>().Get() : nullptr;
        const Canvas* canvas = child ? child->parts.canvas.Get() : nullptr;
        if (child && (!canvas || (canvas->IsEnabled() && canvas->IsPartOfAnother())))
            Walk(*child, inherited, visit);
    }
}

/// Calls `visit(widget, inherited)` for the active widgets of a canvas, in the order in which they are painted.
template <class Visit>
void Walk(Canvas& canvas, Visit&& visit)
{
    // A canvas with an order of its own escapes the clips above it, but not the fades and switches.
    Inherited inherited;
    for (Ref<Widget> above = canvas.widget->Parent(); above; above = above->Parent())
    {
        if (above->parts.canvas && !above->parts.canvas->IsEnabled())
            return;
        inherited.Apply(above->parts.group.Get());
    }
    Walk(*canvas.widget, inherited, visit);
}

}

/*
 * Answers its questions by walking the canvases that are showing, with a visitor that receives
 * each widget and what it inherits from above: alpha, clip and whether pointers get through. The
 * walk runs from the bottom up, so At keeps the last match as the topmost and the lists come out
 * in that order. Clips are in canvas units while callers speak in pixels, so one side is converted
 * before each comparison.
 */
#include "engine/widgets/Widgets.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/detail/WidgetSystem.h"
#include "engine/widgets/detail/WidgetWalk.h"
#include "engine/widgets/text/Label.h"

namespace engine::Widgets
{

using detail::Inherited;
using detail::WidgetSystem;

namespace
{

template <class Visit>
void WalkCanvases(Canvas::Space space, Visit visit)
{
    for (Canvas* canvas : WidgetSystem::Current().Showing(space))
        detail::Walk(*canvas, visit);
}

bool IsInView(const Widget& widget, const Inherited& inherited)
{
    const Rect screen{Vec2(0), Screen::Size()}, rect = widget.ScreenRect();
    const auto& clip = inherited.clip;
    // A rect whose two corners coincide shows nothing and is out of view. The clip's corners are
    // turned into pixels to match the rect.
    return inherited.alpha > 0 && rect.min != rect.max && rect.Overlaps(screen) &&
           (!clip || rect.Overlaps({Canvas::ToScreen(clip->min), Canvas::ToScreen(clip->max)}));
}

}

Ref<Widget> At(Vec2 point)
{
    const Vec2 units = Canvas::FromScreen(point);
    Ref<Widget> topmost;
    WalkCanvases(Canvas::Space::Screen, [&](Widget& widget, const Inherited& inherited) {
        const PointerTarget* target = widget.parts.target.Get();
        // A widget without an enabled target is passed over, so one beneath it can still be found.
        if (!target || !target->IsEnabled() || !inherited.takesPointers)
            return;
        const Rect rect = widget.LocalRect().Grown(target->reach),
                   placed = rect.Transformed(widget.node->WorldMatrix());
        // `placed` is the upright box around the widget, which is larger than the widget when that
        // is rotated, so the point is also tested in the widget's own space. Both tests include
        // the target's reach. A widget scaled down to a point drops out at the first comparison,
        // before ScreenToLocal is asked.
        if (placed.min != placed.max && placed.Contains(units) &&
            (!inherited.clip || inherited.clip->Contains(units)) && rect.Contains(widget.ScreenToLocal(point)))
            topmost = widget;
    });
    return topmost;
}

bool HasFinger(int finger)
{
    return WidgetSystem::Current().pointers.IsOnWidget(finger);
}

bool IsPointerOver()
{
    const std::vector<Touch>& touches = Input::Touches();
    // The mouse counts only while there are no touches, and a locked cursor is over nothing. For a
    // finger it matters where it came down, not what is under it now.
    if (touches.empty())
        return Input::Cursor() != CursorMode::Locked && At(Input::MousePosition());
    return std::ranges::any_of(touches, [](const Touch& touch) { return HasFinger(touch.finger); });
}

bool IsShown(const Widget& widget)
{
    bool isShown = false;
    // Only screen canvases are walked, so a widget on a world canvas gives false.
    if (widget.node->IsActiveInHierarchy())
        WalkCanvases(Canvas::Space::Screen, [&](Widget& each, const Inherited& inherited) {
            isShown = isShown || (&each == &widget && IsInView(each, inherited));
        });
    return isShown;
}

std::vector<Ref<Label>> VisibleLabels()
{
    std::vector<Ref<Label>> labels;
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen})
        WalkCanvases(space, [&](Widget& widget, const Inherited& inherited) {
            const Ref<Label> label = widget.parts.graphic.As<Label>();
            // Labels in the world are judged by their alpha alone, because ScreenRect works for
            // screen canvases only. Texts in the icon font are left out.
            if (label && label->IsEnabled() && !label->Text().empty() && label->Style().font != Font::Icons &&
                label->color.a * inherited.alpha > 0 && (space == Canvas::Space::World || IsInView(widget, inherited)))
                labels.push_back(label);
        });
    return labels;
}

std::vector<Ref<Graphic>> VisibleGraphics()
{
    std::vector<Ref<Graphic>> graphics;
    WalkCanvases(Canvas::Space::Screen, [&](Widget& widget, const Inherited& inherited) {
        const Ref<Graphic>& graphic = widget.parts.graphic;
        if (graphic && graphic->IsEnabled() && graphic->color.a * inherited.alpha > 0 && IsInView(widget, inherited))
            graphics.push_back(graphic);
    });
    return graphics;
}

}

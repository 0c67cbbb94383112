/*
 * Walks the visible canvases and lets their effects and graphics fill one shared draw list, which
 * goes to the renderer once per pass. The world pass first leaves out canvases that cannot be
 * seen; the screen pass ends by readying widgets for later frames. While walking, a stack by depth
 * hands the sinking and greying of controls down to what is inside them.
 */
#include "engine/widgets/detail/WidgetPainter.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/OutlineEffect.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/detail/WidgetSystem.h"
#include "engine/widgets/detail/WidgetWalk.h"

namespace engine::detail
{

namespace
{

/// Off to a side, behind the eye, or too small to make out.
bool IsOutOfSight(const Canvas& canvas, const WorldView& view)
{
    constexpr float SmallestPixels = 5;
    const Node& node = *canvas.node;
    if ((view.layers >> node.GetLayer() & 1) == 0)
        return true;

    // Only the first matrix column is measured, so this counts on a uniform scale.
    const float diameter = glm::length(canvas.widget->Size()) * glm::length(Vec3(node.WorldMatrix()[0]));
    const Vec4 center = view.viewProjection * node.WorldMatrix()[3];
    const Vec2 zoom = glm::abs(Vec2(view.projection[0][0], view.projection[1][1]));
    // With a zoom of 1, a diameter of 2 and a w of 10 the reach is 14. Well behind the eye it
    // turns negative, which no absolute value can be within.
    const Vec2 reach = center.w + diameter * (zoom + 1.0f);
    // Multiplying the pixel limit by w instead of dividing the size by it avoids a division by
    // zero.
    return std::abs(center.x) > reach.x || std::abs(center.y) > reach.y ||
           diameter * zoom.y * view.size.y * 0.5f < SmallestPixels * center.w;
}

}

void WidgetPainter::PaintWorld(const WorldView& view)
{
    _list.Begin(view.position);
    for (Canvas* canvas : WidgetSystem::Current().Showing(Canvas::Space::World))
        if (!IsOutOfSight(*canvas, view))
            Add(*canvas);
    if (!_list.Vertices().empty())
        Renderer().DrawInWorld(_list, _sheets, view.viewProjection);
}

void WidgetPainter::PaintScreen(Vec2)
{
    _list.Begin(std::nullopt);
    for (Canvas* canvas : WidgetSystem::Current().Showing(Canvas::Space::Screen))
        Add(*canvas);
    // An empty list also leaves the renderer unmade.
    if (!_list.Vertices().empty())
        Renderer().DrawOnScreen(_list, _sheets, Canvas::FromScreen(Vec2(0)) * -2.0f);
    _preparer.Step(_sheets);
}

void WidgetPainter::Add(Canvas& canvas)
{
    DrawList::Pen& pen = _list.pen;
    pen.layer = 0;
    _looks.assign(1, {});
    Walk(canvas, [&](Widget& widget, const Inherited& inherited) {
        // Entry `depth` is what the parent passed on. Cutting the stack to depth + 1 drops what an
        // earlier sibling and its children left, so the last entry is the right one.
        _looks.resize(inherited.depth + 1);
        ControlLook look = _looks.back();
        const Control* control = widget.parts.control.Get();
        look.isGrey |= control && !control->interactable && control->greysOut;

        Graphic* graphic = widget.parts.graphic.Get();
        OutlineEffect* effect = widget.parts.effect.Get();
        if (inherited.alpha > 0 && (graphic || effect))
        {
            // The pen is set anew for each painted widget, and only its layer carries over from
            // the one before.
            pen = {widget.node->WorldMatrix(), inherited.alpha, look.isGrey ? 0.9f : 0, inherited.clip, pen.layer};
            pen.matrix[3].y -= look.sink;
            if (effect && effect->IsEnabled())
                effect->Paint(_list, widget.LocalRect());
            if (graphic && graphic->IsEnabled())
                graphic->Paint(_list, widget.LocalRect());
        }

        // Added after painting, so a control's sink moves its contents and not its own face.
        if (const Image* face = control ? dynamic_cast<Image*>(graphic) : nullptr)
            look.sink += face->Sink();
        // Pushed for unpainted widgets too, or the depths of their children would not match the
        // stack.
        _looks.push_back(look);
    });
}

DrawListRenderer& WidgetPainter::Renderer()
{
    // A renderer that has become unusable is replaced before the next drawing.
    if (!_renderer || !_renderer->IsUsable())
        _renderer.emplace();
    return *_renderer;
}

}

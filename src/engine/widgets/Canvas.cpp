/*
 * Converts between screen pixels and canvas units, which are counted from the middle of the
 * screen, and sizes the screen canvases that are not nested in another.
 */
#include "engine/widgets/Canvas.h"

#include "engine/scene/Screen.h"
#include "engine/widgets/detail/WidgetSystem.h"

namespace engine
{

float Canvas::Scale()
{
    const Vec2 scale = Screen::Size() / Vec2(1280, 720);
    // The smaller ratio keeps 1280 by 720 units visible: 2560 by 1080 pixels give min(2, 1.5) =
    // 1.5, so about 1707 by 720 units.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ToScreen(Vec2 units)
{
    return Screen::Center() + units * Scale();
}

Vec2 Canvas::FromScreen(Vec2 pixels)
{
    return (pixels - Screen::Center()) / Scale();
}

void Canvas::FitToScreen()
{
    if (space == Space::Screen && !_isNested)
        widget->SetSize(Screen::Size() / Scale());
}

void Canvas::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->parts.canvas = this;
    detail::WidgetSystem::Current().Add(*this);
    NoteNesting();
}

void Canvas::NoteNesting()
{
    _isNested = node->Parent() && node->Parent()->GetInParents<Canvas>();
    FitToScreen();
}

void CanvasGroup::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->parts.group = this;
}

}

/*
 * Keeps the canvases by space, and has pointers read and layouts settled in their phases of the
 * frame. Showing settles again before it lists canvases, so changes made after the layout phase
 * are still taken in.
 */
#include "engine/widgets/detail/WidgetSystem.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"

namespace engine::detail
{

WidgetSystem& WidgetSystem::Current()
{
    static RunLocal<WidgetSystem> system;
    return *system;
}

WidgetSystem::WidgetSystem()
{
    Frame::On(Phase::Pointers).Subscribe(this, [this] { pointers.ReadInput(); });
    Frame::On(Phase::Layout).Subscribe(this, &WidgetSystem::Settle);
}

void WidgetSystem::Add(Canvas& canvas)
{
    auto& canvases = _canvases[int(canvas.space)];
    // Gone canvases are cleared out only when the list is about to grow, which keeps most
    // additions cheap.
    if (canvases.size() == canvases.capacity())
        RemoveEmpty(canvases);
    canvases.emplace_back(canvas);
}

const std::vector<Canvas*>& WidgetSystem::Showing(Canvas::Space space)
{
    Settle();
    _showing.clear();
    for (const Ref<Canvas>& canvas : _canvases[int(space)])
        if (canvas && canvas->IsRunning() && !canvas->IsPartOfAnother())
            _showing.insert(std::ranges::upper_bound(_showing, canvas->order, {}, &Canvas::order), canvas.Get());
    return _showing;
}

void WidgetSystem::Settle()
{
    // The exchange yields the former size, so canvases are fitted only after a change.
    if (std::exchange(_fittedTo, Screen::Size()) != Screen::Size())
        for (const Ref<Canvas>& canvas : _canvases[int(Canvas::Space::Screen)])
            if (canvas)
                canvas->FitToScreen();
    Widget::SettleLayout();
}

}

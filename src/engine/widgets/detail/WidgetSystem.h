#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/detail/PointerRouter.h"
#include "engine/widgets/detail/WidgetPainter.h"

namespace engine::detail
{

/// Knows every canvas, and does the widgets' share of each frame.
class WidgetSystem : public Object
{
public:
    static WidgetSystem& Current();
    WidgetSystem();

    void Add(Canvas& canvas);
    /// The running canvases that are painted by themselves, laid out and from the bottom up. Valid until the next call.
    const std::vector<Canvas*>& Showing(Canvas::Space space);
    /// Every canvas, shown or not; some may be gone.
    const std::vector<Ref<Canvas>>& All(Canvas::Space space) const { return _canvases[int(space)]; }

    PointerRouter pointers;

private:
    void Settle();

    /// By space.
    std::vector<Ref<Canvas>> _canvases[2];
    std::vector<Canvas*> _showing;
    Vec2 _fittedTo;
    WidgetPainter _painter;
};

}

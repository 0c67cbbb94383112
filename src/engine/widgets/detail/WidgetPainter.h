#pragma once

#include "engine/render/Painter.h"
#include "engine/widgets/detail/DrawListRenderer.h"
#include "engine/widgets/detail/PictureSheets.h"
#include "engine/widgets/detail/WidgetPreparer.h"

namespace engine
{
class Canvas;
}

namespace engine::detail
{

class WidgetPainter final : public Painter
{
public:
    void PaintWorld(const WorldView& view) override;
    void PaintScreen(Vec2 size) override;

private:
    /// What a control does to the look of everything inside it.
    struct ControlLook
    {
        float sink = 0;
        bool isGrey = false;
    };

    void Add(Canvas& canvas);
    DrawListRenderer& Renderer();

    PictureSheets _sheets;
    WidgetPreparer _preparer;
    DrawList _list{_sheets};
    /// By depth, along the path to the widget being painted.
    std::vector<ControlLook> _looks;
    /// Made on first use, as a headless run has no context.
    std::optional<DrawListRenderer> _renderer;
};

}

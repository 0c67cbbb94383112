#pragma once

#include "engine/widgets/layout/Layout.h"

namespace engine
{

struct Cells
{
    /// Cells are widened so that each row is full.
    Vec2 size{96, 96};
    /// 0: as many as fit.
    int columns = 0;
    float gap = 12;
    Padding padding;
};

/// Equal cells, row by row from the top left.
class GridLayout final : public Layout
{
public:
    explicit GridLayout(const Cells& cells = {}) : _cells(cells) {}

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(const Rect& rect) override;

private:
    int ColumnsIn(float width) const;
    float Span(int count, int axis) const;

    Cells _cells;
};

}

/*
 * Lays children out in equal cells, where measuring and arranging both take their column count
 * from ColumnsIn and so agree on the number of rows.
 */
#include "engine/widgets/layout/GridLayout.h"

namespace engine
{

float GridLayout::ContentWidth()
{
    return Span(_cells.columns > 0 ? _cells.columns : int(Items().size()), 0);
}

float GridLayout::ContentHeight(float width)
{
    const int columns = ColumnsIn(width);
    return Span((int(Items().size()) + columns - 1) / columns, 1);
}

void GridLayout::Arrange(const Rect& rect)
{
    const Rect inside = _cells.padding.Inside(rect);
    const int columns = ColumnsIn(rect.Size().x);
    const Vec2 step((inside.Size().x + _cells.gap) / float(columns), _cells.size.y + _cells.gap);
    for (int index = 0; Item & item : Items())
    {
        item.size = step - _cells.gap;
        Put(item, Vec2(inside.min.x, inside.max.y) + step * Vec2(index % columns, -(index / columns)));
        ++index;
    }
}

// Without padding, a width of 324 with cells of 96 and a gap of 12 gives (324 + 12) / 108 = 3.1,
// so 3 columns, which Arrange widens to 336 / 3 - 12 = 100 each. Never below 1, since the callers
// divide by it.
int GridLayout::ColumnsIn(float width) const
{
    if (_cells.columns > 0)
        return _cells.columns;
    const float room = width - _cells.padding.Size().x + _cells.gap;
    return std::max(1, int(room / std::max(_cells.size.x + _cells.gap, 1.0f) + 1e-3f));
}

float GridLayout::Span(int count, int axis) const
{
    return std::max(float(count) * (_cells.size[axis] + _cells.gap) - _cells.gap, 0.0f) + _cells.padding.Size()[axis];
}

}

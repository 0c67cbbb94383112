/*
 * Sizes the children of a row or column and sets them one after another. Each pass starts from a
 * fresh list by Items(): widths are settled first, heights are asked for at those widths, and
 * Arrange alone then puts the children in place. Axis 0 is x and axis 1 is y in all the helpers.
 */
#include "engine/widgets/layout/FlowLayout.h"

namespace engine
{

float FlowLayout::ContentWidth()
{
    return Extent(Items(), 0) + _flow.padding.Size().x;
}

float FlowLayout::ContentHeight(float width)
{
    return Extent(Measure(width - _flow.padding.Size().x), 1) + _flow.padding.Size().y;
}

void FlowLayout::Arrange(const Rect& rect)
{
    const Rect inside = _flow.padding.Inside(rect);
    const Vec2 room = inside.Size();
    const int along = _isRow ? 0 : 1, across = 1 - along;
    const bool fills = Crosswise() == Across::Fill;

    std::vector<Item>& items = Measure(room.x);
    // A row has shared out its widths within Measure; a column can share its height only now,
    // since the heights depend on the widths.
    if (!_isRow)
        ShareOut(items, 1, room.y);

    Vec2 offset;
    offset[along] = (room[along] - Extent(items, along)) * Share(_flow.align);
    for (Item& item : items)
    {
        if (_isRow && !item.isFixed.y && (fills || item.size.y == 0 || item.size.y > room.y))
            item.size.y = room.y;
        offset[across] = (room[across] - item.size[across]) * (fills ? 0.5f : Share(Align(Crosswise())));
        Put(item, {inside.min.x + offset.x, inside.max.y - offset.y});
        offset[along] += item.size[along] + _flow.gap;
    }
}

std::vector<Layout::Item>& FlowLayout::Measure(float width)
{
    std::vector<Item>& items = Items();
    if (_isRow)
        ShareOut(items, 0, width);
    for (Item& item : items)
    {
        if (!_isRow && !item.isFixed.x)
            item.size.x = std::min(Crosswise() == Across::Fill ? item.maxWidth : item.size.x, width);
        item.size.y = PreferredHeight(item);
    }
    return items;
}

float FlowLayout::Extent(const std::vector<Item>& items, int axis) const
{
    const bool isAlong = _isRow == (axis == 0);
    float extent = isAlong && !items.empty() ? -_flow.gap : 0;
    // Starts one gap short because each child adds one: three of 50 with a gap of 12 make -12 + 3
    // * 62 = 174.
    for (const Item& item : items)
        extent = isAlong ? extent + item.size[axis] + _flow.gap : std::max(extent, item.size[axis]);
    return extent;
}

// With a gap of 12 and a room of 324, a child of 100 beside two that grow by 1 and 3 leaves 200
// spare, so these get 50 and 150. Two children of 150 and 100 without given sizes in a room of 212
// are 50 too long, so both shrink to 0.8 of their size: 120 and 80.
void FlowLayout::ShareOut(std::vector<Item>& items, int axis, float room) const
{
    // Where there is no room to spare, as in a row that is as wide as its content, each keeps what it prefers.
    if (std::abs(room - Extent(items, axis)) < 0.01f)
        return;

    float growth = 0, yielding = 0;
    for (Item& item : items)
    {
        growth += item.grow;
        if (item.grow > 0)
            item.size[axis] = 0;
        else if (!item.isFixed[axis])
            yielding += item.size[axis];
    }

    const float spare = room - Extent(items, axis);
    for (Item& item : items)
    {
        if (spare > 0 && item.grow > 0)
            item.size[axis] = spare * item.grow / growth;
        else if (spare < 0 && yielding > 0 && !item.isFixed[axis])
            item.size[axis] *= Clamp01(1 + spare / yielding);
    }
}

}

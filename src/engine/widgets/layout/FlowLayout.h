#pragma once

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/TextStyle.h"

namespace engine
{

/// Where the children sit across a row or column.
enum class Across
{
    Start,
    Center,
    End,
    /// Stretched, unless they were given a size that way; then centred.
    Fill
};

struct Flow
{
    float gap = 12;
    Padding padding;
    /// Where the children sit along the flow when none of them grows.
    Align align = Align::Start;
    /// Left out: a column fills, and a row centres all but the children that have no height of their own.
    std::optional<Across> across;
};

/// A row or a column. Where it is too short, the children without a given size give way.
class FlowLayout final : public Layout
{
public:
    enum class Direction
    {
        Row,
        Column
    };

    explicit FlowLayout(Direction direction, const Flow& flow = {}) : _isRow(direction == Direction::Row), _flow(flow)
    {
    }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(const Rect& rect) override;

private:
    /// The children with their widths, and the heights they would like at those.
    std::vector<Item>& Measure(float width);
    /// The room that the children take along the flow, or the most that one takes across it.
    float Extent(const std::vector<Item>& items, int axis) const;
    void ShareOut(std::vector<Item>& items, int axis, float room) const;
    Across Crosswise() const { return _flow.across.value_or(_isRow ? Across::Center : Across::Fill); }

    bool _isRow;
    Flow _flow;
};

}

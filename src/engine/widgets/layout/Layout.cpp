/*
 * Collects the children that a concrete layout arranges, and moves and resizes each one to the
 * place worked out for it.
 */
#include "engine/widgets/layout/Layout.h"

namespace engine
{

void Layout::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->parts.layout = this;
    widget->InvalidateLayout();
}

std::vector<Layout::Item>& Layout::Items()
{
    _items.clear();
    for (int i = 0; i < node->ChildCount(); ++i)
    {
        const Node& childNode = node->ChildAt(i);
        Widget* child = childNode.IsActive() ? childNode.Get<Widget>().Get() : nullptr;
        if (!child || child->_isAnchored)
            continue;
        child->_parent = widget;
        const glm::bvec2 isFixed(child->_given[0].has_value(), child->_given[1].has_value());
        // The height starts at 0, as it depends on the width, which the layout may still change.
        _items.push_back({child, child->_grow, isFixed, child->_maxWidth, {child->PreferredWidth(), 0}});
    }
    return _items;
}

void Layout::Put(const Item& item, Vec2 topLeft)
{
    Widget& child = *item.widget;
    // A node's position is that of its pivot, so the top left corner is shifted by the pivot's
    // share of the child's size.
    const Vec3 position(topLeft + item.size * (child._pivot - Anchor::TopLeft), 0);
    child._anchorPoint = child.AnchorPoint();
    if (position != child.node->LocalPosition())
        child.node->SetLocalPosition(position);
    child.Resize(item.size);
}

}

#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

/// Places the active children that have no anchors of their own, and gives its widget the size that they need.
class Layout : public WidgetComponent
{
public:
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;
    virtual void Arrange(const Rect& rect) = 0;

protected:
    struct Item
    {
        Widget* widget;
        float grow;
        /// By axis: whether it was given a size.
        glm::bvec2 isFixed;
        float maxWidth;
        /// The width starts out as the preferred one.
        Vec2 size;
    };

    void OnAttach() override;

    /// Valid until the next call.
    std::vector<Item>& Items();
    static float PreferredHeight(const Item& item) { return item.widget->PreferredHeight(item.size.x); }
    static void Put(const Item& item, Vec2 topLeft);

private:
    std::vector<Item> _items;
};

}

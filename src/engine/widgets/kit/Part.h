#pragma once

#include "engine/widgets/Widget.h"

namespace engine::kit
{

/// What every kit function hands back. It stands for its node as the parent of further parts, and chains:
///
///     auto coins = kit::Pill(hud, "paid", "0").At(Anchor::TopLeft, {24, 24}).Width(200);
template <class Self>
struct Part
{
    Ref<Node> node;
    Ref<Widget> widget;

    operator Node&() const { return *node; }

    /// Pins it to a point of its parent, outside any row or column. From an edge, `inset` runs inwards.
    Self At(Vec2 anchor, Vec2 inset = {}) const { return Chain(widget->Place(anchor, inset)); }
    /// Covers its parent, outside any row or column.
    Self Stretch(Padding margin = {}) const { return Chain(widget->Stretch(margin)); }
    Self Size(float width, float height) const { return Chain(widget->SetSize({width, height})); }
    Self Width(float width) const { return Chain(widget->SetWidth(width)); }
    Self Height(float height) const { return Chain(widget->SetHeight(height)); }
    Self MaxWidth(float width) const { return Chain(widget->SetMaxWidth(width)); }
    /// Takes a share of the room left in its row or column.
    Self Grow(float share = 1) const { return Chain(widget->SetGrow(share)); }
    Self Named(std::string name) const { return Chain(node->name = std::move(name)); }
    Self Hidden() const { return Chain(node->SetActive(false)); }

private:
    Self Chain(const auto&) const { return static_cast<const Self&>(*this); }
};

/// A part with nothing more to hand back.
struct Box : Part<Box>
{
};

/// Where a part is built: as a new child of a node or part, or with `kit::On(node)` on the node itself, as the root
/// of a template needs.
class Slot
{
public:
    Slot(Node& parent) : _node(parent) {}
    Slot(Ref<Node> parent) : _node(*parent) {}
    template <class Self>
    Slot(const Part<Self>& parent) : _node(*parent.node)
    {
    }

    /// An empty part here; `name` is for a new child.
    template <class Made>
    Made Make(std::string name) const
    {
        Made part;
        part.node = _isItself ? _node : _node.Child(std::move(name));
        part.widget = Widget::Of(*part.node);
        return part;
    }

private:
    friend Slot On(Node& node);

    Node& _node;
    bool _isItself = false;
};

inline Slot On(Node& node)
{
    Slot slot(node);
    slot._isItself = true;
    return slot;
}

/// Nothing that a thumb must hit is smaller.
inline constexpr float ThumbSize = 72;

}

#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Layout;
class OutlineEffect;
class PointerTarget;

/// Points of a rectangle, as shares of its size from the bottom-left corner.
namespace Anchor
{
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}

struct Padding
{
    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float sides, float topAndBottom) : Padding(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }

    Vec2 Size() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

/// The rectangle of a node under a Canvas, in canvas units with y up. The node's position is that of the pivot, and
/// its scale and rotation turn about it, so the node tweens work as usual.
///
/// A widget is as large as its content (text or layout) on each axis where it was given no size. A Layout on its
/// parent places it, unless it was given anchors.
class Widget final : public Behaviour
{
public:
    /// The node's widget, added if need be. Every widget component adds one by itself.
    static Widget& Of(Node& node) { return node.GetOrAdd<Widget>(); }

    /// Empty for the root of a canvas.
    Ref<Widget> Parent() const { return _parent; }

    /// Puts that point of this widget on the same point of its parent. From an edge, `inset` runs inwards;
    /// from the middle, right and up.
    Widget& Place(Vec2 anchor, Vec2 inset = {});
    /// Covers the parent but for a margin.
    Widget& Stretch(Padding margin = {});
    /// On an axis where they differ, the widget stretches with its parent and the given size is added to that.
    Widget& SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    Widget& SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - _anchorPoint; }
    Widget& SetAnchoredPosition(Vec2 position);

    /// The size it has now. Like every reading here, it settles pending layout first.
    Vec2 Size() const;
    /// What SetSize would have to be given to keep it as it is.
    Vec2 GivenSize() const;
    Widget& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
    /// Nothing means as large as the content.
    Widget& SetWidth(std::optional<float> width);
    Widget& SetHeight(std::optional<float> height);
    /// Limits for a size that follows the content.
    Widget& SetMinSize(Vec2 size);
    Widget& SetMaxWidth(float width);
    /// In a row or column: its share of the room that the others leave.
    Widget& SetGrow(float share);

    /// Around the pivot.
    Rect LocalRect() const;
    /// In pixels; for screen canvases only, like the three below.
    Rect ScreenRect() const;
    Vec2 ScreenPosition() const;
    Widget& SetScreenPosition(Vec2 pixels);
    Vec2 ScreenToLocal(Vec2 pixels) const;

    /// Lays this widget and all below it out now, not at the end of the frame.
    void RebuildLayout();
    /// For components whose content has changed its size.
    void InvalidateLayout();

    /// Whether its children are cut off at its edges. For screen canvases.
    bool clipsChildren = false;

    /// The components on this node, entered by themselves so that painting need not search.
    struct Parts
    {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Control> control;
        Ref<Graphic> graphic;
        Ref<Layout> layout;
        Ref<OutlineEffect> effect;
        Ref<PointerTarget> target;
    } parts;

    /// Carries out all pending layout. The engine calls it at the end of every frame.
    static void SettleLayout();

private:
    friend class Layout;

    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

    void FindParent();
    bool IsLaidOut() const;
    Vec2 AnchorPoint() const;
    float PreferredWidth();
    float PreferredHeight(float width);
    void FitToAnchors();
    void Resize(Vec2 size);

    Ref<Widget> _parent;
    Vec2 _anchorMin = Anchor::Center, _anchorMax = Anchor::Center, _pivot = Anchor::Center;
    std::optional<float> _given[2];
    Vec2 _minSize;
    float _maxWidth = 1e6f;
    float _grow = 0;
    bool _isAnchored = false;

    Vec2 _size;
    /// Where the anchors were, in the parent's space, when it was last placed.
    Vec2 _anchorPoint;
    std::optional<float> _contentWidth, _contentHeight;
    float _contentHeightAt = 0;
    bool _isStale = true;
    bool _isQueued = false;
};

/// A component that needs a rectangle.
class WidgetComponent : public Behaviour
{
public:
    Ref<Widget> widget;

protected:
    void OnAttach() override { widget = Widget::Of(*node); }
};

}

/*
 * Works out sizes and places of widgets lazily. A change calls InvalidateLayout, which climbs
 * through the parents that lay out their children and queues the topmost widget. SettleLayout
 * takes the queue and calls FitToAnchors on its roots, from where Resize goes down the tree.
 * Reading a size or a screen position settles first. A widget is placed either by its parent's
 * layout or by its own anchors, and SetAnchors switches it to the latter.
 */
#include "engine/widgets/Widget.h"

#include "engine/core/RunLocal.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"

#include <utility>

namespace engine
{

namespace
{

struct PendingLayout
{
    /// The topmost widget of each tree of layouts in which something has changed.
    std::vector<Ref<Widget>> roots;
    // While this is set, SettleLayout returns at once, so layout code can read sizes without
    // starting a second pass.
    bool isSettling = false;
};

RunLocal<PendingLayout> pending;

}

Widget& Widget::Place(Vec2 anchor, Vec2 inset)
{
    // Makes a positive inset point inwards: at the top right, (10, 10) becomes (-10, -10).
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(inset * inwards);
}

Widget& Widget::Stretch(Padding margin)
{
    // Between separate anchors a given size adds to the parent's span. In a parent 100 wide,
    // margins of 10 and 20 give -30, so 70. With the pivot at 0.5 the position is 10 - 15 = -5
    // from the middle, which spans 10 to 80.
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetSize(-margin.Size());
    return SetAnchoredPosition(Vec2(margin.left, margin.bottom) - margin.Size() * _pivot);
}

Widget& Widget::SetAnchors(Vec2 min, Vec2 max)
{
    if (IsLaidOut())
    {
        // Must come before _isAnchored is set: after that, InvalidateLayout no longer reaches the
        // parent whose layout loses this child. The position that the layout gave is dropped too.
        _parent->InvalidateLayout();
        SetAnchoredPosition({});
    }
    _anchorMin = min;
    _anchorMax = max;
    _isAnchored = true;
    InvalidateLayout();
    return *this;
}

Widget& Widget::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    InvalidateLayout();
    return *this;
}

Widget& Widget::SetAnchoredPosition(Vec2 position)
{
    node->SetLocalPosition(Vec3(_anchorPoint + position, node->LocalPosition().z));
    return *this;
}

Vec2 Widget::Size() const
{
    SettleLayout();
    return _size;
}

Vec2 Widget::GivenSize() const
{
    // Takes the parent's share off, so that a stretched widget reports what it adds to the span,
    // as SetWidth and SetHeight expect it.
    const Vec2 stretched = _parent ? (_anchorMax - _anchorMin) * _parent->Size() : Vec2(0);
    const Vec2 own = Size() - stretched;
    return {_given[0].value_or(own.x), _given[1].value_or(own.y)};
}

Widget& Widget::SetWidth(std::optional<float> width)
{
    if (std::exchange(_given[0], width) != width)
        InvalidateLayout();
    return *this;
}

Widget& Widget::SetHeight(std::optional<float> height)
{
    if (std::exchange(_given[1], height) != height)
        InvalidateLayout();
    return *this;
}

Widget& Widget::SetMinSize(Vec2 size)
{
    _minSize = size;
    InvalidateLayout();
    return *this;
}

Widget& Widget::SetMaxWidth(float width)
{
    _maxWidth = width;
    InvalidateLayout();
    return *this;
}

Widget& Widget::SetGrow(float share)
{
    _grow = share;
    InvalidateLayout();
    return *this;
}

Rect Widget::LocalRect() const
{
    const Vec2 size = Size();
    return {-_pivot * size, (1.0f - _pivot) * size};
}

Rect Widget::ScreenRect() const
{
    // Has to come before the matrix is read, because settling can move the node.
    const Rect local = LocalRect();
    const Rect placed = local.Transformed(node->WorldMatrix());
    return {Canvas::ToScreen(placed.min), Canvas::ToScreen(placed.max)};
}

Vec2 Widget::ScreenPosition() const
{
    SettleLayout();
    return Canvas::ToScreen(node->Position());
}

Widget& Widget::SetScreenPosition(Vec2 pixels)
{
    SettleLayout();
    node->SetPosition(Vec3(Canvas::FromScreen(pixels), 0));
    return *this;
}

Vec2 Widget::ScreenToLocal(Vec2 pixels) const
{
    SettleLayout();
    return node->ToLocal(Vec3(Canvas::FromScreen(pixels), 0));
}

void Widget::RebuildLayout()
{
    for (const Ref<Widget>& each : node->GetAllInTree<Widget>(Search::All))
        each->InvalidateLayout();
    SettleLayout();
}

void Widget::InvalidateLayout()
{
    // The cached content sizes are dropped at each level on the way up, as a parent's may depend
    // on this one.
    _contentWidth = _contentHeight = std::nullopt;
    _isStale = true;
    if (IsLaidOut())
        _parent->InvalidateLayout();
    else if (!std::exchange(_isQueued, true))
        pending->roots.emplace_back(this);
}

void Widget::SettleLayout()
{
    PendingLayout& layout = *pending;
    // The empty test comes first, so that returning there leaves isSettling off.
    if (layout.roots.empty() || std::exchange(layout.isSettling, true))
        return;
    // By index, since arranging may queue further roots, which are then settled in the same pass.
    for (size_t i = 0; i < layout.roots.size(); ++i)
    {
        Widget* root = layout.roots[i].Get();
        if (!root)
            continue;
        // Cleared before the work, so that a change during it can queue the widget again.
        root->_isQueued = false;
        // It may have come under a layout since it was queued; then the topmost widget above takes
        // its place in the queue.
        if (root->IsLaidOut())
            root->InvalidateLayout();
        else if (root->_isStale)
            root->FitToAnchors();
    }
    layout.roots.clear();
    layout.isSettling = false;
}

void Widget::OnAttach()
{
    // A plain node between widgets stands for its parent's whole rectangle.
    const Ref<Node> above = node->Parent();
    if (above && !above->Get<Widget>() && above->GetInParents<Widget>())
        above->Add<Widget>().Stretch();
    FindParent();
}

void Widget::OnCreate()
{
    // The node above may have got its widget, or have changed, since OnAttach.
    if (!_parent || _parent->node != node->Parent())
        FindParent();
    // Behaviours that record a pose when they are created must find it laid out.
    SettleLayout();
}

void Widget::OnEnable()
{
    if (IsLaidOut())
        _parent->InvalidateLayout();
}

void Widget::OnDisable()
{
    if (IsLaidOut())
        _parent->InvalidateLayout();
}

void Widget::OnReparent()
{
    const Ref<Widget> before = _parent;
    FindParent();
    // The node has kept its pose; the new anchors must not move it.
    if (_parent != before)
        _anchorPoint = AnchorPoint();
}

void Widget::FindParent()
{
    const Ref<Node> above = node->Parent();
    const Ref<Widget> parent = above ? above->Get<Widget>() : nullptr;
    // The old parent must hear of it while _parent still points there.
    if (parent != _parent && IsLaidOut())
        _parent->InvalidateLayout();
    _parent = parent;
    InvalidateLayout();
}

bool Widget::IsLaidOut() const
{
    return !_isAnchored && _parent && _parent->parts.layout;
}

Vec2 Widget::AnchorPoint() const
{
    // Relative to the parent's pivot, where its node lies: in a parent 200 wide with pivot 0.5, an
    // anchor at 1 gives 100.
    return _parent ? (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) * _parent->_size : Vec2(0);
}

float Widget::PreferredWidth()
{
    if (_given[0])
        return *_given[0];
    if (!_contentWidth)
        _contentWidth = parts.layout ? parts.layout->ContentWidth() : parts.graphic ? parts.graphic->ContentWidth() : 0;
    // The maximum is applied last and so wins over the minimum. A given width returns above and
    // obeys neither.
    return std::min(std::max(*_contentWidth, _minSize.x), _maxWidth);
}

float Widget::PreferredHeight(float width)
{
    if (_given[1])
        return *_given[1];
    // The cache holds the height for one width, so another width asks the content again.
    if (!_contentHeight || _contentHeightAt != width)
        _contentHeight = parts.layout    ? parts.layout->ContentHeight(width)
                         : parts.graphic ? parts.graphic->ContentHeight(width)
                                         : 0;
    _contentHeightAt = width;
    return std::max(*_contentHeight, _minSize.y);
}

void Widget::FitToAnchors()
{
    const Vec2 span = _anchorMax - _anchorMin;
    Vec2 size = _parent ? span * _parent->_size : Vec2(0);
    // The width comes first, because the preferred height depends on it.
    size.x += span.x != 0 ? _given[0].value_or(0) : PreferredWidth();
    size.y += span.y != 0 ? _given[1].value_or(0) : PreferredHeight(size.x);

    // Moves the node by the change of its anchor point and so keeps any offset it has from it.
    if (const Vec2 point = AnchorPoint(); point != _anchorPoint)
        node->SetLocalPosition(node->LocalPosition() + Vec3(point - std::exchange(_anchorPoint, point), 0));
    Resize(size);
}

void Widget::Resize(Vec2 size)
{
    size = glm::max(size, 0.0f);
    // An unchanged size ends the descent here, unless something in this widget was invalidated.
    if (size == _size && !_isStale)
        return;
    // Set before Arrange, because LocalRect reads it.
    _size = size;
    _isStale = false;

    if (parts.layout)
        parts.layout->Arrange(LocalRect());
    for (int i = 0; i < node->ChildCount(); ++i)
        if (const Ref<Widget> child = node->ChildAt(i).Get<Widget>(); child && !child->IsLaidOut())
        {
            child->_parent = this;
            child->FitToAnchors();
        }
}

}

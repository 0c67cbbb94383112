/*
 * Builds the containers of a screen: each function makes a node in the given slot, adds the image,
 * layout or other component it needs and returns a part that refers to it. Surface is the base of
 * the coloured containers that arrange children, and Solid adds the pointer target that lets some
 * of them stop pointers. The scrolling ones share Scroller and then put a column, grid or row on
 * its content node.
 */
#include "engine/widgets/kit/Containers.h"

namespace engine::kit
{

namespace
{

using Direction = FlowLayout::Direction;

constexpr ImageStyle CardStyle{.radius = 20, .shadow = 6};
/// Room for the shadows of cards, and on the right for the thumb.
constexpr Padding ScrollPadding{6, 6, 16, 10};

ImagePart Surface(Slot slot, std::string name, Color color, const ImageStyle& style, Direction direction,
                  const Flow& flow)
{
    auto part = slot.Make<ImagePart>(std::move(name));
    part.image = part.node->Add<Image>(color, style);
    part.node->Add<FlowLayout>(direction, flow);
    return part;
}

// Backdrop, Card and CardRow pass through here; Well, Banner and Shape don't and so let pointers
// through. GetOrAdd keeps a target that the node already has.
ImagePart Solid(ImagePart part)
{
    part.node->GetOrAdd<PointerTarget>();
    return part;
}

ScrollPart Scroller(Slot slot, ScrollView::Direction direction)
{
    auto part = slot.Make<ScrollPart>("Scroll").Grow();
    part.view = part.node->Add<ScrollView>(direction);
    // Wraps the content node that the view brings along instead of making a child in it, so a
    // layout put on this box arranges the entries directly.
    part.content = On(*part.view->content->node).Make<Box>({});

    const bool isVertical = direction == ScrollView::Direction::Vertical;
    const auto thumb =
        Shape(part, Palette::Slate.WithAlpha(0.4f), {.radius = ImageStyle::Round}).Named("Thumb").Hidden();
    // The thumb is a child of the scroller and not of its content, so it doesn't scroll away with
    // the entries. It lies along the right edge of a vertical view and along the bottom of a
    // horizontal one.
    part.view->thumb =
        (isVertical ? thumb.At(Anchor::Right, {1, 0}).Size(7, -12) : thumb.At(Anchor::Bottom).Size(-12, 6)).widget;
    return part;
}

}

CanvasPart Overlay(Slot slot, int order)
{
    auto part = slot.Make<CanvasPart>("Canvas").Stretch();
    part.canvas = part.node->Add<Canvas>(order);
    return part;
}

GroupPart Group(Slot slot)
{
    auto part = slot.Make<GroupPart>("Group").Stretch();
    part.group = part.node->Add<CanvasGroup>();
    return part;
}

Box Area(Slot slot)
{
    return slot.Make<Box>("Area");
}

Box Row(Slot slot, const Flow& flow)
{
    const auto part = slot.Make<Box>("Row");
    part.node->Add<FlowLayout>(Direction::Row, flow);
    return part;
}

Box Column(Slot slot, const Flow& flow)
{
    const auto part = slot.Make<Box>("Column");
    part.node->Add<FlowLayout>(Direction::Column, flow);
    return part;
}

Box Grid(Slot slot, const Cells& cells)
{
    const auto part = slot.Make<Box>("Grid");
    part.node->Add<GridLayout>(cells);
    return part;
}

Box Spacer(Slot slot)
{
    return slot.Make<Box>("Spacer").Grow();
}

ImagePart Divider(Slot slot)
{
    return Shape(slot, Palette::Tile, {.radius = 2}).Height(3);
}

ImagePart Shape(Slot slot, Color color, const ImageStyle& style)
{
    auto part = slot.Make<ImagePart>("Shape");
    part.image = part.node->Add<Image>(color, style);
    return part;
}

ImagePart Backdrop(Slot slot, Color color)
{
    // The negative inset reaches 2000 units past the parent on each side; under a parent scaled to
    // 0.5 that still covers 1000 units of the space around it.
    auto part = slot.Make<ImagePart>("Backdrop").Stretch(-2000);
    part.image = part.node->Add<Image>(color);
    return Solid(part);
}

ImagePart Card(Slot slot, const Flow& flow, Color color)
{
    return Solid(Surface(slot, "Card", color, CardStyle, Direction::Column, flow));
}

ImagePart CardRow(Slot slot, const Flow& flow, Color color)
{
    return Solid(Surface(slot, "Card", color, CardStyle, Direction::Row, flow));
}

ImagePart Well(Slot slot, const Flow& flow, Color color)
{
    return Surface(slot, "Well", color, {.radius = 20}, Direction::Column, flow);
}

ImagePart Banner(Slot slot, const Flow& flow, Color color)
{
    return Surface(slot, "Banner", color, {.radius = 22}, Direction::Row, flow);
}

ScrollPart ScrollList(Slot slot, float gap)
{
    const ScrollPart part = Scroller(slot, ScrollView::Direction::Vertical);
    Column(On(part.content), {.gap = gap, .padding = ScrollPadding});
    return part;
}

ScrollPart ScrollGrid(Slot slot, Cells cells)
{
    const ScrollPart part = Scroller(slot, ScrollView::Direction::Vertical);
    // Only padding that adds up to nothing is replaced. A caller who sets any has to leave room
    // for shadows and thumb as well.
    if (cells.padding.Size() == Vec2(0))
        cells.padding = ScrollPadding;
    Grid(On(part.content), cells);
    return part;
}

ScrollPart ScrollRow(Slot slot, float gap)
{
    const ScrollPart part = Scroller(slot, ScrollView::Direction::Horizontal);
    // The thumb lies at the bottom here, so the wide padding of 16 is there and not on the right
    // as in ScrollPadding.
    Row(On(part.content), {.gap = gap, .padding = {6, 6, 6, 16}, .across = Across::Fill});
    return part;
}

}

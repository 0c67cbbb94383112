#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/kit/Palette.h"
#include "engine/widgets/kit/Part.h"
#include "engine/widgets/layout/FlowLayout.h"
#include "engine/widgets/layout/GridLayout.h"

namespace engine::kit
{

struct CanvasPart : Part<CanvasPart>
{
    Ref<Canvas> canvas;
};

struct GroupPart : Part<GroupPart>
{
    Ref<CanvasGroup> group;
};

struct ImagePart : Part<ImagePart>
{
    Ref<Image> image;
};

/// Put the entries into `content`.
struct ScrollPart : Part<ScrollPart>
{
    Ref<ScrollView> view;
    Box content;
};

/// A canvas over the whole screen; those of a higher order lie on top.
CanvasPart Overlay(Slot slot, int order = 0);
/// Covers its parent, to switch or fade several things together.
GroupPart Group(Slot slot);
/// An empty rectangle, to pin things to.
Box Area(Slot slot);

Box Row(Slot slot, const Flow& flow = {});
Box Column(Slot slot, const Flow& flow = {});
Box Grid(Slot slot, const Cells& cells);
/// Pushes its neighbours in a row or column apart.
Box Spacer(Slot slot);
/// A thin line across a column.
ImagePart Divider(Slot slot);

/// A coloured shape that lays nothing out and lets pointers through.
ImagePart Shape(Slot slot, Color color, const ImageStyle& style = {.radius = 16});
/// Covers the screen, however its parent is scaled, and stops pointers.
ImagePart Backdrop(Slot slot, Color color = Palette::Ink.WithAlpha(0.6f));
/// A raised, rounded column that stops pointers.
ImagePart Card(Slot slot, const Flow& flow = {.padding = 16}, Color color = Palette::White);
/// The same as a row, for the entries of a list.
ImagePart CardRow(Slot slot, const Flow& flow = {.padding = {16, 12}}, Color color = Palette::White);
/// A flat, tinted column that sets a region of a dialog apart.
ImagePart Well(Slot slot, const Flow& flow = {.padding = 12}, Color color = Palette::Tile);
/// A dark row for hints and notices over the scene. It lets pointers through.
ImagePart Banner(Slot slot, const Flow& flow = {.padding = {24, 12}, .align = Align::Center},
                 Color color = Palette::Glass);

/// These three take the room left in their row or column, unless they are pinned.
ScrollPart ScrollList(Slot slot, float gap = 12);
ScrollPart ScrollGrid(Slot slot, Cells cells);
ScrollPart ScrollRow(Slot slot, float gap = 12);

}

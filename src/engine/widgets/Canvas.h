#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

/// The root of a tree of widgets; while it is disabled they are neither drawn nor touched.
///
/// A screen canvas is at least 1280 by 720 units, and more along one side when the screen has another shape. Its
/// node stays at the origin, which is the middle of the screen, so node positions below it are in those units.
/// Inside another canvas it only switches its part of the tree, unless it has an `order` of its own.
class Canvas final : public WidgetComponent
{
public:
    enum class Space
    {
        Screen,
        /// Drawn where its node is, one unit to a metre before scaling, to be read along +z. It takes no pointers.
        World
    };

    explicit Canvas(int order = 0) : order(order) {}
    explicit Canvas(Space space) : space(space) {}

    const Space space = Space::Screen;
    /// Higher ones lie on top; among equals, the one made last.
    int order = 0;

    /// Pixels per unit of the screen canvases.
    static float Scale();
    static Vec2 ToScreen(Vec2 units);
    static Vec2 FromScreen(Vec2 pixels);

    /// Whether it is painted as part of a canvas above it.
    bool IsPartOfAnother() const { return _isNested && order == 0; }
    void FitToScreen();

private:
    void OnAttach() override;
    void OnCreate() override { NoteNesting(); }
    void OnReparent() override { NoteNesting(); }
    void NoteNesting();

    bool _isNested = false;
};

/// Fades and locks everything at and below its node.
class CanvasGroup final : public WidgetComponent
{
public:
    float alpha = 1;
    /// Off: controls ignore presses, though they still stop them.
    bool interactable = true;
    /// Off: pointers pass through to whatever lies behind.
    bool blocksPointers = true;

private:
    void OnAttach() override;
};

}

#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

class Graphic;
class Label;

/// Questions about the screen canvases as a whole. Points are screen pixels.
namespace Widgets
{

/// The topmost widget that would stop a press there.
Ref<Widget> At(Vec2 point);
/// Whether that finger came down on a widget, up to and including the frame in which it lifts. Such a press is not
/// meant for the world.
bool HasFinger(int finger);
/// Whether any finger is on a widget, or the free mouse is over one.
bool IsPointerOver();

/// Whether some of it is on the screen: active, not faded out, not scrolled away. It may be covered.
bool IsShown(const Widget& widget);
/// The labels with a text that are shown, those in the world too, from the bottom up.
std::vector<Ref<Label>> VisibleLabels();
/// Whatever draws on the screen's canvases and is shown there: texts, icons, pictures and shapes, from the bottom up.
std::vector<Ref<Graphic>> VisibleGraphics();

}

}

#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace engine
{
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Widget;
}

/// Each is killed with the component that it changes, which is also the target for KillAll.
namespace engine::Tweens
{

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween FillTo(Ref<Image> image, float amount, float duration);
Tween SlideTo(Ref<Slider> slider, float value, float duration);
Tween Resize(Ref<Widget> widget, Vec2 givenSize, float duration);
Tween MoveAnchored(Ref<Widget> widget, Vec2 anchoredPosition, float duration);

}

/*
 * Builds tweens by giving Property a component, a way to read a value, a way to write it, the end
 * value and the duration. Where a setter does the writing, its effects come along: SlideTo moves
 * the slider's handle and filler and raises OnChanged whenever the value really changes.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Slider.h"

namespace engine::Tweens
{

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration)
{
    return Property(
        group, &CanvasGroup::alpha, [](CanvasGroup& it, float value) { it.alpha = value; }, alpha, duration);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float duration)
{
    // Touches the alpha channel alone. Tint writes the whole colour, alpha included, so the two
    // compete on one graphic.
    return Property(
        graphic, [](Graphic& it) { return it.color.a; }, [](Graphic& it, float value) { it.color.a = value; }, alpha,
        duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration)
{
    return Property(graphic, &Graphic::color, [](Graphic& it, Color value) { it.color = value; }, color, duration);
}

Tween FillTo(Ref<Image> image, float amount, float duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween SlideTo(Ref<Slider> slider, float value, float duration)
{
    return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween Resize(Ref<Widget> widget, Vec2 givenSize, float duration)
{
    // On an axis where the widget stretches, the given size is what is added to the stretch, not
    // the final size.
    return Property(widget, &Widget::GivenSize, &Widget::SetSize, givenSize, duration);
}

Tween MoveAnchored(Ref<Widget> widget, Vec2 anchoredPosition, float duration)
{
    return Property(widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, anchoredPosition, duration);
}

}

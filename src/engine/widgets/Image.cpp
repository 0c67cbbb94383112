/*
 * Paints an image as a stack of rounded boxes: shadow, lip, face and border, added to the draw
 * list in that order. Face and border each raise the pen's layer and go through AddFilled, which
 * cuts them to the fill amount. Shadow and lip ignore the fill. A pressed control moves the face
 * down into the lip.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/controls/Control.h"
#include "engine/widgets/detail/DrawList.h"

namespace engine
{

using detail::Box;
using detail::Cut;
using detail::DrawList;

namespace
{

constexpr Color ShadowColor = Color::Hex(0x14202B, 0.3f);

Color Lighter(Color color, float share)
{
    return Lerp(color, Colors::White.WithAlpha(color.a), share);
}

Color Darker(Color color)
{
    // Squaring deepens the hue, where a plain factor would only add grey.
    return Lerp(color, color * color, 0.5f) * Color{0.84f, 0.82f, 0.8f, 1};
}

Rect Fitted(const Rect& rect, Vec2 size)
{
    const Vec2 scale = rect.Size() / size;
    // The smaller ratio makes the whole picture fit: 50 by 50 in a rectangle of 200 by 100 is
    // scaled by 2, to 100 by 100 in the centre.
    const Vec2 half = size * std::min(scale.x, scale.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void AddCut(DrawList& list, Box box, std::initializer_list<Cut> cuts)
{
    box.cuts = cuts;
    list.Add(box);
}

void AddFilled(DrawList& list, Box box, Fill fill, float amount)
{
    if (amount == 1)
        return list.Add(box);

    if (fill == Fill::Radial)
    {
        const float angle = glm::radians(360 * amount);
        const Cut hand{{std::cos(angle), -std::sin(angle)}}, rightHalf{{-1, 0}}, leftHalf{{1, 0}};
        // Two cuts together leave at most half a turn. Beyond that the right half is added whole
        // and the hand cuts the left one: at 0.75 the left half shows its lower quarter.
        if (amount <= 0.5f)
            return AddCut(list, box, {rightHalf, hand});
        AddCut(list, box, {rightHalf});
        return AddCut(list, box, {leftHalf, hand});
    }

    const int axis = fill == Fill::LeftToRight ? 0 : 1;
    const Vec2 size = box.rect.Size();
    // A plain bar keeps its rounded end for as long as there is room for it.
    if (!box.texture)
        box.rect.max[axis] =
            box.rect.min[axis] + std::max(size[axis] * amount, std::min({2 * box.radius, size.x, size.y}));
    // Measured from the centre of the box, which may have just been shortened. A plain bar 100
    // wide and 40 high with radius 10 at 5% becomes 20 wide, so end is 5 - 10 = -5.
    const float end = size[axis] * amount - box.rect.Size()[axis] * 0.5f;
    AddCut(list, box, {{{1 - axis, axis}, box.texture ? end : end + 0.5f}});
}

}

float Image::Sink() const
{
    const Control* control = widget->parts.control.Get();
    return control && control->IsPressed() ? style.lip * 0.7f : 0;
}

void Image::Paint(DrawList& list, const Rect& rect)
{
    if (_fillAmount == 0 || (_isPicture && !texture))
        return;

    Box box{.rect = texture && keepAspect ? Fitted(rect, texture->Size()) : rect, .radius = style.radius};
    // Pressing lowers the top by Sink() and, further down, raises the bottom by that much less, so
    // the face keeps its height. With a lip of 10 in a rectangle from 0 to 100 it spans 10 to 100,
    // and 3 to 93 when pressed.
    box.rect.max.y -= Sink();
    if (style.shadow > 0)
        list.Add({.rect = box.rect.Moved({0, -style.shadow * 0.35f}),
                  .radius = style.radius + style.shadow * 0.3f,
                  .top = ShadowColor.WithAlpha(ShadowColor.a * color.a),
                  .softness = style.shadow * 1.6f,
                  .visibleDepth = color.a == 1 ? style.shadow : 0});
    if (style.lip > 0)
    {
        const Color edge = Darker(style.border > 0 ? style.borderColor : style.bottom.value_or(color));
        list.Add(
            {.rect = box.rect, .radius = style.radius, .top = edge.WithAlpha(color.a), .visibleDepth = style.lip + 2});
        box.rect.min.y += style.lip - Sink();
    }

    // The border needs the full outline, while box may shrink below.
    const Box face = box;
    // A border is painted over the edge of the face, which must not shine through its soft outer pixel.
    if (style.border > 1 && style.borderColor.a == 1)
    {
        box.rect = box.rect.Grown(-1);
        box.radius = std::max(box.radius - 1, 0.0f);
    }
    box.top = Lighter(color, style.shine);
    box.bottom = style.bottom ? style.bottom->WithAlpha(style.bottom->a * color.a) : color;
    box.texture = texture;
    ++list.pen.layer;
    AddFilled(list, box, fill, _fillAmount);

    if (style.border > 0)
    {
        ++list.pen.layer;
        AddFilled(list, {.rect = face.rect, .radius = style.radius, .top = style.borderColor, .rim = style.border},
                  fill, _fillAmount);
    }
}

}

#include "ui/pointers/PointerIcon.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "ui/tutorial/hints/Fingers.h"

namespace Systems::PointerSystem
{

static constexpr float MostLift = 190;

void PointerIcon::OnCreate()
{
    _pictureRest = image->node->LocalPosition();
    image->SetEnabled(false);
    Show();
}

void PointerIcon::Show()
{
    if (std::exchange(_isShown, true))
        return;
    image->SetEnabled(true);
    ScaleBetween(0, 1);
}

void PointerIcon::Hide()
{
    if (std::exchange(_isShown, false))
        ScaleBetween(1, 0).OnComplete(this, [this] { image->SetEnabled(false); });
}

void PointerIcon::SetIconPosition(Vec2 position, Quat rotation)
{
    Widget::Of(*node).SetScreenPosition(position);
    node->SetLocalRotation(rotation);
}

void PointerIcon::SetLift(float pixels)
{
    lifted->SetLocalPosition({0, std::clamp(pixels / Canvas::Scale(), 0.0f, MostLift), 0});
}

Rect PointerIcon::Footprint(Vec2 position, float lift, Quat rotation) const
{
    const float scale = Canvas::Scale();
    const Vec2 rest = _pictureRest + Vec2(0, std::clamp(lift / scale, 0.0f, MostLift));
    const Vec2 center = position + Vec2(rotation * Vec3(rest * scale, 0));
    const Vec2 size = Widget::Of(*image->node).LocalRect().Size();
    const float half = std::max(size.x, size.y) / 2 + TutorialCursorTween::Bob;
    return Rect{center, center}.Grown(half * scale);
}

Tween PointerIcon::ScaleBetween(float from, float to)
{
    Tweens::KillAll(node);
    return Tweens::Scale(node->SetLocalScale(from), to, 0.25f).With(Ease::Linear);
}

}

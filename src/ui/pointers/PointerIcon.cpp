/*
 * Scales an icon in and out and places it on the screen; _isShown turns a repeated Show or Hide
 * into a no-op.
 */
#include "ui/pointers/PointerIcon.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"

namespace Systems::PointerSystem
{

void PointerIcon::OnCreate()
{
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

Tween PointerIcon::ScaleBetween(float from, float to)
{
    // A Hide that is still shrinking would otherwise disable the image after Show had enabled it.
    Tweens::KillAll(node);
    return Tweens::Scale(node->SetLocalScale(from), to, 0.25f).With(Ease::Linear);
}

}

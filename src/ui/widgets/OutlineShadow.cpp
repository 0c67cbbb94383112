/*
 * Pulses an image between its colour and half that alpha until it is destroyed.
 */
#include "ui/widgets/OutlineShadow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

void OutlineShadow::OnCreate()
{
    SetColor(_defaultColor);
    PlayAnimation();
}

void OutlineShadow::SetColor(Color color)
{
    outlineImage->color = _currentColor = color;
}

void OutlineShadow::PlayAnimation()
{
    _tweenAnim.Kill();
    // A killed fade may stop at a lower alpha, so the full colour is put back first; an alpha of 1
    // then swings between 1 and 0.5.
    outlineImage->color = _currentColor;
    _tweenAnim = Tweens::Fade(outlineImage, _currentColor.a / 2, 1)
                     .With(Ease::InOutSine)
                     .Looped(Tween::Forever, Looping::BackAndForth);
}

void OutlineShadow::SetOutlineTarget(Widget& target)
{
    // Moved first, so that the pose and the stretch below apply under the new parent.
    node->SetParent(target.node, Keep::LocalPose);
    node->SetLocalRotation(NoRotation).SetLocalScale(2);
    Widget::Of(*node).Stretch();
}

void OutlineShadow::Destroy()
{
    _tweenAnim.Kill();
    node->Destroy();
}

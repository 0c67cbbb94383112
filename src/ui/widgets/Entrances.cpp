/*
 * On each enable, puts a node at its starting scale or position and tweens it to the one recorded
 * at the first.
 */
#include "ui/widgets/Entrances.h"

#include "engine/tween/Tweens.h"

void DoScaleOnEnable::Init()
{
    // Recorded once, because a later enable may find the node partway through a tween, and that
    // scale would then become the goal.
    if (!std::exchange(_inited, true))
        _originalScale = node->LocalScale();
}

void DoScaleOnEnable::OnEnable()
{
    Init();
    node->SetLocalScale(startScale);
    Tweens::Scale(node, _originalScale, moveDuration).With(Ease::OutQuad).Unscaled(useUnscaledTime);
}

void MoveToTargetOnEnable::Init()
{
    if (!std::exchange(_inited, true))
        _originalPosition = node->LocalPosition();
}

void MoveToTargetOnEnable::OnEnable()
{
    Init();
    node->SetLocalPosition(startOffset);
    Tweens::MoveLocal(node, _originalPosition, moveDuration).With(Ease::OutQuad).Unscaled(useUnscaledTime);
}

/*
 * Shows and hides canvas groups, at once or by a fade. Opacity and input change together here, so
 * that a hidden group does not catch clicks.
 */
#include "app/extensions/CanvasGroupExtensions.h"

namespace CanvasGroupExtensions
{

void SetActive(CanvasGroup& canvasGroup, bool active)
{
    canvasGroup.interactable = canvasGroup.blocksPointers = active;
    canvasGroup.alpha = active ? 1 : 0;
}

Routine SetActiveSmooth(Ref<CanvasGroup> canvasGroup, bool active, float speed)
{
    // Input switches before the fade, so a group that is fading out no longer reacts.
    canvasGroup->interactable = canvasGroup->blocksPointers = active;
    const float start = canvasGroup->alpha, target = active ? 1 : 0;
    // From 0.25 to 1 at speed 3 this is 0.75 / 3 = 0.25 seconds.
    const float duration = std::abs(target - start) / speed;
    for (float elapsed = 0; elapsed < duration;)
    {
        elapsed += Time::RealDelta();
        canvasGroup->alpha = Lerp(start, target, Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    canvasGroup->alpha = target;
}

Routine ActivateSmooth(Ref<CanvasGroup> canvasGroup, float speed)
{
    return SetActiveSmooth(canvasGroup, true, speed);
}

Routine DeactivateSmooth(Ref<CanvasGroup> canvasGroup, float speed)
{
    return SetActiveSmooth(canvasGroup, false, speed);
}

// Separate because FadeAndOut is a plain function, whose lines run before this routine begins.
static Routine FadeOutAndHide(Ref<CanvasGroup> canvasGroup, float speed)
{
    co_await DeactivateSmooth(canvasGroup, speed);
    canvasGroup->node->SetActive(false);
}

Routine FadeAndOut(Ref<CanvasGroup> canvasGroup, float speed)
{
    canvasGroup->node->SetActive(true); // A routine cannot begin on a node that is off.
    canvasGroup->alpha = 1;
    return FadeOutAndHide(canvasGroup, speed);
}

}

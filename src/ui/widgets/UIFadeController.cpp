#include "ui/widgets/UIFadeController.h"

#include "engine/widgets/Canvas.h"

void UIFadeController::SetActive(bool active)
{
    if (active)
        node->SetActive(true);
    _fadeCoroutine.Stop();
    _fadeCoroutine = Fade(active);
}

// A task, not a routine: a window that hides the whole HUD in mid-fade must not leave the controls half faded and dead.
Task<> UIFadeController::Fade(bool in)
{
    const float start = canvasGroup->alpha;
    const float target = in ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksPointers = false;
    for (float elapsed = 0; std::abs(canvasGroup->alpha - target) > 1e-6f;)
    {
        elapsed += Time::Delta();
        canvasGroup->alpha = Lerp(start, target, fadeDuration > 0 ? elapsed / fadeDuration : 1);
        co_await NextFrame();
    }

    canvasGroup->alpha = target;
    canvasGroup->interactable = canvasGroup->blocksPointers = in;
    if (!in)
        node->SetActive(false);
}

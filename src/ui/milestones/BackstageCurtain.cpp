/*
 * Fades a canvas group in and out with a single tween that both directions share.
 */
#include "ui/milestones/BackstageCurtain.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTweens.h"

void BackstageCurtain::In(std::function<void()> onFinished)
{
    // Pointers are blocked from the start of the fade in, whereas on the way out the flags change
    // only once the fade has completed.
    canvasGroup->interactable = canvasGroup->blocksPointers = true;
    Fade(true, std::move(onFinished));
}

void BackstageCurtain::Out(std::function<void()> onFinished)
{
    Fade(false, std::move(onFinished));
}

void BackstageCurtain::Fade(bool covers, std::function<void()> onFinished)
{
    _currentTween.Kill();
    _currentTween = Tweens::Fade(canvasGroup, covers ? 1 : 0, _duration).OnComplete(this, [this, covers, onFinished] {
        canvasGroup->interactable = canvasGroup->blocksPointers = covers;
        if (onFinished)
            onFinished();
    });
}

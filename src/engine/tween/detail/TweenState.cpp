/*
 * Keeps the running tweens in a list and moves them on with AdvanceTweens. Each adds scaled or
 * real frame time to its elapsed time; Seek turns that into a loop and a progress, and Show eases
 * the progress, applies it and seeks the steps of a sequence. Tweens inside a sequence are driven
 * by it and leave the list.
 */
#include "engine/tween/detail/TweenState.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail
{

static RunLocal<std::vector<std::shared_ptr<TweenState>>> playing;

double TweenState::Length() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

bool TweenState::IsPlaying() const
{
    return !isOver && target.IsAlive() && std::ranges::all_of(owners, &Lifetime::IsAlive);
}

void TweenState::Seek(double time)
{
    constexpr double Tolerance = 1e-5;
    const bool isAtEnd = time + Tolerance >= Length();
    time = isAtEnd ? Length() : std::max(time, -1.0);
    const bool isAhead = time < delay;
    // Times within the delay count as alike, so a delayed tween does not call begin before its
    // delay has passed.
    if (!IsPlaying() || time == shownTime || (isAhead && shownTime < delay))
        return;
    shownTime = time;

    const double cycles = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    // With delay 1 and duration 2, time 6 gives 2.5 cycles: loop 2, progress 0.5. At the end it
    // stays in the last loop with progress 1, not in a next one at 0.
    const double loop = isAtEnd ? loops - 1 : std::floor(cycles);
    float progress = isAtEnd ? 1 : static_cast<float>(cycles - loop);
    if (looping == Looping::BackAndForth && std::fmod(loop, 2) == 1)
        progress = 1 - progress;
    if (looping == Looping::Restart && loop > shownLoop && !steps.empty())
    {
        // Finishes the steps of the round before, then rewinds them to before their start.
        Show(1);
        Show(-1);
    }
    shownLoop = loop;
    Show(isAhead ? -1 : progress);
    if (IsPlaying())
        onUpdate();

    if (!isAtEnd || !IsPlaying())
        return;
    isOver = !isInSequence; // A sequence may come round to it again.
    onComplete();
}

void TweenState::Show(float progress)
{
    if (begin && !apply)
        apply = begin();
    if (apply)
        apply(Eased(ease, progress));

    // Going back, the later steps are undone first, so that the earliest start value is what remains.
    const bool isGoingBack = progress < std::exchange(shownProgress, progress);
    const double time = progress < 0 ? -1 : progress < 1 ? Eased(ease, progress) * duration : duration;
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i)
    {
        // A copy, which keeps the step's tween alive while its callbacks run.
        const Step step = steps[isGoingBack ? steps.size() - 1 - i : i];
        step.tween->Seek(time - step.start);
    }
}

void AddTween(std::shared_ptr<TweenState> tween)
{
    playing->push_back(std::move(tween));
}

void AdvanceTweens()
{
    auto& tweens = *playing;
    // Tweens added by callbacks wait for the next call, and indices stay valid when the list
    // grows.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
    {
        TweenState& tween = *tweens[i];
        if (tween.isInSequence)
            continue;
        tween.elapsed += tween.isUnscaled ? Time::RealDelta() : Time::Delta();
        try
        {
            tween.Seek(tween.elapsed);
        }
        catch (...)
        {
            ReportUncaught(tween.target);
            tween.isOver = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isInSequence || !tween->IsPlaying(); });
}

void KillTweensOf(Lifetime target)
{
    // These are just marked, as a callback may get here while AdvanceTweens walks the list.
    // onComplete is not raised.
    for (const auto& tween : *playing)
        if (tween->target == target && !tween->isInSequence)
            tween->isOver = true;
}

std::size_t TweenCount()
{
    return playing->size();
}

}

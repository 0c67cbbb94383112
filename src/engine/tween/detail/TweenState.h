#pragma once

#include "engine/tween/Tween.h"

namespace engine::detail
{

struct TweenState
{
    struct Step
    {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// With the delay and all loops; infinite for an endless tween.
    double Length() const;
    bool IsPlaying() const;
    /// Shows the tween as it is `time` after its creation, and completes it when that is its end.
    void Seek(double time);

    Lifetime target;
    std::vector<Lifetime> owners;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    /// The contents of a sequence.
    std::vector<Step> steps;
    float lastAppendedStart = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    Looping looping = Looping::Restart;
    Ease ease = Ease::Default;
    bool isUnscaled = false;
    Event<> onUpdate;
    Event<> onComplete;

    double elapsed = 0;
    double shownTime = -1;
    double shownLoop = 0;
    float shownProgress = 0;
    bool isInSequence = false;
    bool isOver = false;

private:
    void Show(float progress);
};

void AddTween(std::shared_ptr<TweenState> tween);
void AdvanceTweens();
void KillTweensOf(Lifetime target);
std::size_t TweenCount();

}

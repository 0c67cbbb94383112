#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine
{
class CanvasGroup;
}

/// Covers the screen while the day changes. A fade that is replaced never calls back.
class BackstageCurtain : public Behaviour, public Singleton<BackstageCurtain>
{
public:
    void In(std::function<void()> onFinished = {});
    void Out(std::function<void()> onFinished = {});

    Ref<CanvasGroup> canvasGroup;
    /// Of each fade, in seconds.
    float _duration = 0.5f;

private:
    void OnCreate() override { BecomeInstance(); }
    void Fade(bool covers, std::function<void()> onFinished);

    Tween _currentTween;
};

#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/OutlineEffect.h"

namespace UI::Tutorial
{

/// Makes its widget swell and shrink.
class TutorialBreatheAnimation : public Behaviour
{
public:
    void PlayAnimation();
    /// Puts the scale back, and removes this behaviour.
    void CallDestroy();

private:
    Tween _tween;
    Vec3 defaultScale{1};
};

/// A throbbing glow round its widget.
class UIOutlineShadow : public Behaviour
{
public:
    UIOutlineShadow& Init();
    UIOutlineShadow& WithActive(bool active);
    void SetActive(bool active);
    void TweenAnimation();
    /// Removes the glow, and this behaviour.
    void Destroy();

private:
    static constexpr float _minFade = 0.025f, _maxFade = 0.15f;

    void OnStart() override { Init(); }

    Ref<OutlineEffect> _effect;
    bool _active = true;
    Tween _fadeTween;
    bool _inited = false;
};

}

/*
 * Runs two endless pulses, one on a node's scale and one on the shadowFade of an outline effect,
 * both eased and looped by the same helper. To end one, its tween is killed first, then the scale
 * is restored or the effect removed, and the behaviour removes itself last.
 */
#include "ui/tutorial/hints/Pulses.h"

#include "engine/tween/Tweens.h"
#include "ui/tutorial/TutorialModule.h"

namespace UI::Tutorial
{

static Tween Throbbing(const Tween& tween)
{
    return tween.With(Ease::InOutSine).Looped(Tween::Forever, Looping::BackAndForth);
}

void TutorialBreatheAnimation::PlayAnimation()
{
    // Read afresh at the start, so a node at scale 0.5 swings between 0.5 and 0.6, and CallDestroy
    // returns it to 0.5.
    defaultScale = node->LocalScale();
    _tween = Throbbing(Tweens::Scale(node, defaultScale * 1.2f, 1));
}

void TutorialBreatheAnimation::CallDestroy()
{
    _tween.Kill();
    node->SetLocalScale(defaultScale);
    Remove();
}

UIOutlineShadow& UIOutlineShadow::Init()
{
    // Both WithActive and OnStart lead here, and only the first call may add an effect.
    if (std::exchange(_inited, true))
        return *this;
    _effect = node->Add<OutlineEffect>(TutorialModule::TutorialOutlinePreset->value_or(OutlinePreset()));
    SetActive(_active);
    return *this;
}

UIOutlineShadow& UIOutlineShadow::WithActive(bool active)
{
    _active = active;
    return Init();
}

void UIOutlineShadow::SetActive(bool active)
{
    _effect->SetEnabled(active);
    if (active)
        TweenAnimation();
}

void UIOutlineShadow::TweenAnimation()
{
    // Without this, a repeated activation would leave two tweens writing the same shadowFade.
    _fadeTween.Kill();
    _effect->shadowFade = _minFade;
    _fadeTween = Throbbing(
        Tweens::Between(_effect, _minFade, _maxFade, 1, [effect = _effect](float fade) { effect->shadowFade = fade; }));
}

void UIOutlineShadow::Destroy()
{
    _fadeTween.Kill();
    _inited = true; // It may not have started yet.
    if (_effect)
        _effect->Remove();
    Remove();
}

}

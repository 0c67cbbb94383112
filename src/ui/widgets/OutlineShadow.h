/*
 * Declares the glow, which keeps its colour apart from the image because the pulse changes the
 * image's alpha.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Image;
class Widget;
}

/// A pulsing glow that marks a control.
class OutlineShadow : public Behaviour
{
public:
    void SetColor(Color color);
    void PlayAnimation();
    void SetOutlineTarget(Widget& target);
    void Destroy();

    // Must be set before OnCreate, which writes its colour.
    Ref<Image> outlineImage;

private:
    static constexpr Color _defaultColor{255, 154, 36, 1};

    void OnCreate() override;

    Color _currentColor;
    Tween _tweenAnim;
};

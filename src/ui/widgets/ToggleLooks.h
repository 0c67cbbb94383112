#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Image;
class Label;
}

/// Widens a tab and shows its label while it is chosen.
class UITabTween : public Behaviour
{
public:
    void SetToggleTween(bool isOn);

    Ref<Label> tabLabel;
    float widthOn = 0;
    float widthOff = 0;
};

/// Recolours an image at once.
class UIToggleRecolor : public Behaviour
{
public:
    void SetToggleRecolor(bool isOn);

    Ref<Image> recolorImage;
    Color onColor;
    Color offColor;
};

/// Fades an image between two colours with the toggle on its node.
class PaginationToggleVisualUI : public Behaviour
{
public:
    void UpdateVisual(bool isOn);

    Color onColor;
    Color offColor;
    Ref<Image> imageChange;

private:
    static constexpr float _animationDuration = 0.35f;

    void OnEnable() override;

    Tween _tweenAnimation;
};

/*
 * Gives toggles three looks: a tab that widens and shows its label, an instant recolour, and a
 * fade. The first two rely on a caller to pass the state, whereas the last reads and follows the
 * toggle on its own node.
 */
#include "ui/widgets/ToggleLooks.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Label.h"

void UITabTween::SetToggleTween(bool isOn)
{
    tabLabel->node->SetActive(isOn);
    Widget& tab = Widget::Of(*node);
    Tweens::Resize(tab, {isOn ? widthOn : widthOff, tab.GivenSize().y}, 0.2f);
}

void UIToggleRecolor::SetToggleRecolor(bool isOn)
{
    recolorImage->color = isOn ? onColor : offColor;
}

void PaginationToggleVisualUI::OnEnable()
{
    const auto& toggle = node->Require<Toggle>();
    // The toggle may have changed while this was disabled and not subscribed, so the look is
    // brought up to date first.
    UpdateVisual(toggle.IsOn());
    toggle.OnChanged.Subscribe(WhileEnabled(), [this](bool isOn) { UpdateVisual(isOn); });
}

void PaginationToggleVisualUI::UpdateVisual(bool isOn)
{
    _tweenAnimation.Kill();
    _tweenAnimation = Tweens::Tint(imageChange, isOn ? onColor : offColor, _animationDuration);
}

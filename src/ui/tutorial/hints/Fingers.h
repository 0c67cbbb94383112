#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Widget.h"

namespace UI::Tutorial
{

/// A finger that taps at the control it is a child of, or slides along it. It keeps to the control's edge, on the
/// side where the hand covers the least of the other widgets and stays on the screen.
class FingerCursor : public Behaviour
{
public:
    Ref<Node> finger;
    bool isSlider = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// Puts the hand on the best side of the control, when the control has moved or a while has passed.
    void ChooseSide(const Widget& control);

    Rect _controlRect;
    std::int64_t _nextLook = 0;
};

/// Bobs its widget, over `target` if it has one, once that has come to rest.
class TutorialCursorTween : public Behaviour
{
public:
    Routine Activate();
    void StartTween();

    /// How far it rises, in canvas units.
    static constexpr float Bob = 10;
    Ref<Widget> target;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _startPosition{0};
    Tween _tween;
};

}

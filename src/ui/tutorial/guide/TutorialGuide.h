#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/guide/Adviser.h"

namespace UI::Tutorial
{

/// Keeps the tutorial from stranding the player. A step that can no longer be done it lets pass; while the night
/// keeps one from being done, it shows the way to the next day in place of the step's hints.
class TutorialGuide : public Behaviour
{
public:
    /// Ends when the step can be entered, or with false when it cannot be done. The guide then stays with it until
    /// Rest.
    Task<bool> LeadUpTo(Ref<ITutorialStep> step);
    void Rest();

    Ref<TutorialTip> tip;

private:
    void OnCreate() override;
    Task<> Accompany(Ref<ITutorialStep> step);
    void Show(const Advice& advice);
    void ShowStepHints(bool isShown);
    /// How far up the screen the step's marker or a finger points, from 0 to 1.
    std::optional<float> PointedHeight() const;
    void KeepTipClear();

    std::optional<Adviser> _adviser;
    Task<> _company;
    Advice _shown;
    Ref<Node> _finger;
    Ref<Pointer> _stepMarker;
    std::vector<Ref<Node>> _hiddenFingers;
    bool _isTipOnTop = false;
};

}

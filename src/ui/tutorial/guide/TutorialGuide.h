#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/guide/Adviser.h"

namespace UI::Tutorial
{

/// Keeps the tutorial from stranding the player. While a step cannot be done it shows the way back to it, in place
/// of the step's hints; a step that is moot it lets pass.
class TutorialGuide : public Behaviour
{
public:
    /// Ends when the step can be entered, or with false when it is moot. The guide then stays with it until Rest.
    Task<bool> LeadUpTo(Ref<ITutorialStep> step);
    void Rest();

    Ref<TutorialTip> tip;

private:
    void OnCreate() override;
    Task<> Accompany(Ref<ITutorialStep> step);
    void Show(const Advice& advice);
    void ShowStepHints(bool isShown);
    /// The one that is shown, be it the step's or the guide's.
    Ref<Node> MarkedObject() const;
    void DrawWay() const;
    void KeepTipClear();

    std::optional<Adviser> _adviser;
    Task<> _company;
    Advice _shown;
    Ref<Pointer> _marker;
    Ref<Node> _finger;
    Ref<Pointer> _stepMarker;
    std::vector<Ref<Node>> _hiddenFingers;
    bool _isTipOnTop = false;
};

}

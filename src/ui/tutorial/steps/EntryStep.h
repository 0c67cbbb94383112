#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/ITutorialStep.h"

namespace UI::Tutorial::Steps
{

/// A step that shows the texts of the entry it was built for.
class EntryStep : public ITutorialStep
{
protected:
    explicit EntryStep(TutorialData data) : _tutorialData(std::move(data)) {}

    void ShowTip() const;
    void ShowPanel() const;
    void ShowTipAndPanel() const;
    /// Hides both, and ends the subscriptions of `_listeners`.
    void Reset();
    /// Turns the player to a point, and draws the way there.
    static void LeadTo(Vec3 point);

    TutorialData _tutorialData;
    Scope _listeners;
};

}

#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "ui/tutorial/TutorialPointConnector.h"

#include <map>

namespace UI::Tutorial
{

/// The store's side of the tutorial: its entries, its anchors and its windows.
class TutorialManager : public Behaviour, public Singleton<TutorialManager>
{
public:
    void Construct(TutorialModule& tutorialModule);

    /// Replaces an earlier anchor of the same type.
    void AddTutorialPointer(TutorialPointConnector& anchor);
    /// Throws for a type that never had an anchor; empty when that anchor is gone.
    Ref<TutorialPointConnector> GetTutorialPointer(TutorialPointType type) const { return _tutorialPointers.at(type); }
    Ref<TutorialModal> GetTutorialModal() const { return tutorialModal; }
    /// Hides the tip and the panel.
    void ResetTutorialsUIData() const;
    void SetTipData(const TutorialData::Data& data) const;
    void SetModalData(const TutorialData::Data& data) const;

    /// In the order they run.
    std::vector<TutorialData> Tutorials;
    Ref<TutorialTip> tutorialTip;
    Ref<TutorialModal> tutorialModal;
    Ref<TutorialGuide> guide;

private:
    void OnStart() override;
    Task<> InitTutorials();

    std::map<TutorialPointType, Ref<TutorialPointConnector>> _tutorialPointers;
    Ref<TutorialModule> _tutorialModule;
};

}

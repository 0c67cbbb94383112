/*
 * Gathers the tutorial's anchors and hands the entries to the module when the set is complete.
 * OnStart clears the hints, registers the instance and starts the wait, which ends as
 * AddTutorialPointer fills the map.
 */
#include "ui/tutorial/TutorialManager.h"

#include "ui/tutorial/TutorialModule.h"
#include "ui/tutorial/hints/TutorialModal.h"
#include "ui/tutorial/hints/TutorialTip.h"

namespace UI::Tutorial
{

/// Every type but None.
static constexpr size_t AnchorCount = TutorialPointTypeNames.size() - 1;

void TutorialManager::Construct(TutorialModule& tutorialModule)
{
    _tutorialModule = tutorialModule;
}

void TutorialManager::OnStart()
{
    ResetTutorialsUIData();
    // Has to come before the entries are handed over, because the running steps reach the guide
    // through Instance().
    BecomeInstance();
    InitTutorials();
}

Task<> TutorialManager::InitTutorials()
{
    // The map has one place for each type, so a second anchor of a type adds nothing to the size.
    // Of the 16 names, 15 have to be filled, and the wait goes on while one is missing.
    co_await WaitUntil([this] { return _tutorialPointers.size() == AnchorCount; });
    _tutorialModule->SetData(Tutorials);
}

void TutorialManager::AddTutorialPointer(TutorialPointConnector& anchor)
{
    // None would take up a place and let the size reach 15 with a real type still missing.
    if (anchor.tutorialPointType != TutorialPointType::None)
        _tutorialPointers[anchor.tutorialPointType] = anchor;
    Log::Info("Tutorial Point count:{0}  {1} of {2}", TutorialPointTypeNames.at(size_t(anchor.tutorialPointType)),
              _tutorialPointers.size(), AnchorCount);
}

void TutorialManager::ResetTutorialsUIData() const
{
    SetTipData({});
    TutorialModule::SetTutorialPanelData({});
}

void TutorialManager::SetTipData(const TutorialData::Data& data) const
{
    tutorialTip->SetData(data);
}

void TutorialManager::SetModalData(const TutorialData::Data& data) const
{
    tutorialModal->SetData(data);
}

}

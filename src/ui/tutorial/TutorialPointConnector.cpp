/*
 * Registers a connector with the tutorial manager, waiting for the manager if there is none yet.
 */
#include "ui/tutorial/TutorialPointConnector.h"

#include "ui/tutorial/TutorialManager.h"

namespace UI::Tutorial
{

Task<> TutorialPointConnector::Init()
{
    // The flag is set before the wait, so a second call made meanwhile cannot register the
    // connector twice.
    if (std::exchange(_isInited, true))
        co_return;
    co_await WaitUntil([] { return TutorialManager::FindInstance(); });
    TutorialManager::Instance().AddTutorialPointer(*this);
}

void TutorialPointConnector::InitAllOn(const Node& node)
{
    for (const Ref<TutorialPointConnector>& anchor : node.GetAll<TutorialPointConnector>())
        anchor->Init();
}

}

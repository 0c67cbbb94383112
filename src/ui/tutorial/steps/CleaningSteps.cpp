/*
 * Runs two steps on the TrashController found on the anchor's node. One polls a count until it is
 * zero; the other changes a chance in the game config, waits for a spawn event and then for that
 * object's cleaning. The changed chance outlives Enter, so Exit has to run to put it back.
 */
#include "ui/tutorial/steps/CleaningSteps.h"

#include "app/config/GameConfig.h"
#include "floor/trash/TrashController.h"
#include "ui/tutorial/TutorialPointConnector.h"
#include "ui/tutorial/hints/TipLineVisualizer.h"

namespace UI::Tutorial::Steps
{

CleaningGarbageStep::CleaningGarbageStep(const TutorialPointConnector& connector, const TutorialData& data)
    : EntryStep(data), _trashController(connector.node->Get<TrashController>())
{
}

Task<> CleaningGarbageStep::Enter()
{
    Log::Info("Cleaning garbage");
    _trashController->SpawnStartTrash();
    _trashController->SetTutorialArrowActive();
    // The count is read once per real second, so completion can lag the last pickup by up to a
    // second.
    while (!CheckActiveTrash())
        co_await RealSeconds(1);
    SetComplete();
}

bool CleaningGarbageStep::CheckActiveTrash() const
{
    return _trashController->ActiveTrashCount() == 0;
}

CleaningRotStep::CleaningRotStep(GameConfig& gameConfig, const TutorialPointConnector& connector,
                                 const TutorialData& data)
    : EntryStep(data), _trashController(connector.node->Get<TrashController>()), _gameConfig(gameConfig)
{
}

Task<> CleaningRotStep::Enter()
{
    _trashController->OnTrashSpawned.Subscribe(this, &CleaningRotStep::TrashControllerOnSplatterSpawn);
    // If the chance was 0.2, then 0.2 is kept for Exit and 1 takes its place.
    rotPercentDefault = std::exchange(_gameConfig.DataSO().PercentageChanceOfSplatterAppearance, 1.0f);
    // The spawn handler fills this reference, which is why it is subscribed before the wait.
    co_await WaitUntil([this] { return _splatterToClean; });
    _splatterToClean->OnCleaned.Subscribe(_listeners, [this] { SetComplete(); });
    LeadTo(_splatterToClean->node->Position());
}

void CleaningRotStep::Exit()
{
    _gameConfig.DataSO().PercentageChanceOfSplatterAppearance = rotPercentDefault;
    TipLineVisualizer::Instance().DisableTargetNavigation();
    _listeners.Clear();
}

void CleaningRotStep::TrashControllerOnSplatterSpawn(const Ref<ICleanable>& cleanable)
{
    // The cast gives null for other kinds of trash, so listening goes on until the first match,
    // and no later one replaces it.
    _splatterToClean = cleanable.As<SplatterToClean>();
    if (_splatterToClean)
        _trashController->OnTrashSpawned.Unsubscribe(this);
}

}

#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

class GameConfig;

namespace UI::Tutorial::Steps
{

/// Puts the start bags out, and holds the run until they are all gone.
class CleaningGarbageStep : public EntryStep
{
public:
    CleaningGarbageStep(const TutorialPointConnector& connector, const TutorialData& data);
    Task<> Enter() override;
    void Exit() override {}
    /// True when none is left.
    bool CheckActiveTrash() const;

private:
    Ref<TrashController> _trashController;
};

/// Makes stains likely, waits for one, and leads the player to it until it is cleaned.
class CleaningRotStep : public EntryStep
{
public:
    CleaningRotStep(GameConfig& gameConfig, const TutorialPointConnector& connector, const TutorialData& data);
    Task<> Enter() override;
    void Exit() override;

private:
    void TrashControllerOnSplatterSpawn(const Ref<ICleanable>& cleanable);

    Ref<TrashController> _trashController;
    Ref<SplatterToClean> _splatterToClean;
    float rotPercentDefault = 0;
    GameConfig& _gameConfig;
};

}

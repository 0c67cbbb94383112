#pragma once

#include "economy/quests/Quest.h"
#include "engine/Engine.h"
#include "engine/core/DateTime.h"

class GameConfig;

/// Draws each calendar day's quests, counts their progress and keeps them in the preferences.
class DailyQuestModule : public Object
{
public:
    DailyQuestModule(GameConfig& gameConfig, LevelModule& levelModule, GoldModule& goldModule)
        : _gameConfig(gameConfig), _levelModule(levelModule), _goldModule(goldModule)
    {
    }

    void Initialize();

    /// Where everything that a quest can count is reported.
    void NotifyQuestProgress(QuestType eventType, int amount);
    void ClaimQuestReward(const std::shared_ptr<Quest>& quest);

    std::vector<std::shared_ptr<Quest>> GetActiveQuests() const { return _activeQuests; }
    DateTime LastUpdateDate() const { return _lastUpdateDate; }

    /// After a new set has been drawn, and after a claim.
    Event<> OnQuestsUpdated;
    /// With the quest that has moved on, and its index.
    Event<std::shared_ptr<Quest>, int> OnQuestProgressed;

private:
    void SubscribeEvents();
    void CheckDailyReset();
    void GenerateDailyQuests();
    void LoadQuestData();
    void SaveQuestData() const;
    /// With the target stored at `saveIndex`, or else a newly drawn one. Null for a name of no kind.
    std::shared_ptr<Quest> CreateQuestByTypeName(std::string_view typeName, int saveIndex = -1) const;

    std::vector<std::shared_ptr<Quest>> _activeQuests;
    DateTime _lastUpdateDate = Calendar::Earliest;
    GameConfig& _gameConfig;
    LevelModule& _levelModule;
    GoldModule& _goldModule;
};

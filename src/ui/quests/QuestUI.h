#pragma once

#include "engine/Engine.h"

class DailyQuestModule;
class Quest;
class QuestElement;

/// Lists the day's quests: those ready to claim, then the open ones, then the claimed.
class QuestUI : public Behaviour
{
public:
    void Construct(DailyQuestModule& dailyQuestModule);
    void UpdateQuestsUI();
    void ClearQuestUI();
    void UpdateSingleQuestUI(const std::shared_ptr<Quest>& quest, int questIndex);
    void HandleQuestClaimed(Ref<QuestElement> claimedQuest);

    Ref<Node> questsContainer;
    Template questPrefab;
    float hideDurationAfterComplete = 1;
    std::vector<Ref<QuestElement>> questUIElements;

private:
    void AddRow(const std::shared_ptr<Quest>& quest);

    Ref<DailyQuestModule> _dailyQuestModule;
};

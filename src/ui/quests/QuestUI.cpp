/*
 * Keeps the quest rows in step with DailyQuestModule. An update of the whole set destroys and
 * rebuilds the rows, while progress on one quest redraws only the row that holds the same Quest
 * object. A claimed row shrinks away first, and the list is rebuilt when that ends.
 */
#include "ui/quests/QuestUI.h"

#include "economy/quests/DailyQuestModule.h"
#include "engine/tween/Tweens.h"
#include "ui/quests/QuestElement.h"

namespace
{

enum class Standing
{
    Ready,
    Open,
    Claimed
};

Standing StandingOf(const std::shared_ptr<Quest>& quest)
{
    // Tested first, because a quest that is both claimed and completed would otherwise count as
    // Ready.
    if (quest->IsClaimed)
        return Standing::Claimed;
    return quest->IsCompleted ? Standing::Ready : Standing::Open;
}

}

void QuestUI::Construct(DailyQuestModule& dailyQuestModule)
{
    _dailyQuestModule = dailyQuestModule;
    dailyQuestModule.OnQuestsUpdated.Subscribe(this, &QuestUI::UpdateQuestsUI);
    dailyQuestModule.OnQuestProgressed.Subscribe(this, &QuestUI::UpdateSingleQuestUI);
    // Gives rows to the quests that were there before the subscription.
    UpdateQuestsUI();
}

void QuestUI::UpdateQuestsUI()
{
    ClearQuestUI();
    // A pass for each standing groups the rows and keeps the module's order within a group: open
    // A, ready B, open C are listed as B, A, C.
    for (const Standing standing : {Standing::Ready, Standing::Open, Standing::Claimed})
        for (const auto& quest : _dailyQuestModule->GetActiveQuests())
            if (StandingOf(quest) == standing)
                AddRow(quest);
}

void QuestUI::AddRow(const std::shared_ptr<Quest>& quest)
{
    auto& row = Instantiate<QuestElement>(questPrefab, {.parent = questsContainer});
    row.Initialize(quest);
    row.OnClaimed.Subscribe(this, &QuestUI::HandleQuestClaimed);
    questUIElements.push_back(row);
}

void QuestUI::ClearQuestUI()
{
    for (const auto& row : std::exchange(questUIElements, {}))
    {
        row->OnClaimed.Unsubscribe(this);
        row->node->Destroy();
    }
}

void QuestUI::UpdateSingleQuestUI(const std::shared_ptr<Quest>& quest, int questIndex)
{
    // Only the sign of the index is used. Rows are grouped by standing, so their places need not
    // match the module's, and the row is found by its quest object.
    if (questIndex < 0)
        return;
    for (const auto& row : questUIElements)
        if (row->currentQuest == quest)
            row->UpdateVisuals();
}

void QuestUI::HandleQuestClaimed(Ref<QuestElement> claimedQuest)
{
    // The rebuild destroys this row too, so it waits for the shrink to finish.
    Tweens::Scale(claimedQuest->node, 0, hideDurationAfterComplete).With(Ease::InBack).OnComplete(this, [this] {
        UpdateQuestsUI();
    });
}

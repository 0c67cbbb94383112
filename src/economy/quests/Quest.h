#pragma once

#include "economy/quests/QuestType.h"

#include <array>
#include <string>

class GoldModule;
class LevelModule;
struct QuestKind;

struct QuestReward
{
    /// Per counted unit.
    int Gold;
    int Exp;
};

/// One of the day's tasks: open, then completed, then claimed.
class Quest
{
public:
    Quest(const QuestKind& kind, int count, QuestReward reward, LevelModule& levelModule, GoldModule& goldModule);

    /// Counts a report of its own kind, until it is completed.
    void CheckCompletion(QuestType eventType, int amount);
    void CompleteQuest() { IsCompleted = true; }
    /// Pays once, and only when completed.
    void ClaimReward();
    std::string GetLocalizedTitle() const;

    void SaveProgress(int index) const;
    void LoadProgress(int index);

    const QuestType Type;
    /// Of the title, whose {0} is filled from FormatParams.
    const std::string Key;
    const std::array<int, 1> FormatParams;
    const QuestReward Reward;
    const int MoneyReward;
    const int RequiredProgress;
    /// May run past the target.
    int CurrentProgress = 0;
    bool IsCompleted = false;
    bool IsClaimed = false;

private:
    LevelModule& _levelModule;
    GoldModule& _goldModule;
};

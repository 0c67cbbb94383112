/*
 * Counts reports toward one quest's target, pays its reward and stores the three values that
 * change under keys numbered by slot. Reports and claims move a quest one way, from open to
 * completed to claimed, and do nothing when they come out of that order. The kind and the target
 * are not stored here, so LoadProgress needs a quest that was already built with the right ones.
 */
#include "economy/quests/Quest.h"

#include "app/localization/Localization.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/quests/QuestKinds.h"
#include "engine/storage/Preferences.h"

// The count scales the money but not the experience: a target of 5 at 10 gold per unit pays 50,
// while Exp is paid as it stands.
Quest::Quest(const QuestKind& kind, int count, QuestReward reward, LevelModule& levelModule, GoldModule& goldModule)
    : Type(kind.type),
      Key(kind.key),
      FormatParams{count},
      Reward(reward),
      MoneyReward(count * reward.Gold),
      RequiredProgress(count),
      _levelModule(levelModule),
      _goldModule(goldModule)
{
}

void Quest::CheckCompletion(QuestType eventType, int amount)
{
    if (eventType != Type || IsCompleted)
        return;
    CurrentProgress += amount;
    if (CurrentProgress >= RequiredProgress)
        CompleteQuest();
}

void Quest::ClaimReward()
{
    if (!IsCompleted || IsClaimed)
        return;
    _goldModule.AddSoft(MoneyReward);
    _levelModule.AddBrolickExp(Reward.Exp);
    IsClaimed = true;
}

std::string Quest::GetLocalizedTitle() const
{
    return Localization::GetLangDataWithFormat("HUD/DailyQuestsWindow/" + Key, FormatParams[0]);
}

void Quest::SaveProgress(int index) const
{
    Preferences::SetInt(fmt::format("Quest_{0}_Completed", index), IsCompleted);
    Preferences::SetInt(fmt::format("Quest_{0}_Claimed", index), IsClaimed);
    Preferences::SetInt(fmt::format("Quest_{0}_Progress", index), CurrentProgress);
}

void Quest::LoadProgress(int index)
{
    IsCompleted = Preferences::GetInt(fmt::format("Quest_{0}_Completed", index)) == 1;
    IsClaimed = Preferences::GetInt(fmt::format("Quest_{0}_Claimed", index)) == 1;
    CurrentProgress = Preferences::GetInt(fmt::format("Quest_{0}_Progress", index));
}

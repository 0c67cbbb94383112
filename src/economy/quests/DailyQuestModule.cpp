/*
 * Deals out the day's quests, moves them forward and keeps them in Preferences. Initialize
 * subscribes, loads the stored quests and only then compares the stored date with today; on a new
 * day a fresh list replaces the loaded one. Progress goes through NotifyQuestProgress, which saves
 * when a quest has moved. A quest's place in the list is the index in its stored keys, so the list
 * is saved as a whole.
 */
#include "economy/quests/DailyQuestModule.h"

#include "app/config/GameConfig.h"
#include "economy/level/LevelModule.h"
#include "economy/quests/QuestKinds.h"
#include "engine/storage/Preferences.h"

namespace
{

constexpr int ExpPerQuest = 20;
constexpr int KindCount = QuestKinds.size();

constexpr const char* DateKey = "LastQuestUpdate";
constexpr const char* CountKey = "ActiveQuestsCount";

std::string TypeKey(int index)
{
    return fmt::format("Quest_{0}_Type", index);
}

std::string TargetKey(int index)
{
    return fmt::format("Quest_{0}_RequiredProgress", index);
}

void ShuffleQuestTypes(std::span<QuestKind> kinds)
{
    // Each place draws from itself and the places after it, so those already dealt stay put.
    // Swapping neither loses nor repeats a kind, which keeps the quests of one day different. The
    // span must hold KindCount entries.
    for (int i = 0; i < KindCount; ++i)
        std::swap(kinds[i], kinds[Random::Below(i, KindCount)]);
}

}

void DailyQuestModule::Initialize()
{
    SubscribeEvents();
    LoadQuestData();
    CheckDailyReset();
}

void DailyQuestModule::SubscribeEvents()
{
    // LevelModule raises this once per level, so two levels gained together report 1 twice.
    _levelModule.OnLevelUp.Subscribe(this, [this] { NotifyQuestProgress(QuestType::ReachNewLevel, 1); });
}

void DailyQuestModule::NotifyQuestProgress(QuestType eventType, int amount)
{
    for (int index = 0; index < std::ssize(_activeQuests); ++index)
    {
        // Holding its own pointer keeps the quest alive even if a listener replaces the list
        // during the event.
        const std::shared_ptr<Quest> quest = _activeQuests[index];
        const int before = quest->CurrentProgress;
        quest->CheckCompletion(eventType, amount);
        // Unchanged progress means neither a save nor an event.
        if (quest->CurrentProgress == before)
            continue;
        SaveQuestData();
        OnQuestProgressed(quest, index);
    }
}

void DailyQuestModule::ClaimQuestReward(const std::shared_ptr<Quest>& quest)
{
    if (!quest)
        return;
    quest->ClaimReward();
    SaveQuestData();
    OnQuestsUpdated();
}

void DailyQuestModule::CheckDailyReset()
{
    const DateTime today = Calendar::Today();
    // The test is for the same date, so a stored date later than today also brings new quests.
    if (Calendar::DateOf(_lastUpdateDate) == today)
        return;
    GenerateDailyQuests();
    // Has to precede the save, which writes this date. With the old one stored, the next start
    // would deal again.
    _lastUpdateDate = today;
    SaveQuestData();
}

void DailyQuestModule::GenerateDailyQuests()
{
    _activeQuests.clear();
    // Shuffles a copy, since SaveQuestData relies on the order of QuestKinds.
    auto kinds = QuestKinds;
    ShuffleQuestTypes(kinds);
    // A setting above the number of kinds gives one quest of each kind.
    const int count = std::min(_gameConfig.DataSO().questConfig.QuestsPerDay, KindCount);
    for (int i = 0; i < count; ++i)
        _activeQuests.push_back(CreateQuestByTypeName(kinds[i].typeName));
    OnQuestsUpdated();
}

std::shared_ptr<Quest> DailyQuestModule::CreateQuestByTypeName(std::string_view typeName, int saveIndex) const
{
    const auto kind = std::ranges::find(QuestKinds, typeName, &QuestKind::typeName);
    if (kind == QuestKinds.end())
        return nullptr;
    // A negative saveIndex means a new quest with a random target. Otherwise the stored target is
    // read back, so a reload does not change what was asked of the player.
    const int count = saveIndex < 0 ? Random::Int(kind->fewest, kind->most) : Preferences::GetInt(TargetKey(saveIndex));
    // The reward is not stored: a loaded quest takes it from the present configuration.
    const QuestReward reward{_gameConfig.DataSO().questConfig.*kind->moneyPerUnit, ExpPerQuest};
    return std::make_shared<Quest>(*kind, count, reward, _levelModule, _goldModule);
}

void DailyQuestModule::LoadQuestData()
{
    // Without a readable date the earliest one stands in, and CheckDailyReset then deals the first
    // quests.
    _lastUpdateDate = Calendar::Parse(Preferences::GetString(DateKey)).value_or(Calendar::Earliest);
    const int count = Preferences::GetInt(CountKey);
    // An unknown type name gives no quest and is skipped. Progress is read by the stored index,
    // which after a skip is no longer the quest's place in the list.
    for (int index = 0; index < count; ++index)
        if (const auto quest = CreateQuestByTypeName(Preferences::GetString(TypeKey(index)), index))
        {
            quest->LoadProgress(index);
            _activeQuests.push_back(quest);
        }
}

void DailyQuestModule::SaveQuestData() const
{
    Preferences::SetString(DateKey, Calendar::Format(_lastUpdateDate));
    // Entries left from a longer list are not removed, but this count keeps loading from reaching
    // them.
    Preferences::SetInt(CountKey, static_cast<int>(_activeQuests.size()));
    for (int index = 0; index < std::ssize(_activeQuests); ++index)
    {
        const Quest& quest = *_activeQuests[index];
        // The number of the QuestType serves as the index into QuestKinds, so the two must keep
        // the same order.
        Preferences::SetString(TypeKey(index), QuestKinds[static_cast<int>(quest.Type)].typeName);
        Preferences::SetInt(TargetKey(index), quest.RequiredProgress);
        quest.SaveProgress(index);
    }
    Preferences::Save();
}

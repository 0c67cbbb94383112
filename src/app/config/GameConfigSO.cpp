/*
 * Fills the tuning values from two sources. FromJson reads them from the asset, and SetRemoteDatas
 * can then overwrite most of them in place, so readers that hold the same object see the new
 * values. The delivery skip cost, MaxExtraChange and OrdersForAds are not among those it
 * overwrites.
 */
#include "app/config/GameConfigSO.h"

#include "app/services/RemoteConfigSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using namespace engine;

void FromJson(const Json& json, GameConfigSO& config)
{
    // The key in the data lacks the "s" of the field's name, so it is read by hand.
    json.Read("OrderForAds", config.OrdersForAds);
    json.ReadFields(config);
}

void GameConfigSO::SetRemoteDatas()
{
    Log::Info("SetRemoteDatas");
    // LoadRemoteConfigData must have run, as it does in GameConfig::DataSO. Without it this throws
    // before a value has changed.
    if (!_remoteConfigSystem)
        throw InvalidOperation("_remoteConfigSystem");
    const RemoteConfigSystem& remote = *_remoteConfigSystem;
    // Passes the field's present value as the default. The field's type picks the call: float goes
    // to GetFloat, the rest to GetInt.
    const auto fetch = [&]<class T>(const std::string& name, T& field) {
        if constexpr (std::is_same_v<T, float>)
            field = remote.GetFloat("BrolickConfig." + name, field);
        else
            field = remote.GetInt("BrolickConfig." + name, field);
    };

    fetch("DelayCheckCanCreateNpc", DelayCheckCanCreateNpc);
    fetch("PercentageOfHallOccupancy", PercentageOfHallOccupancy);
    fetch("PercentageChanceOfSplatterVomitAppearance", PercentageChanceOfSplatterVomitAppearance);
    fetch("PercentageChanceOfTrashAppearance", PercentageChanceOfTrashAppearance);
    fetch("PercentageChanceOfSplatterAppearance", PercentageChanceOfSplatterAppearance);
    fetch("TimeToRemoveTrash", TimeToRemoveTrash);
    fetch("CookingTime", CookingTime);
    fetch("DeliveryTime", DeliveryTime);
    fetch("NPCEatingTime", NPCEatingTime);
    fetch("NpcRagdollWeaponHitForce", NpcRagdollWeaponHitForce);
    fetch("NpcStaffCookSpeed", NpcStaffCookSpeed);
    fetch("NpcStaffCleanSpeed", NpcStaffCleanSpeed);
    fetch("NpcStaffBartenderSpeed", NpcStaffBartenderSpeed);
    fetch("ExperiancePerOrder", ExperiancePerOrder);

    // The quest keys stand directly under the common prefix, with no part for questConfig.
    fetch("ExperiancePerDailyQuest", questConfig.ExperiancePerDailyQuest);
    fetch("QuestsPerDay", questConfig.QuestsPerDay);
    fetch("QuestMoneyOrder", questConfig.QuestMoneyOrder);
    fetch("QuestMoneyUpgrade", questConfig.QuestMoneyUpgrade);
    fetch("QuestMoneyDelivery", questConfig.QuestMoneyDelivery);
    fetch("QuestMoneyNewLevel", questConfig.QuestMoneyNewLevel);
    fetch("QuestMoneyHitNpc", questConfig.QuestMoneyHitNpc);
    fetch("QuestMoneyPourDrink", questConfig.QuestMoneyPourDrink);
    fetch("QuestMoneyCookFood", questConfig.QuestMoneyCookFood);
    fetch("QuestMoneyCleaning", questConfig.QuestMoneyCleaning);
    fetch("QuestMoneyEarnMoneyMultiplier", questConfig.QuestMoneyEarnMoneyMultiplier);

    // The defaults here are fixed numbers, not the range already held.
    CreatePatrolNpc.min = remote.GetInt("BrolickConfig.CreatePatrolNpc.min", 3);
    CreatePatrolNpc.max = remote.GetInt("BrolickConfig.CreatePatrolNpc.max", 6);

    // The entries below are appended, so without this a second call would double the table.
    LevelExps.clear();
    const std::string levels = remote.GetString("BrolickConfig.LevelExps", defaultLevelExp);
    for (const std::string_view piece : Strings::Split(levels, ','))
        if (const auto experience = Strings::Parse<int>(piece))
            LevelExps.push_back(*experience);
}

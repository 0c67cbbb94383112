#pragma once

#include "app/values/Range.h"

class RemoteConfigSystem;

/// How many daily quests there are and what they pay.
struct QuestConfig
{
    int QuestsPerDay = 5;
    int QuestMoneyOrder = 15;
    int QuestMoneyDelivery = 15;
    int QuestMoneyUpgrade = 200;
    int QuestMoneyNewLevel = 150;
    int QuestMoneyHitNpc = 10;
    int QuestMoneyPourDrink = 15;
    int QuestMoneyCookFood = 10;
    int QuestMoneyCleaning = 10;
    int QuestMoneyEarnMoneyMultiplier = 2;
    int ExperiancePerDailyQuest = 20;

    JSON_FIELDS(QuestsPerDay, QuestMoneyOrder, QuestMoneyDelivery, QuestMoneyUpgrade, QuestMoneyNewLevel,
                QuestMoneyHitNpc, QuestMoneyPourDrink, QuestMoneyCookFood, QuestMoneyCleaning,
                QuestMoneyEarnMoneyMultiplier, ExperiancePerDailyQuest)
};

/// The tuning values of the game. Times are seconds, chances are 0..1.
struct GameConfigSO
{
    float DelayCheckCanCreateNpc = 1;
    float PercentageOfHallOccupancy = 0.25f;
    float PercentageChanceOfSplatterVomitAppearance = 0.15f;
    float PercentageChanceOfTrashAppearance = 0.666f;
    float PercentageChanceOfSplatterAppearance = 0.166f;
    float TimeToRemoveTrash = 2;
    float CookingTime = 60;
    float DeliveryTime = 5;
    float NPCEatingTime = 5;
    float NpcRagdollWeaponHitForce = 140;
    float NpcStaffCookSpeed = 10;
    float NpcStaffCleanSpeed = 10;
    float NpcStaffBartenderSpeed = 10;
    int deliverySkipCostMoney = 550;
    int ExperiancePerOrder = 10;
    /// Whole units of change that may be counted out beyond the exact change.
    int MaxExtraChange = 1;
    /// Sales between two interstitial ads.
    int OrdersForAds = 20;
    QuestConfig questConfig;
    /// How many passers-by there are, both bounds included.
    PositiveRange CreatePatrolNpc{{7, 9}};
    /// Entry n is the experience needed to leave level n.
    std::vector<int> LevelExps;

    JSON_FIELDS(DelayCheckCanCreateNpc, PercentageOfHallOccupancy, PercentageChanceOfSplatterVomitAppearance,
                PercentageChanceOfTrashAppearance, PercentageChanceOfSplatterAppearance, TimeToRemoveTrash, CookingTime,
                DeliveryTime, NPCEatingTime, NpcRagdollWeaponHitForce, NpcStaffCookSpeed, NpcStaffCleanSpeed,
                NpcStaffBartenderSpeed, deliverySkipCostMoney, ExperiancePerOrder, MaxExtraChange, OrdersForAds,
                questConfig, CreatePatrolNpc, LevelExps)

    static constexpr const char* defaultLevelExp = "1,10,40,100,230,250,300,350,500,550,600,650,700,1000,1100,1300";
    static constexpr const char* defaultTutorialRecipes = "El,Vegetable Stew";

    void LoadRemoteConfigData(RemoteConfigSystem& remoteConfigSystem) { _remoteConfigSystem = &remoteConfigSystem; }
    /// Overwrites the values with those of the remote configuration. The game does not call it.
    void SetRemoteDatas();

private:
    RemoteConfigSystem* _remoteConfigSystem = nullptr;
};

void FromJson(const engine::Json& json, GameConfigSO& config);

/*
 * Describes the kinds of quest as compile-time constants, so that drawing, saving and naming a
 * quest can work from a table instead of a class per kind. Each constant can be used by name, and
 * QuestKinds holds copies of them for lookup. The stored name and the title key may differ, as
 * they do for BuyUpgradeQuest, so one cannot stand in for the other.
 */
#pragma once

#include "app/config/GameConfigSO.h"
#include "economy/quests/QuestType.h"

#include <array>

/// All that tells one kind of quest from another.
struct QuestKind
{
    QuestType type;
    /// As stored in the preferences.
    std::string_view typeName;
    /// Of the title.
    std::string_view key;
    /// The target is drawn between these two, both included.
    int fewest;
    // Equal bounds fix the target, as 1 and 1 do for an upgrade; 5 and 9 allow five different
    // targets.
    int most;
    // Points to a member and not to a value, because the table is constant while the amount is
    // read from whichever QuestConfig it is applied to.
    int QuestConfig::* moneyPerUnit;
};

// clang-format off
inline constexpr QuestKind
    OrderQuest        {QuestType::Order,         "OrderQuest",         "OrderQuest",          5,   9, &QuestConfig::QuestMoneyOrder},
    DeliveryQuest     {QuestType::Delivery,      "DeliveryQuest",      "DeliveryQuest",       2,   3, &QuestConfig::QuestMoneyDelivery},
    BuyUpgradeQuest   {QuestType::BuyUpgrade,    "BuyUpgradeQuest",    "UpgradeQuest",        1,   1, &QuestConfig::QuestMoneyUpgrade},
    ReachNewLevelQuest{QuestType::ReachNewLevel, "ReachNewLevelQuest", "ReachNewLevelQuest",  1,   1, &QuestConfig::QuestMoneyNewLevel},
    HitNpcQuest       {QuestType::HitNpc,        "HitNpcQuest",        "HitNpcQuest",         1,   3, &QuestConfig::QuestMoneyHitNpc},
    PourDrinkQuest    {QuestType::PourDrink,     "PourDrinkQuest",     "PourDrinkQuest",      3,   7, &QuestConfig::QuestMoneyPourDrink},
    CookFoodQuest     {QuestType::CookFood,      "CookFoodQuest",      "CookFoodQuest",       3,   7, &QuestConfig::QuestMoneyCookFood},
    EarnMoneyQuest    {QuestType::EarnMoney,     "EarnMoneyQuest",     "EarnMoneyQuest",     40, 119, &QuestConfig::QuestMoneyEarnMoneyMultiplier},
    CleaningQuest     {QuestType::Cleaning,      "CleaningQuest",      "CleaningQuest",       3,   7, &QuestConfig::QuestMoneyCleaning};
// clang-format on

/// In the order of QuestType.
inline constexpr std::array QuestKinds{OrderQuest,     DeliveryQuest, BuyUpgradeQuest, ReachNewLevelQuest, HitNpcQuest,
                                       PourDrinkQuest, CookFoodQuest, EarnMoneyQuest,  CleaningQuest};

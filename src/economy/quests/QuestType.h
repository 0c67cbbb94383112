/*
 * Tells reports of progress apart; QuestKinds follows the same order.
 */
#pragma once

enum class QuestType
{
    Order,
    Delivery,
    BuyUpgrade,
    ReachNewLevel,
    HitNpc,
    PourDrink,
    CookFood,
    EarnMoney,
    Cleaning
};

/*
 * Holds the day's counters, which InDay fills and CounterModule owns. Construction subscribes to
 * nothing, so Initialize has to run before clients or money are counted. The totals are worked out
 * from the four figures on each call and cannot drift from them.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/core/Decimal.h"

class DaysAndTimeModule;
class GoldModule;
#include "app/Namespaces.h"

/// The figures of the present day, for the window that ends it. They are not saved.
class CounterModule : public Object
{
public:
    class InDay : public Object
    {
    public:
        InDay(DaysAndTimeModule& daysAndTimeModule, GoldModule& goldModule)
            : _daysAndTimeModule(daysAndTimeModule), _goldModule(goldModule)
        {
        }

        void Init();
        void MoodHandler(ClientMood mood);
        // Leaves _previousBalance alone, so the first change of the new day is still measured from
        // the real balance.
        void ClearData() { AngryClients = HappyClients = IncomeMoney = PayedMoney = 0; }

        int TotalClients() const { return AngryClients + HappyClients; }
        // Negative when more is spent than earned: 200 in and 350 out give -150.
        int TotalProfit() const { return IncomeMoney - PayedMoney; }

        int AngryClients = 0;
        int HappyClients = 0;
        int IncomeMoney = 0;
        int PayedMoney = 0;

    private:
        void CountBalance(Decimal balance);

        DaysAndTimeModule& _daysAndTimeModule;
        GoldModule& _goldModule;
        // The soft balance at the last change seen, from which CountBalance takes the difference.
        // Init gives it its first value.
        Decimal _previousBalance;
    };

    CounterModule(DaysAndTimeModule& daysAndTimeModule, GoldModule& goldModule)
        : InDayCounter(daysAndTimeModule, goldModule)
    {
    }

    void Initialize() { InDayCounter.Init(); }

    InDay InDayCounter;
};

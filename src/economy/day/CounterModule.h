#pragma once

#include "engine/Engine.h"
#include "engine/core/Decimal.h"

class DaysAndTimeModule;
class GoldModule;

/// The figures of the present day, for its result window.
class CounterModule : public Object
{
public:
    struct InDay
    {
        int TotalClients() const { return AngryClients + HappyClients; }
        int TotalProfit() const { return IncomeMoney - PayedMoney; }
        void ClearData() { *this = {}; }

        int AngryClients = 0;
        int HappyClients = 0;
        /// Each change of the balance counts without its fraction.
        int IncomeMoney = 0;
        int PayedMoney = 0;
    };

    CounterModule(DaysAndTimeModule& daysAndTimeModule, GoldModule& goldModule)
        : _daysAndTimeModule(daysAndTimeModule), _goldModule(goldModule)
    {
    }

    void Initialize();

    InDay InDayCounter;

private:
    Task<> WatchBalance();
    void CountChange(Decimal balance);

    DaysAndTimeModule& _daysAndTimeModule;
    GoldModule& _goldModule;
    Decimal _lastBalance;
};

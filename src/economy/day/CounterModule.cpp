#include "economy/day/CounterModule.h"

#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"

void CounterModule::Initialize()
{
    _daysAndTimeModule.CurrentDay.Subscribe(this, [this] { InDayCounter.ClearData(); });
    WatchBalance();
}

Task<> CounterModule::WatchBalance()
{
    // Loading the saved balance is neither income nor expense.
    co_await WaitUntil([this] { return _goldModule.IsInited; });
    _lastBalance = _goldModule.GetSoftCurrency().Value();
    _goldModule.GetSoftCurrency().OnChanged.Subscribe(this, &CounterModule::CountChange);
}

void CounterModule::CountChange(Decimal balance)
{
    const int change = (balance - std::exchange(_lastBalance, balance)).ToInt();
    (change > 0 ? InDayCounter.IncomeMoney : InDayCounter.PayedMoney) += std::abs(change);
}

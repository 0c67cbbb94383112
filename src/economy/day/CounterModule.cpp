/*
 * Counts the day's clients by mood and the money that comes in and goes out. The figures follow
 * events: a client's rating, a change of the soft balance, and a change of the day, which clears
 * them.
 */
#include "economy/day/CounterModule.h"

#include "characters/customers/NPCClient.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"

void CounterModule::InDay::Init()
{
    NPCClient::OnServiceRatingMood->Subscribe(this, &InDay::MoodHandler);
    _daysAndTimeModule.CurrentDay.Subscribe(this, &InDay::ClearData);
    // Taken before the subscription, so the first change is measured against the balance held now.
    _previousBalance = _goldModule.GetSoftCurrency().Value();
    _goldModule.GetSoftCurrency().OnChanged.Subscribe(this, &InDay::CountBalance);
}

void CounterModule::InDay::MoodHandler(ClientMood mood)
{
    // Any other mood throws before a figure has changed.
    if (mood != ClientMood::Happy && mood != ClientMood::Angry)
        throw std::out_of_range("mood");
    ++(mood == ClientMood::Happy ? HappyClients : AngryClients);
}

void CounterModule::InDay::CountBalance(Decimal balance)
{
    // The previous balance moves on even when the change is not counted. A fall from 1000 to 940
    // gives -60 and adds 60 to PayedMoney.
    const int change = (balance - std::exchange(_previousBalance, balance)).ToInt();
    // The saved balance taking the place of the starting one is neither earned nor spent.
    if (!_goldModule.IsInited)
        return;
    (change > 0 ? IncomeMoney : PayedMoney) += std::abs(change);
}

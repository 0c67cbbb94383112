#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Decimal.h"

/// The player's two balances. They are exact in memory and lose their fraction in the save.
class GoldModule : public Object
{
public:
    explicit GoldModule(SaveLoadService& saveLoadService);

    void AddSoft(int amount);
    void AddHard(int amount);
    /// False, and nothing changes, when the balance does not cover the amount.
    bool SpendSoft(Decimal amount);
    bool SpendHard(Decimal amount);

    const Observable<Decimal>& GetSoftCurrency() const { return _softCurrency; }
    const Observable<Decimal>& GetHardCurrency() const { return _hardCurrency; }

    /// True once the saved balances have replaced the starting ones.
    bool IsInited = false;

private:
    Task<> Init();
    void Save(const std::string& key, Decimal balance);

    Observable<Decimal> _softCurrency{1000};
    Observable<Decimal> _hardCurrency{100};
    SaveLoadService& _saveLoadService;
};

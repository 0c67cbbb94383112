/*
 * Moves the two balances up and down and mirrors each change in the save under GoldData.
 * Construction starts a load that waits for the save service, and until it ends the balances hold
 * their starting values. Adding and spending follow the same order: change the balance, play a
 * sound, then write the new balance under its key and save.
 */
#include "economy/currency/GoldModule.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/save/SaveLoadService.h"

namespace
{

constexpr const char* SoftKey = "_softCurrency";
constexpr const char* HardKey = "_hardCurrency";

void Add(Observable<Decimal>& balance, Decimal amount)
{
    balance.Set(balance.Value() + amount);
}

// An amount equal to the balance is covered: 100 taken from 100 leaves 0 and returns true.
bool Take(Observable<Decimal>& balance, Decimal amount)
{
    if (balance.Value() < amount)
        return false;
    Add(balance, -amount);
    return true;
}

void Load(Observable<Decimal>& balance, const GameDataDictionaries& data, const char* key)
{
    // The present balance is the fallback, so a save without the key leaves it as it is.
    balance.Set(data.intContainer.GetValue(key, balance.Value().ToInt()));
}

}

GoldModule::GoldModule(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService)
{
    Init();
}

Task<> GoldModule::Init()
{
    co_await _saveLoadService.WhenInited();
    const GameDataDictionaries& data = _saveLoadService.GetData(SaveKey::GoldData);
    Load(_softCurrency, data, SoftKey);
    Load(_hardCurrency, data, HardKey);
    // Set after both loads, because CounterModule ignores balance changes while this is false. Set
    // sooner, a saved 1500 replacing the starting 1000 would count as 500 earned.
    IsInited = true;
}

void GoldModule::AddSoft(int amount)
{
    Add(_softCurrency, amount);
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().addCoin);
    Save(SoftKey, _softCurrency.Value());
}

void GoldModule::AddHard(int amount)
{
    Add(_hardCurrency, amount);
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().addCoin);
    Save(HardKey, _hardCurrency.Value());
}

bool GoldModule::SpendSoft(Decimal amount)
{
    if (!Take(_softCurrency, amount))
        return false;
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().spendCoin);
    Save(SoftKey, _softCurrency.Value());
    return true;
}

bool GoldModule::SpendHard(Decimal amount)
{
    if (!Take(_hardCurrency, amount))
        return false;
    AudioController::CreateSoundBuilder().WithVolume(0.5f).Play(AudioDataConfig::Instance().spendHardCoin);
    Save(HardKey, _hardCurrency.Value());
    return true;
}

void GoldModule::Save(const std::string& key, Decimal balance)
{
    _saveLoadService.GetData(SaveKey::GoldData).intContainer.SetValue(key, balance.ToInt());
    _saveLoadService.SaveData(SaveKey::GoldData);
}

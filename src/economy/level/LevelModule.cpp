#include "economy/level/LevelModule.h"

#include "app/config/GameConfig.h"
#include "app/save/SaveLoadService.h"

namespace
{

constexpr const char* LevelKey = "_brolickLevel";
constexpr const char* ExpKey = "_currentExp";

/// Far beyond what play can reach. A damaged save must not overflow the level or level up for minutes.
constexpr int HighestSavedLevel = 1'000'000;
constexpr int MostSavedExp = 100'000;

int LoadWithin(const GameDataDictionaries& data, const char* key, int lowest, int highest)
{
    const int saved = data.intContainer.GetValue(key, lowest);
    if (saved < lowest || saved > highest)
        Log::Warning("The saved {0} is out of range: {1}", key, saved);
    return std::clamp(saved, lowest, highest);
}

}

LevelModule::LevelModule(SaveLoadService& saveLoadService, GameConfig& gameConfig)
    : _saveLoadService(saveLoadService), _gameConfig(gameConfig)
{
    Init();
}

Task<> LevelModule::Init()
{
    co_await _saveLoadService.WhenInited();
    const GameDataDictionaries& data = _saveLoadService.GetData(SaveKey::BrolickData);
    _brolickLevel.Set(LoadWithin(data, LevelKey, 1, HighestSavedLevel));
    _currentExp = LoadWithin(data, ExpKey, 0, MostSavedExp);
    CalculateExp();
}

void LevelModule::AddBrolickExp(int expValue)
{
    _currentExp += expValue;
    OnExpAdded(expValue);
    CalculateExp();
}

int LevelModule::GetCurrentMaxExp() const
{
    return _currentExp + RequiredExp().value_or(0);
}

std::optional<int> LevelModule::RequiredExp() const
{
    const std::vector<int>& table = _gameConfig.DataSO().LevelExps;
    if (table.empty())
        return std::nullopt;
    return table[std::min<std::size_t>(GetBrolickLevel(), table.size() - 1)];
}

void LevelModule::CalculateExp()
{
    while (const std::optional<int> required = RequiredExp())
    {
        if (_currentExp < *required)
        {
            _brolickExp.Set(static_cast<float>(_currentExp) / static_cast<float>(*required));
            break;
        }
        _currentExp -= *required;
        UpgradeBrolick();
    }
    _saveLoadService.GetData(SaveKey::BrolickData).intContainer.SetValue(ExpKey, _currentExp);
    _saveLoadService.SaveData(SaveKey::BrolickData);
}

void LevelModule::UpgradeBrolick()
{
    _brolickLevel.Set(GetBrolickLevel() + 1);
    OnLevelUp(GetBrolickLevel());
    _saveLoadService.GetData(SaveKey::BrolickData).intContainer.SetValue(LevelKey, GetBrolickLevel());
}

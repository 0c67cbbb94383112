/*
 * Turns experience into levels and saves both. The constructor starts a load that waits for the
 * save service. Loaded and added experience alike pass through CalculateExp, which takes off the
 * cost of each level gained, updates the progress share and saves. UpgradeBrolick raises the level
 * by one and leaves the saving to CalculateExp, so several levels at once need one save.
 */
#include "economy/level/LevelModule.h"

#include "app/config/GameConfig.h"
#include "app/save/SaveLoadService.h"

namespace
{

constexpr const char* LevelKey = "_brolickLevel";
constexpr const char* ExpKey = "_currentExp";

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
    // The level is set first, since CalculateExp looks up the cost by it.
    _brolickLevel.Set(data.intContainer.GetValue(LevelKey, GetBrolickLevel()));
    _currentExp = data.intContainer.GetValue(ExpKey, 0);
    CalculateExp();
}

void LevelModule::AddBrolickExp(int expValue)
{
    _currentExp += expValue;
    // Announced before CalculateExp, so listeners hear of the experience before any level it
    // brings.
    OnExpAdded(expValue);
    CalculateExp();
}

int LevelModule::GetCurrentMaxExp() const
{
    return _currentExp + _gameConfig.DataSO().LevelExps.at(size_t(GetBrolickLevel()));
}

std::optional<int> LevelModule::RequiredExp() const
{
    const std::vector<int>& table = _gameConfig.DataSO().LevelExps;
    if (table.empty())
        return std::nullopt;
    // Levels past the end of the table keep costing its last entry.
    return table[std::min<std::size_t>(std::max(GetBrolickLevel(), 0), table.size() - 1)];
}

void LevelModule::CalculateExp()
{
    // With costs of 100 at level 1 and 150 at level 2, 270 experience at level 1 pays 100, then
    // 150, and ends at level 3 with 20 left. Experience equal to the cost also levels up and
    // leaves 0. An empty table ends the loop at once, and the experience is kept and saved.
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

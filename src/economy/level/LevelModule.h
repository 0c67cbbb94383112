#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

class GameConfig;

/// The store's level, and the experience gathered toward the next one.
class LevelModule : public Object
{
public:
    LevelModule(SaveLoadService& saveLoadService, GameConfig& gameConfig);

    void AddBrolickExp(int expValue);

    int GetBrolickLevel() const { return _brolickLevel.Value(); }
    const Observable<int>& GetReactBrolickLevel() const { return _brolickLevel; }
    /// How much of the present level is done, from 0 to below 1.
    const Observable<float>& GetReactCurrentPercentExp() const { return _brolickExp; }
    /// The experience gathered since the last level-up.
    int GetCurrentExp() const { return _currentExp; }
    /// That experience plus what the present level asks for.
    int GetCurrentMaxExp() const;

    /// Once per level gained, with the new level.
    Event<int> OnLevelUp;
    Event<int> OnExpAdded;

private:
    Task<> Init();
    void CalculateExp();
    void UpgradeBrolick();
    /// What it takes to leave the present level; nothing when the level table is empty.
    std::optional<int> RequiredExp() const;

    Observable<int> _brolickLevel{1};
    Observable<float> _brolickExp{0};
    SaveLoadService& _saveLoadService;
    GameConfig& _gameConfig;
    int _currentExp = 0;
};

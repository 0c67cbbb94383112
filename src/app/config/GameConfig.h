#pragma once

#include "app/config/GameConfigSO.h"

/// The way to the tuning asset. Readers ask each time, and all see the same live object.
class GameConfig
{
public:
    explicit GameConfig(RemoteConfigSystem& remoteConfigSystem) : _remoteConfigSystem(remoteConfigSystem) {}

    GameConfigSO& DataSO();

private:
    GameConfigSO* _dataSo = nullptr;
    RemoteConfigSystem& _remoteConfigSystem;
};

/*
 * Looks up the tuning asset once, hands it the remote configuration and remembers its address.
 */
#include "app/config/GameConfig.h"

#include "engine/core/DataAsset.h"

GameConfigSO& GameConfig::DataSO()
{
    if (!_dataSo)
    {
        _dataSo = &engine::DataAsset::Get<GameConfigSO>("Configurations/GameConfigSO", "_dataSo");
        _dataSo->LoadRemoteConfigData(_remoteConfigSystem);
    }
    return *_dataSo;
}

/*
 * Fetches the player's tuning by its asset path and hands it out by reference.
 */
#include "floor/player/PlayerControllerConfigurationSO.h"

#include "engine/core/DataAsset.h"

PlayerControllerConfigurationSO& PlayerControllerConfigurationSO::Instance()
{
    return engine::DataAsset::Get<PlayerControllerConfigurationSO>("Configurations/PlayerControllerConfigurationSO");
}

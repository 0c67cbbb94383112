/*
 * Fetches the shared audio settings from the data asset stored under a fixed path.
 */
#include "app/audio/AudioDataConfig.h"

#include "engine/core/DataAsset.h"

AudioDataConfig& AudioDataConfig::Instance()
{
    return engine::DataAsset::Get<AudioDataConfig>("Configurations/AudioDataConfig");
}

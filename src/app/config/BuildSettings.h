#pragma once

#include "engine/core/Json.h"

/// config/game.json: what differs from one build of the game to another.
struct BuildSettings
{
    /// 32 and 16 characters. Save files can be read only with the pair that wrote them.
    std::string saveKey, saveIv;
    std::string interstitialAdUnit, rewardedAdUnit;
    std::string attributionAppToken;
    std::string appleServiceId;

    JSON_FIELDS(saveKey, saveIv, interstitialAdUnit, rewardedAdUnit, attributionAppToken, appleServiceId)

    /// Read on first use; a missing file is a DataError.
    static const BuildSettings& Instance();
    /// Stands in for config/game.json until the run ends, as the settings of another build would.
    static void Replace(BuildSettings settings);
};

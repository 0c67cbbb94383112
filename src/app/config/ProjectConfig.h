/*
 * Loads the store links from a data asset through Instance.
 */
#pragma once

#include "engine/core/DataAsset.h"

/// The links behind the rate-the-game button.
struct ProjectConfig
{
    // One link for each mobile store and a web page as the fallback.
    struct RateGameLinksRedirect
    {
        std::string AndroidStoreURL;
        std::string IOSStoreURL;
        std::string FallbackWebURL;

        // A new link has to be listed here too.
        JSON_FIELDS(AndroidStoreURL, IOSStoreURL, FallbackWebURL)
    };

    RateGameLinksRedirect rateGameLinksRedirect;

    JSON_FIELDS(rateGameLinksRedirect)

    static ProjectConfig& Instance() { return engine::DataAsset::Get<ProjectConfig>("Configurations/ProjectConfig"); }
};

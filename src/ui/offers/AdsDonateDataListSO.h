#pragma once

#include "engine/core/Json.h"

struct AdsDonateDataCreator
{
    /// An offer as the asset holds it.
    struct AdsDonateDataSerializable
    {
        std::string id;
        std::string name;
        std::string iconKey;
        int hardCurrency = 0;
        int softCurrency = 0;
        int experience = 0;
        JSON_FIELDS(id, name, iconKey, hardCurrency, softCurrency, experience)
    };

    struct AdsDonateDataConfig
    {
        std::vector<AdsDonateDataSerializable> adsDonateItems;
        JSON_FIELDS(adsDonateItems)
    };
};

/// The asset of the offers that an ad pays for.
struct AdsDonateDataListSO
{
    AdsDonateDataCreator::AdsDonateDataConfig data;
    JSON_FIELDS(data)
};

#pragma once

#include "engine/render/Texture.h"
#include <string>
#include <vector>

/// What watching one rewarded ad pays.
struct AdsDonateItem
{
    std::string id;
    std::string name;
    /// Null when it has none.
    engine::TexturePtr icon;
    int softCurrencyReward = 0;
    int hardCurrencyReward = 0;
    int expReward = 0;
};

/// Loads the offers.
class AdsDonateHandler
{
public:
    AdsDonateHandler() { InitializeData(); }

    /// Null for an empty key and for a picture that is not there.
    static engine::TexturePtr LoadSprite(const std::string& iconKey);

    std::vector<AdsDonateItem> AdsDonateItems;

private:
    void InitializeData();
};

/*
 * Turns the offers of a data asset into items that are ready to show, pictures included.
 */
#include "ui/offers/AdsDonateHandler.h"

#include "economy/licenses/LicenseModule.h"
#include "engine/core/DataAsset.h"
#include "ui/offers/AdsDonateDataListSO.h"

using namespace engine;

void AdsDonateHandler::InitializeData()
{
    // The asset lists hard currency before soft, but AdsDonateItem takes soft first, so the order
    // inside the braces matters.
    for (const auto& offer :
         DataAsset::Get<AdsDonateDataListSO>("Configurations/AdsDonateDataList").data.adsDonateItems)
        AdsDonateItems.push_back({offer.id, offer.name, LoadSprite(offer.iconKey), offer.softCurrency,
                                  offer.hardCurrency, offer.experience});
}

TexturePtr AdsDonateHandler::LoadSprite(const std::string& iconKey)
{
    return LicenseModule::LoadSprite(iconKey);
}

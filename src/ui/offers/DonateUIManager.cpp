/*
 * Makes a card under content for each loaded offer. Construct has to run before OnStart.
 */
#include "ui/offers/DonateUIManager.h"

#include "app/services/AdsSystem.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "ui/offers/AdsDonateTemplate.h"

void DonateUIManager::Construct(AdsDonateHandler& adsDonateHandler, AdsSystem& adsSystem, LevelModule& levelModule,
                                GoldModule& goldModule)
{
    // A plain pointer that owns nothing: the handler has to stay alive until OnStart has read it.
    // The cards copy their offers.
    _adsDonateHandler = &adsDonateHandler;
    _adsSystem = adsSystem;
    _levelModule = levelModule;
    _goldModule = goldModule;
}

void DonateUIManager::OnStart()
{
    for (const AdsDonateItem& offer : _adsDonateHandler->AdsDonateItems)
        Instantiate<AdsDonateTemplate>(adsItemTemplate, {.parent = content})
            .SetData(offer, *_adsSystem, *_levelModule, *_goldModule);
}

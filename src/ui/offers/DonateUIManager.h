#pragma once

#include "engine/Engine.h"

class AdsDonateHandler;
class AdsSystem;
class GoldModule;
class LevelModule;

/// Makes a card for each offer when its window is first shown.
class DonateUIManager : public Behaviour
{
public:
    void Construct(AdsDonateHandler& adsDonateHandler, AdsSystem& adsSystem, LevelModule& levelModule,
                   GoldModule& goldModule);

    Template adsItemTemplate;
    Ref<Node> content;

private:
    void OnStart() override;

    AdsDonateHandler* _adsDonateHandler = nullptr;
    Ref<AdsSystem> _adsSystem;
    Ref<LevelModule> _levelModule;
    Ref<GoldModule> _goldModule;
};

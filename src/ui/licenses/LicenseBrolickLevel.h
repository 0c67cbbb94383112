#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Curve.h"

namespace engine
{
class Image;
class Label;
}

class GameConfig;
class LevelModule;

namespace UI::License
{

/// A bar that shows the experience on a curve over the whole level table, with a marker for each level from 1.
class LicenseBrolickLevel : public Behaviour
{
public:
    void Construct(GameConfig& gameConfig, LevelModule& levelModule);
    void SetAnimCurve();
    void UpdateFill();

    Ref<Image> fillImage;
    Curve expCurve;
    Ref<Label> expValueText;
    std::vector<Ref<UIProgressLevelValue>> uiProgressLevelValues;

private:
    void OnStart() override;

    GameConfig* _gameConfig = nullptr;
    Ref<LevelModule> _levelModule;
    int _maxExpValue = 0;
};

}

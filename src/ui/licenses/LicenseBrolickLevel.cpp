/*
 * Draws the experience against the whole level table. OnStart builds a curve from the table and
 * then follows the level module, and each update looks up the bar's fill on that curve.
 */
#include "ui/licenses/LicenseBrolickLevel.h"

#include "app/config/GameConfig.h"
#include "economy/level/LevelModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "ui/licenses/UIProgressLevelValue.h"

namespace UI::License
{

void LicenseBrolickLevel::Construct(GameConfig& gameConfig, LevelModule& levelModule)
{
    _gameConfig = &gameConfig;
    _levelModule = levelModule;
}

void LicenseBrolickLevel::OnStart()
{
    // Comes before the subscription, because UpdateFill evaluates the curve.
    SetAnimCurve();
    const std::vector<int>& table = _gameConfig->DataSO().LevelExps;
    _maxExpValue = table.empty() ? 0 : table.back();
    // The percentage serves only as a signal; UpdateFill reads the experience itself.
    _levelModule->GetReactCurrentPercentExp().Subscribe(this, &LicenseBrolickLevel::UpdateFill);
    for (int level = 1; const auto& marker : uiProgressLevelValues)
        marker->Init(level++);
}

// Gives each level an equal tenth of the bar, however much experience it takes. A table of 0, 100,
// 300 gives the keys (0, 0), (100, 0.1) and (300, 0.2); entry 0 is not read, as the origin stands
// for it.
void LicenseBrolickLevel::SetAnimCurve()
{
    const std::vector<int>& table = _gameConfig->DataSO().LevelExps;
    expCurve = {};
    expCurve.AddKey({0, 0});
    for (int i = 1; i < std::ssize(table); ++i)
        expCurve.AddKey({float(table[i]), float(i) * 0.1f});
    expCurve.SmoothSlopes();
}

void LicenseBrolickLevel::UpdateFill()
{
    const int exp = _levelModule->GetCurrentMaxExp();
    fillImage->SetFillAmount(expCurve.Evaluate(float(exp)));
    expValueText->SetText(fmt::format("{0}/{1}", exp, _maxExpValue));
}

}

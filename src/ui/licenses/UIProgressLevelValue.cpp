#include "ui/licenses/UIProgressLevelValue.h"

#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "economy/level/LevelModule.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Label.h"

namespace UI::License
{

void UIProgressLevelValue::Construct(LevelModule& levelModule)
{
    _levelModule = levelModule;
}

void UIProgressLevelValue::Init(int myLevel)
{
    _myLevel = myLevel;
    _levelModule->GetReactBrolickLevel().Subscribe(this, &UIProgressLevelValue::UpdateUI);
    ShowLevel();
    LocalizationSystem::OnLanguageChanged().Subscribe(this, &UIProgressLevelValue::ShowLevel);
}

void UIProgressLevelValue::ShowLevel()
{
    levelText->SetText(Localization::GetLangDataWithFormat("Shop/LevelMarker", _myLevel));
}

void UIProgressLevelValue::UpdateUI(int level)
{
    const bool isReached = level >= _myLevel;
    selectedToggle->interactable = isReached;
    levelText->color = isReached ? Colors::White : Color{0.5f, 0.5f, 0.5f, 1};
    filledArrowLevel->SetActive(isReached);
}

}

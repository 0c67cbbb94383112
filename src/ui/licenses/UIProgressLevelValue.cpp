/*
 * Lights or dims one level marker by comparing its own level with the store's. Construct has to
 * run before Init, which subscribes through the stored module.
 */
#include "ui/licenses/UIProgressLevelValue.h"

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
    levelText->SetText("lvl " + std::to_string(myLevel));
}

void UIProgressLevelValue::UpdateUI(int level)
{
    // The test is inclusive: a marker for level 5 is dim at 4 and lit from 5 on.
    const bool isReached = level >= _myLevel;
    selectedToggle->interactable = isReached;
    levelText->color = isReached ? Colors::White : Color{0.5f, 0.5f, 0.5f, 1};
    filledArrowLevel->SetActive(isReached);
}

}

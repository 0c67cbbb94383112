#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace engine
{
class Label;
class Toggle;
}

class LevelModule;

namespace UI::License
{

/// A marker on a level track. It lights up once the store has reached its level.
class UIProgressLevelValue : public Behaviour
{
public:
    void Construct(LevelModule& levelModule);
    void Init(int myLevel);
    void UpdateUI(int level);

    Ref<Label> levelText;
    Ref<Node> filledArrowLevel;
    Ref<Toggle> selectedToggle;

private:
    int _myLevel = 0;
    Ref<LevelModule> _levelModule;
};

}

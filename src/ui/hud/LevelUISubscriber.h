#pragma once

#include "app/Namespaces.h"
#include "engine/tween/Tween.h"
#include "ui/hud/UISubscriber.h"

namespace engine
{
class CanvasGroup;
class Label;
class Slider;
}

class LevelModule;

namespace UI::UISubscribers
{

/// Shows the level, how far it has come, and a pop-up for each gain of experience.
class LevelUISubscriber : public UISubscriber
{
public:
    static constexpr const char* KeyLocalizationLevel = "HUD/Level";

    void Construct(LevelModule& levelModule);
    void Initialize() override;
    void HandleExpAdded(int amount);

    Ref<Label> valueText;
    Ref<Slider> expLevelFill;
    /// The pop-up and its text; both optional.
    Ref<CanvasGroup> expGained;
    Ref<Label> expGainText;
    float scaleAmount = 1.2f;
    float scaleDuration = 0.3f;
    float fadeDuration = 0.5f;

protected:
    Ref<LevelModule> _levelModule;

private:
    void ShowLevel();

    Tween _animationSequence;
};

/// The same with a track of markers, one for each level from 0.
class ProgressLevelUISubscriber : public LevelUISubscriber
{
public:
    void Initialize() override;

    std::vector<Ref<UIProgressLevelValue>> uiProgressLevelValues;
};

}

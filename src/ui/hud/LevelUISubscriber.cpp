/*
 * Keeps the level text and the experience bar up to date and plays a pop-up for each gain. The bar
 * is wired straight to the slider, while the text is rebuilt by ShowLevel whenever the level or
 * the language changes. The second class adds markers that it numbers once.
 */
#include "ui/hud/LevelUISubscriber.h"

#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "economy/level/LevelModule.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "ui/licenses/UIProgressLevelValue.h"

namespace UI::UISubscribers
{

void LevelUISubscriber::Construct(LevelModule& levelModule)
{
    _levelModule = levelModule;
}

void LevelUISubscriber::Initialize()
{
    _levelModule->OnExpAdded.Subscribe(this, &LevelUISubscriber::HandleExpAdded);
    _levelModule->GetReactBrolickLevel().Subscribe(this, &LevelUISubscriber::ShowLevel);
    _levelModule->GetReactCurrentPercentExp().Subscribe(expLevelFill, &Slider::SetValue);
    LocalizationSystem::OnLanguageChanged().Subscribe(this, &LevelUISubscriber::ShowLevel);
}

// Takes no value, so that level and language changes can share it; the level is read from the
// module.
void LevelUISubscriber::ShowLevel()
{
    valueText->SetText(Localization::GetLangDataWithFormat(KeyLocalizationLevel, _levelModule->GetBrolickLevel()));
}

void LevelUISubscriber::HandleExpAdded(int amount)
{
    if (amount == 0)
        return;
    if (expGainText)
        expGainText->SetText(fmt::format("+{0}", amount));
    if (!expGained)
        return;
    // A second gain may come while the first pop-up still plays; the old tween must stop, or both
    // would drive the same node.
    _animationSequence.Kill();
    // The stopped tween may have left any alpha and scale, so both start afresh.
    expGained->alpha = 1;
    expGained->node->SetLocalScale(1);
    // With the default values it grows to 1.2 in 0.3 seconds while it fades out over 0.5.
    _animationSequence = Sequence(this)
                             .Append(Tweens::Scale(expGained->node, scaleAmount, scaleDuration).With(Ease::OutBack))
                             .Join(Tweens::Fade(expGained, 0, fadeDuration).With(Ease::OutQuad))
                             .Call([this] { expGained->node->SetLocalScale(1); });
}

void ProgressLevelUISubscriber::Initialize()
{
    // This override replaces the base version, which makes the subscriptions, so it has to be
    // called explicitly.
    LevelUISubscriber::Initialize();
    for (int level = 0; const auto& marker : uiProgressLevelValues)
        marker->Init(level++); // From here on each follows the level by itself.
}

}

/*
 * Declares a row that draws one shared Quest and reports its claim.
 */
#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
class Label;
class Slider;
}

class DailyQuestModule;
class Quest;

/// A quest's row.
class QuestElement : public Behaviour
{
public:
    void Construct(DailyQuestModule& dailyQuestModule);
    void Initialize(std::shared_ptr<Quest> quest);
    void UpdateVisuals();
    // Swaps in another quest object and redraws; when the same object has changed, UpdateVisuals
    // is enough.
    void UpdateProgress(std::shared_ptr<Quest> quest);
    void OnClaimButtonClicked();

    Ref<Label> titleText;
    Ref<Label> progressText;
    Ref<Label> rewardText;
    Ref<Slider> progressFillImage;
    Ref<Node> completionIcon;
    Ref<Node> CompletedMask;
    Ref<Button> claimButton;
    // Raised after the module has been told of the claim; QuestUI then shrinks the row.
    Event<Ref<QuestElement>> OnClaimed;
    std::shared_ptr<Quest> currentQuest;

private:
    Ref<DailyQuestModule> _dailyQuestModule;
};

/*
 * Shows one quest as a row and lets its reward be claimed. Construct comes first; Initialize then
 * fills the row and grows it in. Later redraws read currentQuest, which is shared with the quest
 * module and not copied, so changes made there show up on the next UpdateVisuals. A claim goes to
 * the module first, and OnClaimed tells the list last.
 */
#include "ui/quests/QuestElement.h"

#include "app/localization/LocalizationSystem.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "ui/milestones/UiParticlesController.h"

void QuestElement::Construct(DailyQuestModule& dailyQuestModule)
{
    _dailyQuestModule = dailyQuestModule;
    // The title is a formatted text, which no key of the label's own would bring into the new language.
    LocalizationSystem::OnLanguageChanged().Subscribe(this, [this] {
        // The language can change after Construct but before Initialize, when the row has no quest
        // yet.
        if (currentQuest)
            titleText->SetText(currentQuest->GetLocalizedTitle());
    });
}

void QuestElement::Initialize(std::shared_ptr<Quest> quest)
{
    UpdateProgress(std::move(quest));
    // Without this, a second Initialize would make each click claim twice.
    claimButton->OnClick.Unsubscribe(this);
    claimButton->OnClick.Subscribe(this, &QuestElement::OnClaimButtonClicked);
    node->SetLocalScale(0);
    Tweens::Scale(node, 1, 0.3f).With(Ease::OutBack);
}

void QuestElement::UpdateProgress(std::shared_ptr<Quest> quest)
{
    currentQuest = std::move(quest);
    UpdateVisuals();
}

void QuestElement::UpdateVisuals()
{
    const Quest& quest = *currentQuest;
    titleText->SetText(quest.GetLocalizedTitle());
    progressText->SetText(fmt::format("{0}/{1}", quest.CurrentProgress, quest.RequiredProgress));
    rewardText->SetText(fmt::format("{0}", quest.MoneyReward));
    // The casts matter: 3 of 4 gives 0.75, where whole-number division would give 0.
    Tweens::SlideTo(progressFillImage, float(quest.CurrentProgress) / float(quest.RequiredProgress), 0.5f);
    claimButton->interactable = quest.IsCompleted && !quest.IsClaimed;
    completionIcon->SetActive(quest.IsClaimed);
    CompletedMask->SetActive(quest.IsClaimed && quest.IsCompleted);
}

void QuestElement::OnClaimButtonClicked()
{
    if (!currentQuest)
        return;
    // Switched off before the claim, so that another click is not taken while the row shrinks
    // away.
    claimButton->interactable = false;
    _dailyQuestModule->ClaimQuestReward(currentQuest);
    UiParticlesController::Instance().PlayMoneyUiParticles(claimButton->widget, 15);
    OnClaimed(this);
}

/*
 * Queues quest toasts and plays them one by one. ShowNotification adds an entry and starts
 * RunQueue unless it is already running; RunQueue passes the front entry to ShowSingleNotification
 * and waits until _showSequence has stopped. That sequence fades in and fills the bar, sweeps the
 * streak across, celebrates a finished quest, then holds and fades out.
 */
#include "ui/quests/QuestProgressNotification.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ParticleImage.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/text/Label.h"

static constexpr float DisplaySeconds = 5;
static constexpr float SecondsBetweenToasts = 0.5f;

void QuestProgressNotification::OnCreate()
{
    canvasGroup->alpha = 0;
}

void QuestProgressNotification::ShowNotification(std::string title, int current, int required)
{
    _notificationQueue.push_back({std::move(title), current, required});
    // A running task finds the new entry by itself, even during the pause after the last toast,
    // because it tests the queue again after that pause.
    if (_queueCoroutine.IsDone())
        _queueCoroutine = RunQueue();
}

Task<> QuestProgressNotification::RunQueue()
{
    while (!_notificationQueue.empty())
    {
        ShowSingleNotification(_notificationQueue.front());
        co_await WaitWhile([this] { return _showSequence.IsPlaying(); });
        // Dropped only now, because ShowSingleNotification was given a reference to this entry.
        // Adding to the back of a deque leaves such references valid.
        _notificationQueue.pop_front();
        co_await Seconds(SecondsBetweenToasts);
    }
}

void QuestProgressNotification::ShowSingleNotification(const NotificationData& data)
{
    const int required = data.RequiredProgress;
    // A requirement of 0 would divide by zero, so it counts as full.
    const float ratio = required > 0 ? float(data.CurrentProgress) / float(required) : 1;
    const float streakWidth = blinkEffect->Size().x;

    _showSequence.Kill();
    canvasGroup->alpha = 0;
    // The toast before leaves the bar filled and the streak at the far left, so both go back to
    // their start.
    progressFillImage->SetFillAmount(0);
    blinkEffect->SetAnchoredPosition({streakWidth, 0});
    questTitleText->SetText(data.Title);
    ShowCount(data.CurrentProgress, required);

    // The time is 2 * ratio seconds, held between 0.5 and 2: 3 of 10 fills in 0.6 seconds, and 1
    // of 10 in 0.5 instead of 0.2.
    const Tween fill = Tweens::Between(this, 0.0f, ratio, std::clamp(2 * ratio, 0.5f, 2.0f), [=, this](float value) {
        progressFillImage->SetFillAmount(value);
        // Rounded, not cut, so that a product just under 3 still shows 3.
        ShowCount(int(std::nearbyint(float(required) * value)), required);
    });
    _showSequence = Sequence(this)
                        .Append(Tweens::Fade(canvasGroup, 1, 0.3f))
                        .Join(fill.With(Ease::OutQuad))
                        .Pause(blinkDelay)
                        .Append(Tweens::MoveAnchored(blinkEffect, {-streakWidth - v, 0}, blinkSpeed).With(Ease::Linear))
                        .Call([this, isComplete = data.CurrentProgress == required] {
                            if (isComplete)
                                Celebrate();
                        })
                        .Pause(DisplaySeconds)
                        .Append(Tweens::Fade(canvasGroup, 0, 0.5f));
}

void QuestProgressNotification::ShowCount(int current, int required)
{
    progressText->SetText(fmt::format("{0}/{1}", current, required));
}

void QuestProgressNotification::Celebrate()
{
    completeParticlesUi->Play();
    notificationHighlight->HightlightToggle(true);
}

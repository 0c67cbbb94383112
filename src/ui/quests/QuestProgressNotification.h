#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace engine
{
class CanvasGroup;
class Image;
class Label;
class ParticleImage;
class Widget;
}

/// The glow around a toast whose quest is done.
class NotificationHighlight : public Behaviour
{
public:
    void HightlightToggle(bool isOn) { _uiEffect->SetEnabled(isOn); }

    Ref<Behaviour> _uiEffect;
};

/// A toast that shows how far a quest has come. Several are shown one after the other.
class QuestProgressNotification : public Behaviour
{
public:
    struct NotificationData
    {
        std::string Title;
        int CurrentProgress = 0;
        int RequiredProgress = 0;
    };

    void ShowNotification(std::string title, int current, int required);
    /// Cuts off whatever is being shown.
    void ShowSingleNotification(const NotificationData& data);

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> questTitleText;
    Ref<Label> progressText;
    Ref<Image> progressFillImage;
    Ref<ParticleImage> completeParticlesUi;
    Ref<NotificationHighlight> notificationHighlight;
    /// A streak of light, as wide as the toast.
    Ref<Widget> blinkEffect;
    /// Seconds: of the sweep, and of the pause before it.
    float blinkSpeed = 1;
    float blinkDelay = 0.5f;
    /// How far the streak travels past the left edge.
    float v = 0;

private:
    void OnCreate() override;
    Task<> RunQueue();
    void ShowCount(int current, int required);
    void Celebrate();

    /// From the fade in to the fade out, so a toast is over exactly when this is.
    Tween _showSequence;
    Task<> _queueCoroutine;
    std::deque<NotificationData> _notificationQueue;
};

/*
 * Declares the settings panel, whose enabling refreshes the widgets and whose start connects them
 * to the settings module.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace engine
{
class Slider;
}

class UICustomOnOffToggle;
class UICustomSlider;

/// Shows the settings, and passes every change on.
class SettingPanel : public Behaviour
{
public:
    void Construct(SettingsModule& settingsModule);
    void UpdateUI();
    void SubscribeOnChanges();

    Ref<Slider> cameraSensitivitySlider;
    Ref<UICustomOnOffToggle> vibrationToggle;
    /// The quality level.
    Ref<UICustomSlider> customSettingsSlider;
    Ref<UICustomSlider> fpsSettingSlider;
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<UICustomOnOffToggle> musicToggle;
    Ref<UICustomOnOffToggle> soundToggle;

private:
    // Reading the values again on each enabling lets the panel pick up changes made while it was
    // hidden.
    void OnEnable() override { UpdateUI(); }
    void OnStart() override { SubscribeOnChanges(); }

    // Set by Construct, which has to run before the panel is first enabled, because UpdateUI reads
    // through it.
    Ref<SettingsModule> _settingsModule;
};

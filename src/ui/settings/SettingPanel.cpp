/*
 * Fills the settings widgets from the stored values and passes the player's changes to the
 * settings module. Construct must come first, since the other two methods both use the module that
 * it stores. UpdateUI runs whenever the panel is enabled, while SubscribeOnChanges belongs to the
 * start.
 */
#include "ui/settings/SettingPanel.h"

#include "app/settings/SettingsModule.h"
#include "app/settings/VibrationService.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/controls/Slider.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "ui/settings/UICustomOnOffToggle.h"
#include "ui/settings/UICustomSlider.h"

void SettingPanel::Construct(SettingsModule& settingsModule)
{
    _settingsModule = settingsModule;
}

void SettingPanel::UpdateUI()
{
    const auto& ints = _settingsModule->IntContainer();
    const auto& floats = _settingsModule->FloatContainer();
    // With nothing saved, the middle position, 1, is chosen. The false keeps a mere refresh from
    // vibrating, here and on the next slider.
    fpsSettingSlider->SetValue(ints.GetValue(SettingsModule::FpsKey, 1), false);
    customSettingsSlider->SetValue(ints.GetValue(SettingsModule::QualityKey, Graphics::Quality()), false);
    cameraSensitivitySlider->SetValue(PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity);
    vibrationToggle->isOn.Set(VibrationService::IsVibrationEnabled());
    // The flags are kept as ints: 1 is on, a missing key counts as on, and anything else is off.
    musicToggle->isOn.Set(ints.GetValue(SettingsModule::MusicEnabledKey, 1) == 1);
    soundToggle->isOn.Set(ints.GetValue(SettingsModule::SoundEnabledKey, 1) == 1);
    musicSlider->SetValue(floats.GetValue(SettingsModule::MusicVolumeKey, SettingsModule::DefaultVolume));
    soundSlider->SetValue(floats.GetValue(SettingsModule::SoundVolumeKey, SettingsModule::DefaultVolume));
}

void SettingPanel::SubscribeOnChanges()
{
    cameraSensitivitySlider->OnChanged.Subscribe(_settingsModule, &SettingsModule::SetCameraSensitivity);
    vibrationToggle->OnValueChanged.Subscribe(_settingsModule, &SettingsModule::SetVibrationEnabled);
    // A click on either three-way slider sends 0, 1 or 2, counted from the left.
    customSettingsSlider->ReactCurrentValue().Subscribe(_settingsModule, &SettingsModule::SetQualityLevel);
    fpsSettingSlider->ReactCurrentValue().Subscribe(_settingsModule, &SettingsModule::SetTargetFrameRateByCount);
    // The argument is the toggle's new state, so true arrives here when the music is switched on.
    // The same goes for MuteSound.
    musicToggle->OnValueChanged.Subscribe(_settingsModule, &SettingsModule::MuteMusic);
    soundToggle->OnValueChanged.Subscribe(_settingsModule, &SettingsModule::MuteSound);
    musicSlider->OnChanged.Subscribe(_settingsModule, &SettingsModule::SetMusicVolume);
    soundSlider->OnChanged.Subscribe(_settingsModule, &SettingsModule::SetSoundVolume);
}

#include "ui/settings/SettingPanel.h"

#include "app/settings/SettingsModule.h"
#include "app/settings/VibrationService.h"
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
    using enum SettingsModule::Channel;
    fpsSettingSlider->SetValue(_settingsModule->FrameRateCount(), false);
    customSettingsSlider->SetValue(_settingsModule->QualityLevel(), false);
    cameraSensitivitySlider->SetValue(PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity);
    vibrationToggle->isOn.Set(VibrationService::IsVibrationEnabled());
    musicToggle->isOn.Set(_settingsModule->IsOn(Music));
    soundToggle->isOn.Set(_settingsModule->IsOn(Sound));
    musicSlider->SetValue(_settingsModule->Volume(Music));
    soundSlider->SetValue(_settingsModule->Volume(Sound));
}

void SettingPanel::SubscribeOnChanges()
{
    using enum SettingsModule::Channel;
    cameraSensitivitySlider->OnChanged.Subscribe(_settingsModule, &SettingsModule::SetCameraSensitivity);
    vibrationToggle->OnValueChanged.Subscribe(_settingsModule, &SettingsModule::SetVibrationEnabled);
    customSettingsSlider->ReactCurrentValue().Subscribe(_settingsModule, &SettingsModule::SetQualityLevel);
    fpsSettingSlider->ReactCurrentValue().Subscribe(_settingsModule, &SettingsModule::SetTargetFrameRateByCount);
    for (const auto& [channel, toggle, slider] :
         {std::tuple{Music, musicToggle, musicSlider}, std::tuple{Sound, soundToggle, soundSlider}})
    {
        const Ref module = _settingsModule;
        toggle->OnValueChanged.Subscribe(module, [module, channel](bool isOn) { module->SetOn(channel, isOn); });
        slider->OnChanged.Subscribe(module, [module, channel](float value) { module->SetVolume(channel, value); });
    }
}

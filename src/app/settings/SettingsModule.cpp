#include "app/settings/SettingsModule.h"

#include "app/audio/AudioDataConfig.h"
#include "app/save/SaveLoadService.h"
#include "app/settings/VibrationService.h"
#include "engine/render/Graphics.h"
#include "floor/player/PlayerControllerConfigurationSO.h"

namespace Systems::GameDataSystem
{

namespace
{

/// Where a channel is kept, and the fader that it sets.
struct ChannelKeys
{
    const char* enabled;
    const char* volume;
    AudioMixer AudioDataConfig::* mixer;
    const char* fader;
};

constexpr ChannelKeys Channels[] = {{SettingsModule::MusicEnabledKey, SettingsModule::MusicVolumeKey,
                                     &AudioDataConfig::MusicMixer, SettingsModule::MusicAudioMixerName},
                                    {SettingsModule::SoundEnabledKey, SettingsModule::SoundVolumeKey,
                                     &AudioDataConfig::SoundMixer, SettingsModule::EffectAudioMixerName}};

const ChannelKeys& KeysOf(SettingsModule::Channel channel)
{
    return Channels[int(channel)];
}

void ApplyFrameRate(int count)
{
    if (count >= 0 && count < std::ssize(SettingsModule::FrameRates))
        Graphics::SetTargetFrameRate(SettingsModule::FrameRates[count]);
}

}

SettingsModule::SettingsModule(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService)
{
    Init();
}

Task<> SettingsModule::Init()
{
    co_await _saveLoadService.WhenInited();
    LoadAudioSettings();
    LoadQualitySettings();
    LoadOtherSettings();
}

GameDataDictionaries& SettingsModule::Section() const
{
    return _saveLoadService.GetData(SaveKey::Settings);
}

bool SettingsModule::IsOn(Channel channel) const
{
    return IsOn(KeysOf(channel).enabled);
}

float SettingsModule::Volume(Channel channel) const
{
    return FloatContainer().GetValue(KeysOf(channel).volume, DefaultVolume);
}

int SettingsModule::QualityLevel() const
{
    return IntContainer().GetValue(QualityKey, Graphics::Quality());
}

int SettingsModule::FrameRateCount() const
{
    return IntContainer().GetValue(FpsKey, 1);
}

void SettingsModule::LoadAudioSettings() const
{
    for (const Channel channel : {Channel::Music, Channel::Sound})
    {
        const ChannelKeys& keys = KeysOf(channel);
        const float decibels = IsOn(channel) ? Volume(channel) : AudioMixer::SilentDecibels;
        (AudioDataConfig::Instance().*keys.mixer).SetParameter(keys.fader, decibels);
    }
}

void SettingsModule::LoadQualitySettings() const
{
    Graphics::SetQuality(QualityLevel());
    ApplyFrameRate(FrameRateCount());
}

void SettingsModule::LoadOtherSettings() const
{
    LoadSensitivity();
    LoadVibration();
}

void SettingsModule::LoadSensitivity() const
{
    float& sensitivity = PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity;
    sensitivity = FloatContainer().GetValue(SensitivityKey, sensitivity);
}

void SettingsModule::LoadVibration() const
{
    VibrationService::IsVibrationEnabled() = IsOn(VibrationKey);
}

void SettingsModule::SetCameraSensitivity(float value)
{
    SaveFloat(SensitivityKey, value);
    LoadSensitivity();
}

void SettingsModule::SetVibrationEnabled(bool value)
{
    SaveBool(VibrationKey, value);
    LoadVibration();
}

void SettingsModule::SetQualityLevel(int value)
{
    Graphics::SetQuality(value);
    SaveInt(QualityKey, value);
}

void SettingsModule::SetTargetFrameRateByCount(int value)
{
    ApplyFrameRate(value);
    SaveInt(FpsKey, value);
}

void SettingsModule::SetOn(Channel channel, bool isOn)
{
    SaveBool(KeysOf(channel).enabled, isOn);
    LoadAudioSettings();
}

void SettingsModule::SetVolume(Channel channel, float value)
{
    SaveFloat(KeysOf(channel).volume, value);
    LoadAudioSettings();
}

void SettingsModule::SaveFloat(const std::string& key, float value)
{
    FloatContainer().SetValue(key, value);
    _saveLoadService.SaveData(SaveKey::Settings);
}

void SettingsModule::SaveInt(const std::string& key, int value)
{
    IntContainer().SetValue(key, value);
    _saveLoadService.SaveData(SaveKey::Settings);
}

}

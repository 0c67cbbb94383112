/*
 * Moves settings between the save, the audio mixers, the graphics and the other services. The
 * constructor starts Init, which waits for the save and then applies what is stored. From then on
 * a setter applies its value and stores it through SaveFloat or SaveInt, which update the settings
 * section and ask the save service to write it. Nothing is cached here: the section is looked up
 * at each use.
 */
#include "app/settings/SettingsModule.h"

#include "app/audio/AudioDataConfig.h"
#include "app/save/SaveLoadService.h"
#include "app/settings/VibrationService.h"
#include "engine/render/Graphics.h"
#include "floor/player/PlayerControllerConfigurationSO.h"

namespace Systems::GameDataSystem
{

// Ignores an index outside the table, so a bad stored value leaves the frame rate as it was.
static void ApplyFrameRate(int count)
{
    if (count >= 0 && count < std::ssize(SettingsModule::FrameRates))
        Graphics::SetTargetFrameRate(SettingsModule::FrameRates[count]);
}

SettingsModule::SettingsModule(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService)
{
    // Runs on as a coroutine, so the stored settings may not be applied yet when the constructor
    // returns.
    Init();
}

Task<> SettingsModule::Init()
{
    co_await _saveLoadService.WhenInited();
    LoadAudioSettings();
    LoadQualitySettings();
    LoadSensitivity();
    LoadVibration();
}

GameDataDictionaries& SettingsModule::Section() const
{
    return _saveLoadService.GetData(SaveKey::Settings);
}

// Switching off does not touch the stored volume, so switching on again brings it back.
float SettingsModule::Decibels(bool isOn, const char* volumeKey) const
{
    return isOn ? FloatContainer().GetValue(volumeKey, DefaultVolume) : AudioMixer::SilentDecibels;
}

void SettingsModule::LoadAudioSettings() const
{
    ApplyMusic(IsOn(MusicEnabledKey));
    ApplySound(IsOn(SoundEnabledKey));
}

void SettingsModule::ApplyMusic(bool isOn) const
{
    AudioDataConfig::Instance().MusicMixer.SetParameter(MusicAudioMixerName, Decibels(isOn, MusicVolumeKey));
}

void SettingsModule::ApplySound(bool isOn) const
{
    AudioDataConfig::Instance().SoundMixer.SetParameter(EffectAudioMixerName, Decibels(isOn, SoundVolumeKey));
}

void SettingsModule::LoadQualitySettings() const
{
    // Without a stored level the current quality is set again; without a stored rate, index 1
    // gives 60 frames a second.
    Graphics::SetQuality(IntContainer().GetValue(QualityKey, Graphics::Quality()));
    ApplyFrameRate(IntContainer().GetValue(FpsKey, 1));
}

void SettingsModule::LoadOtherSettings() const
{
    LoadSensitivity();
    LoadVibration();
}

void SettingsModule::LoadSensitivity() const
{
    // A reference into the shared configuration. Its present value is also the default, so with
    // nothing stored the sensitivity does not change.
    float& sensitivity = PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity;
    sensitivity = FloatContainer().GetValue(SensitivityKey, sensitivity);
}

void SettingsModule::LoadVibration() const
{
    VibrationService::IsVibrationEnabled() = IsOn(VibrationKey);
}

void SettingsModule::SetCameraSensitivity(float value)
{
    PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity = value;
    SaveFloat(SensitivityKey, value);
}

void SettingsModule::SetVibrationEnabled(bool value)
{
    VibrationService::IsVibrationEnabled() = value;
    SaveBool(VibrationKey, value);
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

void SettingsModule::MuteMusic(bool value)
{
    // The switch is passed as an argument, not read from the save, so applying before saving
    // works.
    ApplyMusic(value);
    SaveBool(MusicEnabledKey, value);
}

void SettingsModule::MuteSound(bool value)
{
    ApplySound(value);
    SaveBool(SoundEnabledKey, value);
}

void SettingsModule::SetMusicVolume(float value)
{
    // Must be saved first, because ApplyMusic reads the volume back from the save. While music is
    // off, the new volume is just stored and is heard once music is switched on.
    SaveFloat(MusicVolumeKey, value);
    if (IsOn(MusicEnabledKey))
        ApplyMusic(true);
}

void SettingsModule::SetSoundVolume(float value)
{
    // Saved before it is applied, for the same reason as the music volume.
    SaveFloat(SoundVolumeKey, value);
    if (IsOn(SoundEnabledKey))
        ApplySound(true);
}

void SettingsModule::SaveFloat(const std::string& key, float value)
{
    // Changes the section in memory; SaveData then has the service save it.
    FloatContainer().SetValue(key, value);
    _saveLoadService.SaveData(SaveKey::Settings);
}

void SettingsModule::SaveInt(const std::string& key, int value)
{
    IntContainer().SetValue(key, value);
    _saveLoadService.SaveData(SaveKey::Settings);
}

}

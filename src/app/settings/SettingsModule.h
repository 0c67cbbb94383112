/*
 * Offers the player's settings as setters, with the keys they are stored under. Numbers and
 * switches go into typed containers of one save section, a switch as the integer 1 or 0. The save
 * service must be ready before the containers are used, which is why loading starts by waiting for
 * it.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/save/GameDataDictionaries.h"
#include "engine/Engine.h"

namespace Systems::GameDataSystem
{

/// Applies the player's settings and keeps them in the save. Every setter saves. Volumes reach the mixers as stored.
class SettingsModule : public Object
{
public:
    // The keys name values in existing saves. Renaming one makes the stored value unreachable, and
    // the default applies again.
    static constexpr const char* SensitivityKey = "Sensitivity";
    static constexpr const char* VibrationKey = "VibrationEnabled";
    static constexpr const char* QualityKey = "QualityLevel";
    static constexpr const char* FpsKey = "TargetFPS";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* MusicEnabledKey = "MusicEnabled";
    static constexpr const char* SoundEnabledKey = "SoundEnabled";
    // Names of mixer parameters, not save keys; they must match the mixers.
    static constexpr const char* MusicAudioMixerName = "MusicAudio";
    static constexpr const char* EffectAudioMixerName = "EffectsAudio";
    static constexpr float DefaultVolume = 0.8f;
    // Saves hold the index, not the rate: a stored 2 means 120. Reordering the table would change
    // what players have chosen.
    static constexpr std::array FrameRates{30, 60, 120};

    explicit SettingsModule(SaveLoadService& saveLoadService);

    void SetCameraSensitivity(float value);
    void SetVibrationEnabled(bool value);
    void SetQualityLevel(int value);
    /// An index into FrameRates.
    void SetTargetFrameRateByCount(int value);
    /// True switches the sound ON.
    void MuteMusic(bool value);
    // True switches the effects on, as with the music.
    void MuteSound(bool value);
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);

    void SaveFloat(const std::string& key, float value);
    void SaveInt(const std::string& key, int value);
    // Stored among the integers, so it must be read back through IntContainer.
    void SaveBool(const std::string& key, bool value) { SaveInt(key, value ? 1 : 0); }

    // Gives direct access to the save section. A change made through it is not saved until
    // SaveData is called, which SaveInt and SaveFloat do.
    auto& IntContainer() const { return Section().intContainer; }
    auto& FloatContainer() const { return Section().floatContainer; }
    auto& StringContainer() const { return Section().stringContainer; }

    void LoadAudioSettings() const;
    void LoadQualitySettings() const;
    void LoadOtherSettings() const;

private:
    Task<> Init();
    GameDataDictionaries& Section() const;
    void LoadSensitivity() const;
    void LoadVibration() const;
    // A missing key counts as 1, so a switch the player never touched is on. A value other than 1
    // means off.
    bool IsOn(const char* key) const { return IntContainer().GetValue(key, 1) == 1; }
    float Decibels(bool isOn, const char* volumeKey) const;
    void ApplyMusic(bool isOn) const;
    void ApplySound(bool isOn) const;

    // Held by reference, so the service must outlive this module.
    SaveLoadService& _saveLoadService;
};

}

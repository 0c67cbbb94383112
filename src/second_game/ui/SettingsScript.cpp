/*
 * Reads quality, mouse sensitivity and sound from the preferences, shows them in their controls
 * and writes every change back. Quality and volume are also applied at once, at the start and on
 * change, whereas the sensitivity is just stored.
 */
#include "second_game/ui/SettingsScript.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"

namespace Quendal
{

void SettingsScript::OnStart()
{
    AddQualityOptions();
    GetMouseSlider();
    GetMusicToggle();
}

void SettingsScript::AddQualityOptions()
{
    for (const std::string_view name : Graphics::QualityNames)
        DropDown_Quality->AddOption(std::string(name));
    // Level 0 is a real choice, so -1 marks "nothing stored" and leaves the current quality alone.
    if (const int stored = Preferences::GetInt(Keys::Quality, -1); stored != -1)
        Graphics::SetQuality(stored);
    DropDown_Quality->SetValue(Graphics::Quality());
    // Subscribed after the value is set, so filling the control does not write the setting back.
    DropDown_Quality->OnChanged.Subscribe(this, &SettingsScript::SelectQualityLevel);
}

void SettingsScript::GetMouseSlider()
{
    Slider_Mouse->SetValue(Preferences::GetFloat(Keys::MouseSensitivity, 1));
    Slider_Mouse->OnChanged.Subscribe(this, &SettingsScript::ChangeMouse);
}

void SettingsScript::GetMusicToggle()
{
    Toggle_SoundFX->SetOn(Preferences::GetInt(Keys::Music, 1) == 1);
    // The handler is not subscribed yet, so the stored choice is applied here.
    AudioListener::SetVolume(Toggle_SoundFX->IsOn() ? 1 : 0);
    Toggle_SoundFX->OnChanged.Subscribe(this, &SettingsScript::ChangeMusic);
}

void SettingsScript::SelectQualityLevel(int level)
{
    Preferences::SetInt(Keys::Quality, level);
    Graphics::SetQuality(level);
}

void SettingsScript::ChangeMouse(float sensitivity)
{
    Preferences::SetFloat(Keys::MouseSensitivity, sensitivity);
}

void SettingsScript::ChangeMusic(bool isOn)
{
    Preferences::SetInt(Keys::Music, isOn);
    AudioListener::SetVolume(isOn ? 1 : 0);
}

}

#pragma once

#include "engine/Engine.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"

namespace Quendal
{

/// Applies the stored settings and keeps them in step with their controls. They reach the disk with the next save.
class SettingsScript final : public Behaviour
{
public:
    void AddQualityOptions();
    void GetMouseSlider();
    void GetMusicToggle();
    void SelectQualityLevel(int level);
    void ChangeMouse(float sensitivity);
    void ChangeMusic(bool isOn);

    Ref<Slider> Slider_Mouse;
    Ref<Dropdown> DropDown_Quality;
    Ref<Toggle> Toggle_SoundFX;

private:
    void OnStart() override;
};

}

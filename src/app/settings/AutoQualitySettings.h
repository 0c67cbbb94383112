#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

/// On the first run, steps the quality down from the top until the device keeps up.
class AutoQualitySettings : public Behaviour
{
public:
    static constexpr const char* AutoSettingsKey = "AutoSettings";

    void Construct(SettingsModule& settingsModule) { _settingsModule = &settingsModule; }

    float checkDuration = 5;
    /// A level stays when more frames than this are drawn in the whole of `checkDuration`.
    int minFPS = 25;

private:
    void OnStart() override { Start(); }
    Routine Start();
    Routine Activate(int currentQuality);

    SettingsModule* _settingsModule = nullptr;
};

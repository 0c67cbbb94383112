#pragma once

#include "floor/zones/TriggerZoneControl.h"

namespace engine
{
class AudioSource;
}

/// Fades between the sound of the street and that of the hall as the player comes and goes.
class AmbientSwitchTrigger : public TriggerZoneControl
{
public:
    void SwitchToInside() { CrossFade(outsideAmbient, insideAmbient); }
    void SwitchToOutside() { CrossFade(insideAmbient, outsideAmbient); }

    Ref<AudioSource> insideAmbient;
    Ref<AudioSource> outsideAmbient;
    float fadeTime = 1;

private:
    void OnEnable() override;
    void CrossFade(Ref<AudioSource> from, Ref<AudioSource> to);
    void Fade(Ref<AudioSource> source, float volume);
};

/*
 * Enabling sets the outside source to the configured volume and silences the inside one; after
 * that the zone events cross-fade the two. A fade starts from the current volume, so turning back
 * halfway makes no jump.
 */
#include "floor/zones/AmbientSwitchTrigger.h"

#include "app/audio/AudioDataConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

void AmbientSwitchTrigger::OnEnable()
{
    onEnterZone.Subscribe(WhileEnabled(), [this] { SwitchToInside(); });
    onExitZone.Subscribe(WhileEnabled(), [this] { SwitchToOutside(); });
    outsideAmbient->volume = AudioDataConfig::Instance().ambientVolume;
    insideAmbient->volume = 0;
}

void AmbientSwitchTrigger::CrossFade(Ref<AudioSource> from, Ref<AudioSource> to)
{
    Fade(from, 0);
    Fade(to, AudioDataConfig::Instance().ambientVolume);
}

void AmbientSwitchTrigger::Fade(Ref<AudioSource> source, float volume)
{
    // Ends the source's earlier fade, or two tweens would write its volume at once.
    Tweens::KillAll(source);
    Tweens::Between(source, source->volume, volume, fadeTime, [source](float now) {
        source->volume = now;
    }).OwnedBy(WhileEnabled());
}

/*
 * Carries one sound from its settings to its end on an audio source. Initialize loads the source,
 * Play starts it together with a routine that watches for the end, and Stop hands the emitter back
 * to the AudioController.
 */
#include "app/audio/SoundEmitter.h"

#include "app/audio/AudioController.h"

namespace AudioSystem
{

void SoundEmitter::Initialize(const SoundData& data)
{
    Data = data;
    // An emitter is used again, so a time limit from its previous sound must not cut off this one.
    _timePlayerSeconds.reset();

    const SoundSettings& settings = data.soundSettings;
    AudioSource& source = *audioSource;
    source.clip = data.audioClip;
    source.mixer = settings.mixerGroup;
    source.loop = settings.loop;
    source.playOnEnable = settings.playOnAwake;
    source.mute = settings.mute;
    source.bypassEffects = settings.bypassEffects;
    source.bypassListenerEffects = settings.bypassListenerEffects;
    source.bypassReverbZones = settings.bypassReverbZones;
    source.priority = settings.priority;
    source.volume = settings.volume;
    source.pitch = settings.pitch;
    source.panStereo = settings.panStereo;
    source.spatialBlend = settings.spatialBlend;
    source.reverbZoneMix = settings.reverbZoneMix;
    source.dopplerLevel = settings.dopplerLevel;
    source.spread = settings.spread;
    source.minDistance = settings.minDistance;
    source.maxDistance = settings.maxDistance;
    source.ignoreListenerVolume = settings.ignoreListenerVolume;
    source.ignoreListenerPause = settings.ignoreListenerPause;
    source.rolloff = settings.rolloffMode;
}

void SoundEmitter::Play()
{
    // A watcher left from an earlier Play would otherwise stop the new sound too early.
    playingRoutine.Stop();
    audioSource->Play();
    playingRoutine = StopWhenOver();
}

void SoundEmitter::Stop()
{
    playingRoutine.Stop();
    audioSource->Stop();
    AudioController::ReturnToPool(*this);
}

Routine SoundEmitter::StopWhenOver()
{
    // With a limit of 2 the sound is stopped after 2 seconds, even in the middle of the clip.
    if (_timePlayerSeconds)
        co_await Seconds(*_timePlayerSeconds);
    else
    {
        // Gives the source a frame to start before it is asked whether it is playing.
        co_await NextFrame();
        co_await WaitWhile([this] { return audioSource->IsPlaying(); });
    }
    Stop();
}

}

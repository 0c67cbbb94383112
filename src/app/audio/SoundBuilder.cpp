/*
 * Collects the options of one sound and, in Play, applies them to an emitter obtained from the
 * AudioController. The With methods return the builder itself, so calls can be chained. No emitter
 * is taken until the controller exists and has accepted the sound.
 */
#include "app/audio/SoundBuilder.h"

#include "app/audio/AudioController.h"
#include "app/audio/SoundEmitter.h"

namespace AudioSystem
{

SoundBuilder& SoundBuilder::WithVolume(float volume)
{
    _volume = volume;
    return *this;
}

SoundBuilder& SoundBuilder::WithPosition(Vec3 position)
{
    _position = position;
    return *this;
}

SoundBuilder& SoundBuilder::WithRandomPitch()
{
    _randomPitch = true;
    return *this;
}

SoundBuilder& SoundBuilder::WithTimePlay(float seconds)
{
    _timePlay = seconds;
    return *this;
}

void SoundBuilder::Play(const AudioClip& audioClip, SoundConfiguration soundConfiguration, bool isFrequentSound) const
{
    if (!AudioController::Instance())
        return;
    const SoundData data{audioClip, AudioController::GetSoundSettings(soundConfiguration), isFrequentSound};
    if (!AudioController::CanPlaySound(data))
        return;

    SoundEmitter& emitter = AudioController::Get();
    // Has to come before the options below: it overwrites volume and pitch and clears the play
    // time.
    emitter.Initialize(data);
    emitter.node->SetPosition(_position);
    emitter.WithVolume(_volume);
    if (_timePlay != 0)
        emitter.WithTimePlay(_timePlay);
    if (_randomPitch)
        emitter.WithRandomPitch();
    if (isFrequentSound)
        AudioController::FrequentSoundEmitters->push_back(emitter);
    emitter.Play();
}

}

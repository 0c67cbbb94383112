#include "app/audio/SoundEmitter.h"

#include "app/audio/AudioController.h"

namespace AudioSystem
{

void SoundEmitter::Initialize(const SoundData& data)
{
    Data = data;
    _timePlayerSeconds.reset();

    audioSource->clip = data.audioClip;
    static_cast<AudioSettings&>(*audioSource) = data.soundSettings;
}

void SoundEmitter::Play()
{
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
    if (_timePlayerSeconds)
        co_await Seconds(*_timePlayerSeconds);
    else
    {
        co_await NextFrame();
        co_await WaitWhile([this] { return audioSource->IsPlaying(); });
    }
    Stop();
}

}

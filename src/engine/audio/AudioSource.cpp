/*
 * Runs the clips of a source as voices that keep their own time, whether or not a channel of the
 * Speaker carries them. Play and PlayOneShot only add a voice; the first one subscribes Advance to
 * the sound phase of the frame, which works out one mix and then starts, adjusts or ends the
 * voices. A channel belongs to a voice only while its ticket matches, so that is checked before
 * the channel is touched.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/detail/Speaker.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"

namespace engine
{

using detail::Speaker;

void AudioSource::Play()
{
    // At most one voice is not a one-shot. It ends here even when Begin then refuses the new clip.
    if (const auto running = std::ranges::find(_voices, false, &Voice::isOneShot); running != _voices.end())
    {
        Silence(*running);
        _voices.erase(running);
    }
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale)
{
    Begin(shot, true, volumeScale);
}

void AudioSource::Stop()
{
    std::ranges::for_each(_voices, Silence);
    _voices.clear();
}

void AudioSource::OnEnable()
{
    if (playOnEnable && !IsPlaying())
        Play();
}

void AudioSource::Begin(const AudioClip& played, bool isOneShot, float volumeScale)
{
    // Not IsRunning: a neighbour's creation hook may play before this source has had its own hooks.
    if (played.Length() <= 0 || !IsEnabled() || !node->IsActiveInHierarchy())
        return;
    // The voice's time is still -1, so the next Advance starts it at 0 without skipping a frame's
    // worth of sound.
    _voices.push_back({played._file, isOneShot, volumeScale});
    if (!std::exchange(_isAdvanced, true))
        Frame::On(Phase::Sound).Subscribe(this, [this] { Advance(); });
}

void AudioSource::Silence(const Voice& voice)
{
    // A channel taken by another sound must not be stopped on this voice's behalf.
    if (Speaker::Get().Holds(voice.channel, voice.ticket))
        Speaker::Get().Stop(voice.channel);
}

void AudioSource::Advance()
{
    if (_voices.empty())
        return;
    // Worked out once for all voices: a second call in the frame would find the distance unchanged
    // and lose the Doppler speed.
    const detail::Mix mix = CurrentMix();
    for (auto voice = _voices.begin(); voice != _voices.end();)
        voice = Advance(*voice, mix) ? voice + 1 : _voices.erase(voice);
}

bool AudioSource::Advance(Voice& voice, detail::Mix mix) const
{
    mix.gain *= voice.volumeScale;
    mix.loop = loop && !voice.isOneShot;
    // At pitch 2 a frame of 0.02 seconds moves the voice 0.04 seconds through its clip.
    voice.time = voice.time < 0 ? 0 : voice.time + Time::RealDelta() * mix.pitch;
    if (mix.loop)
        voice.time = Repeat(voice.time, voice.file->length);

    Speaker& speaker = Speaker::Get();
    const bool hasEnded = !mix.loop && voice.time >= voice.file->length;
    if (!speaker.Holds(voice.channel, voice.ticket))
        voice.channel = Speaker::NoChannel;
    if (voice.channel == Speaker::NoChannel)
    {
        // Tried again each frame from the current time, so a clip decoded late, or one that lost
        // its channel, comes in where it would be by now.
        if (!hasEnded && speaker.IsOpen())
        {
            voice.channel = speaker.Start(voice.file, voice.time, mix);
            voice.ticket = speaker.TicketOf(voice.channel);
        }
    }
    else if (hasEnded)
        speaker.Release(voice.channel);
    else
        speaker.Adjust(voice.channel, mix);
    return !hasEnded;
}

float AudioSource::Falloff(float distance) const
{
    if (rolloff == Rolloff::Custom)
        return Clamp01(rolloffCurve.Evaluate(maxDistance > 0 ? distance / maxDistance : 1));
    // With a minimum of 1, logarithmic gives 0.25 at distance 4; linear up to 5 gives 0.5 at
    // distance 3.
    if (distance <= minDistance)
        return 1;
    return rolloff == Rolloff::Linear ? 1 - InverseLerp(minDistance, maxDistance, distance) : minDistance / distance;
}

detail::Mix AudioSource::CurrentMix()
{
    // A pitch of 0 or less would keep a voice from ever reaching its end.
    constexpr float LowestPitch = 0.01f;
    detail::Mix mix{.gain = mute ? 0 : Clamp01(volume) * mixer.Gain(),
                    .pitch = std::max(pitch, LowestPitch),
                    .pan = std::clamp(panStereo, -1.0f, 1.0f),
                    .priority = std::clamp(priority, 0, 256)};
    if (!ignoreListenerVolume)
        mix.gain *= AudioListener::Volume();

    const Ref<AudioListener> listener = AudioListener::Current();
    if (spatialBlend <= 0 || !listener)
    {
        // Otherwise the first mix with a listener again would take the whole gap for one frame's
        // motion.
        _lastDistance.reset();
        return mix;
    }

    const Vec3 offset = node->Position() - listener->node->Position();
    const float away = glm::length(offset);
    // Nothing in a scene outruns this; faster is a jump, such as a respawn, which must not sound as a swoop.
    constexpr float FastestMotion = 50;
    if (_lastDistance && Time::RealDelta() > 0)
        if (const float speed = (away - *_lastDistance) / Time::RealDelta(); std::abs(speed) < FastestMotion)
            mix.recedingSpeed = speed * dopplerLevel * spatialBlend;
    _lastDistance = away;

    // Past maxDistance the logarithmic loudness stays level instead of fading further.
    const float distance = std::min(away, maxDistance);
    const float falloff = Falloff(distance);
    // A sound at the listener's own feet must not jump from ear to ear.
    const float side = glm::dot(offset, listener->node->Right()) / std::max(glm::length(offset), 1.0f);
    mix.gain *= Lerp(1.0f, falloff, spatialBlend);
    mix.pan = Lerp(mix.pan, side * Clamp01(1 - spread / 180), spatialBlend);
    return mix;
}

}

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Curve.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

namespace detail
{
struct Mix;
}

enum class Rolloff
{
    /// Half as loud at twice the distance, from `minDistance` to `maxDistance`.
    Logarithmic,
    /// Full at `minDistance`, silent at `maxDistance`.
    Linear,
    /// `rolloffCurve` over the distance as a share of `maxDistance`.
    Custom
};

/// Plays clips at its node. They run in real time, whatever the time scale, and stop when the source is disabled.
/// All settings but `clip` may change while it plays.
class AudioSource final : public Behaviour
{
public:
    AudioClip clip;
    AudioMixer mixer;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnEnable = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    /// -1 is left, 1 is right. Only mono clips are panned, by this or by their position.
    float panStereo = 0;
    /// 0 sounds the same everywhere; 1 comes from the node and fades with distance.
    float spatialBlend = 0;
    /// Degrees: at 0 it comes from one direction, at 180 from all around.
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    Curve rolloffCurve = Curve::Linear(0, 1, 1, 0);
    bool ignoreListenerVolume = false;
    /// 0 is the most important, 256 the least. When every channel of the device is busy, a source takes the channel
    /// of the least important one below it, which is silent until a channel comes free.
    int priority = 128;
    /// How much its pitch follows its speed towards or away from the listener; 0 for none.
    float dopplerLevel = 1;

    // Kept for the sounds that ask for them. There are no effects on the sources or the listener, no reverb zones
    // and no pause of the listener, so they change nothing.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1;
    bool ignoreListenerPause = false;

    /// Plays `clip` from its start.
    void Play();
    /// Plays a clip once, beside whatever is playing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Both count one-shots too.
    void Stop();
    bool IsPlaying() const { return !_voices.empty(); }

private:
    struct Voice
    {
        std::shared_ptr<const detail::ClipFile> file;
        bool isOneShot = false;
        float volumeScale = 1;
        /// Seconds into the clip; negative until the end of the frame in which it was started.
        float time = -1;
        unsigned channel = 0;
        /// Tells whether the channel is still this voice's, or was taken by a more important one.
        std::uint64_t ticket = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(const AudioClip& played, bool isOneShot, float volumeScale);
    void Advance();
    /// False once it has ended.
    bool Advance(Voice& voice, detail::Mix mix) const;
    detail::Mix CurrentMix();
    /// 1 at the source, 0 where it can no longer be heard.
    float Falloff(float distance) const;
    static void Silence(const Voice& voice);

    std::vector<Voice> _voices;
    bool _isAdvanced = false;
    /// From the listener, as last heard; none before the first mix.
    std::optional<float> _lastDistance;
};

}

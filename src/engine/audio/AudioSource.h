#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"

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
    Linear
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
    bool ignoreListenerVolume = false;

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
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(const AudioClip& played, bool isOneShot, float volumeScale);
    void Advance();
    /// False once it has ended.
    bool Advance(Voice& voice, detail::Mix mix) const;
    detail::Mix CurrentMix() const;
    static void Silence(const Voice& voice);

    std::vector<Voice> _voices;
    bool _isAdvanced = false;
};

}

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/scene/Node.h"

namespace engine
{

namespace detail
{
struct Mix;
}

/// Plays clips at its node. They run in real time, whatever the time scale, and stop when the source is disabled.
/// Its settings may change while it plays; its clip may not.
class AudioSource final : public Behaviour, public AudioSettings
{
public:
    AudioClip clip;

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

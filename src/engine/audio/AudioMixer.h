#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class Json;

/// Sets the loudness of all the sources that play through it. A handle: mixers of one name are the same mixer.
class AudioMixer
{
public:
    static constexpr float SilentDecibels = -80;

    /// No mixer: sources play at their own volume.
    AudioMixer() = default;
    explicit AudioMixer(std::string_view name);

    explicit operator bool() const { return _parameters != nullptr; }
    bool operator==(const AudioMixer&) const = default;

    /// Each exposed parameter is a fader in decibels, at 0 until it is set.
    void SetParameter(std::string_view parameter, float decibels) const;
    float Parameter(std::string_view parameter) const;
    /// What all the faders together multiply a volume by.
    float Gain() const;

private:
    using Parameters = std::map<std::string, float, std::less<>>;

    std::shared_ptr<Parameters> _parameters;
};

/// In a data file a mixer is its name.
void FromJson(const Json& json, AudioMixer& mixer);

}

/*
 * Shares one table of faders among all mixers of a name, so a change through one handle shows in
 * the others.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/RunLocal.h"

#include <cmath>

namespace engine
{

AudioMixer::AudioMixer(std::string_view name)
{
    static RunLocal<std::map<std::string, std::shared_ptr<Parameters>>> mixers;
    // Without a name the table stays null: the gain is 1 and parameters read 0, but setting one
    // throws.
    if (!name.empty())
        _parameters = mixers->try_emplace(std::string(name), std::make_shared<Parameters>()).first->second;
}

void AudioMixer::SetParameter(std::string_view parameter, float decibels) const
{
    if (!_parameters)
        throw InvalidOperation("There is no mixer to set " + std::string(parameter) + " on");
    (*_parameters)[std::string(parameter)] = decibels;
}

float AudioMixer::Parameter(std::string_view parameter) const
{
    return _parameters && _parameters->contains(parameter) ? _parameters->find(parameter)->second : 0;
}

float AudioMixer::Gain() const
{
    float gain = 1;
    // Two faders at -20 give 0.1 * 0.1 = 0.01. One at -80 or below gives exactly 0 and so silences
    // the mixer.
    if (_parameters)
        for (const auto& [name, decibels] : *_parameters)
            gain *= decibels > SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
    return gain;
}

void FromJson(const Json& json, AudioMixer& mixer)
{
    mixer = AudioMixer(json.As<std::string>());
}

}

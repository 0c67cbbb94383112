/*
 * Describes the audio controller as a template: when it is built, it receives its sound settings,
 * all routed through the one mixer of AudioDataConfig, and a prefab for its emitters.
 */
#include "scenes/bootstrap/AudioControllerTemplate.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/audio/SoundEmitter.h"

static void BuildAudioController(Node& node)
{
    const AudioMixer mixer = AudioDataConfig::Instance().SoundMixer;
    const SoundSettings flat{.mixerGroup = mixer};
    const SoundSettings effect3D{
        .mixerGroup = mixer, .spatialBlend = 1, .spread = 60, .minDistance = 4, .maxDistance = 50};
    const SoundSettings voice3D{
        .mixerGroup = mixer, .spatialBlend = 1, .spread = 30, .minDistance = 2, .maxDistance = 25};

    auto& controller = node.Add<AudioController>();
    // The list is positional, so its order matters: entries 0 and 2 are flat, 1 is the wider
    // effect with a maximum distance of 50, and 3 the voice with 25.
    controller.soundSettings = {flat, effect3D, flat, voice3D};
    controller.soundEmitterPrefab = {"SoundEmitter", [](Node& emitter) { emitter.Add<SoundEmitter>(); }};
}

Template AudioControllerTemplate()
{
    return {"AudioController", BuildAudioController};
}

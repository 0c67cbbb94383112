#pragma once

#include "app/Namespaces.h"
#include "app/audio/SoundBuilder.h"
#include "engine/Engine.h"
#include "engine/core/ObjectPool.h"

namespace AudioSystem
{

/// Owns the pool of sound emitters, `defaultCapacity` of them made at once. It is made from the template
/// "AudioController" on first use.
///
///     AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().addCoin);
///     AudioController::CreateSoundBuilder().WithPosition(here).Play(clip, SoundConfiguration::Effect3D);
class AudioController : public Behaviour
{
public:
    static SoundBuilder CreateSoundBuilder() { return {}; }

    /// Empty when the template is missing; sounds are then dropped.
    static Ref<AudioController> Instance();
    /// The parent of all emitters.
    static Node& Transform() { return *Instance()->node; }
    static const SoundSettings& GetSoundSettings(SoundConfiguration configuration);
    /// Makes room for a frequent sound if need be.
    static bool CanPlaySound(const SoundData& data);
    static SoundEmitter& Get();
    static void ReturnToPool(SoundEmitter& emitter);
    void StopAll();

    /// Oldest first.
    static inline RunLocal<std::vector<Ref<SoundEmitter>>> FrequentSoundEmitters;

    /// One per SoundConfiguration.
    std::vector<SoundSettings> soundSettings;
    Template soundEmitterPrefab;
    bool collectionCheck = true;
    int defaultCapacity = 10;
    int maxPoolSize = 100;
    int maxSoundInstances = 30;

private:
    void OnCreate() override;
    void Register();
    Ref<SoundEmitter> CreateEmitter();
    void OnTakeFromPool(SoundEmitter& emitter);
    void OnReturnedToPool(SoundEmitter& emitter);

    static inline RunLocal<Ref<AudioController>> _instance;
    ObjectPool<SoundEmitter> _soundEmitterPool;
    std::vector<Ref<SoundEmitter>> _activeSoundEmitters;
};

}

/*
 * Keeps one controller alive across scene loads and lends out pooled sound emitters. A taken
 * emitter is activated and listed as active; returning it removes it from both the active and the
 * frequent list. The frequent list is shared state that also limits how many such sounds play at
 * once. The static methods go through Instance(), so the first of them to run may create the
 * controller.
 */
#include "app/audio/AudioController.h"

#include "app/audio/SoundEmitter.h"
#include "engine/scene/Scenes.h"

namespace AudioSystem
{

Ref<AudioController> AudioController::Instance()
{
    if (*_instance)
        return *_instance;

    const Template recipe = Templates::Find("AudioController");
    if (!recipe)
        Log::Error("Не удалось найти префаб AudioController в Resources!");
    else if (const Ref<AudioController> controller = Instantiate(recipe).Get<AudioController>())
        controller->Register();
    else
        Log::Error("Префаб AudioController не содержит компонент AudioController!");
    return *_instance;
}

void AudioController::OnCreate()
{
    Register();
}

void AudioController::Register()
{
    if (*_instance == this)
        return;
    // A second controller, such as one placed in a newly loaded scene, removes its own node and
    // leaves the first in charge.
    if (*_instance)
        return node->Destroy();

    *_instance = this;
    // Registration precedes filling the pool, so an emitter that asks for Instance() while it is
    // being made finds this controller.
    Scenes::KeepAcrossLoads(*node);
    _soundEmitterPool = ObjectPool<SoundEmitter>({.create = [this] { return CreateEmitter(); },
                                                  .onTake = [this](SoundEmitter& e) { OnTakeFromPool(e); },
                                                  .onReturn = [this](SoundEmitter& e) { OnReturnedToPool(e); },
                                                  .destroy = [](SoundEmitter& e) { e.node->Destroy(); },
                                                  .checksDoubleReturn = collectionCheck,
                                                  .capacity = defaultCapacity,
                                                  .maxIdle = maxPoolSize});
    _soundEmitterPool.Fill(defaultCapacity);
}

const SoundSettings& AudioController::GetSoundSettings(SoundConfiguration configuration)
{
    // The enum value is the index, so the order of the settings must follow the enum; a missing
    // entry makes `at` throw.
    return Instance()->soundSettings.at(size_t(configuration));
}

// Sounds not marked frequent always pass. With the default limit of 30, a frequent sound that
// finds 30 listed stops the oldest first; if that throws, the new sound is refused.
bool AudioController::CanPlaySound(const SoundData& data)
{
    if (!data.isFrequentSound || std::ssize(*FrequentSoundEmitters) < Instance()->maxSoundInstances)
        return true;
    try
    {
        FrequentSoundEmitters->at(0)->Stop();
        return true;
    }
    catch (const std::exception&)
    {
        Log::Info("SoundEmitter is already released");
        return false;
    }
}

SoundEmitter& AudioController::Get()
{
    return Instance()->_soundEmitterPool.Take();
}

void AudioController::ReturnToPool(SoundEmitter& emitter)
{
    Instance()->_soundEmitterPool.Return(emitter);
}

void AudioController::StopAll()
{
    // Loops over a copy, because stopping an emitter can return it to the pool, which erases it
    // from the active list.
    for (const Ref<SoundEmitter>& emitter : std::vector(_activeSoundEmitters))
        emitter->Stop();
    FrequentSoundEmitters->clear();
}

Ref<SoundEmitter> AudioController::CreateEmitter()
{
    SoundEmitter& emitter = Instantiate<SoundEmitter>(soundEmitterPrefab, {.parent = node});
    // Idle emitters stay inactive until OnTakeFromPool switches them on.
    emitter.node->SetActive(false);
    return emitter;
}

void AudioController::OnTakeFromPool(SoundEmitter& emitter)
{
    emitter.node->SetActive(true);
    _activeSoundEmitters.push_back(emitter);
}

void AudioController::OnReturnedToPool(SoundEmitter& emitter)
{
    // Does nothing for an emitter that was not playing a frequent sound.
    std::erase(*FrequentSoundEmitters, Ref(emitter));
    emitter.node->SetActive(false);
    std::erase(_activeSoundEmitters, Ref(emitter));
}

}

/*
 * Offers one short method for each sound effect, all working on a single shared emitter. Most go
 * through Once, which plays a clip as a one-shot on top of others, while cleaning and building go
 * through UnlessBusy and have methods to stop them. The clips are filled in by the field
 * initializers, but the emitter is fetched in OnCreate, so no sound may be requested before that
 * has run.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Quendal
{

/// The game's sound effects, all played on the emitter of this node.
class AudioManager final : public Behaviour, public Singleton<AudioManager>
{
public:
    // Played at half volume, which Once has no parameter for.
    void Play_audioClip_Coin() { _emitter->PlayOneShot(audioClip_Coin, 0.5f); }
    void Play_audioClip_Experience() { Once(audioClip_Experience); }
    // Dropped while the emitter is playing, so calling this again and again does not restart the
    // clip.
    void Play_Audio_Cleaning() { UnlessBusy(audioClip_Cleaning); }
    void Play_Audio_Building() { UnlessBusy(audioClip_Building); }
    // The three Stop methods do the same: they stop the shared emitter, whichever clip was started
    // on it.
    void Stop_Audio_Cleaning() { _emitter->Stop(); }
    void Stop_Audio_Reparing() { _emitter->Stop(); }
    void Stop_Audio_Building() { _emitter->Stop(); }
    void Play_Audio_BinOpen() { Once(audioClip_BinOpen); }
    void Play_Audio_BinClose() { Once(audioClip_BinClose); }
    // Picks one of the recordings at random, so the list must hold at least one.
    void Play_audioClip_PaperCrease() { Once(Random::Pick(audioClip_PaperCrease)); }
    void Play_Banknotes() { Once(Random::Pick(audioClip_Banknotes)); }
    void Play_audioClip_Beep() { Once(audioClip_Beep); }
    void Play_audioClip_KeyboardPress() { Once(audioClip_KeyboardPress); }
    void Play_audioClip_CashRegisterResult(bool success);
    void Play_audioClip_Locate() { Once(audioClip_Locate); }
    void Play_ObjectiveCompleted() { Once(audioClip_ObjectiveCompleted); }
    void Play_ObjectiveAssigned() { Once(audioClip_ObjectiveAssigned); }
    void Play_Audio_PressAndHoldMaintainDone() { Once(Audio_PressAndHoldMaintainDone); }
    void Play_Jump();
    void Play_Audio_Breathing() { Once(Audio_Breathing); }
    void Play_Audio_Cabinet_Open() { Once(Audio_Cabinet_Open); }
    void Play_Audio_Drawer_Open() { Once(Audio_Drawer_Open); }
    void Play_Door_Wooden_Open() { Once(Door_Wooden_Open); }
    void Play_Door_Close() { Once(Door_Close); }
    void Play_Item_Grab() { Once(Item_Grab); }
    // Tells whether the emitter is playing, not which clip it plays.
    bool IsPlaying() const { return _emitter->IsPlaying(); }

    /// One of this game's own sounds.
    static AudioClip Clip(std::string_view name);

    // The name becomes a path, here sounds/quendal/Coin.ogg, so renaming a sound file means
    // changing its name here too.
    AudioClip audioClip_Coin = Clip("Coin");
    AudioClip audioClip_Experience = Clip("Experience");
    AudioClip audioClip_Cleaning = Clip("Cleaning");
    AudioClip audioClip_Building = Clip("Building");
    AudioClip audioClip_BinOpen = Clip("BinOpen");
    AudioClip audioClip_BinClose = Clip("BinClose");
    std::vector<AudioClip> audioClip_PaperCrease{Clip("PaperCrease1"), Clip("PaperCrease2"), Clip("PaperCrease3")};
    std::vector<AudioClip> audioClip_Banknotes{Clip("Banknotes1"), Clip("Banknotes2"), Clip("Banknotes3")};
    AudioClip audioClip_Beep = Clip("Beep");
    AudioClip audioClip_KeyboardPress = Clip("KeyboardPress");
    AudioClip audioClip_CashRegisterDone = Clip("CashRegisterDone");
    AudioClip audioClip_CashRegisterError = Clip("CashRegisterError");
    AudioClip audioClip_Locate = Clip("Locate");
    AudioClip audioClip_ObjectiveCompleted = Clip("ObjectiveCompleted");
    AudioClip audioClip_ObjectiveAssigned = Clip("ObjectiveAssigned");
    AudioClip Audio_PressAndHoldMaintainDone = Clip("PressAndHoldMaintainDone");
    AudioClip Audio_Jump = Clip("Jump");
    AudioClip Audio_Breathing = Clip("Breathing");
    AudioClip Audio_Cabinet_Open = Clip("Cabinet_Open");
    AudioClip Audio_Drawer_Open = Clip("Drawer_Open");
    AudioClip Door_Wooden_Open = Clip("Door_Wooden_Open");
    AudioClip Door_Close = Clip("Door_Close");
    AudioClip Item_Grab = Clip("Item_Grab");

private:
    void OnCreate() override;
    void Once(const AudioClip& clip) { _emitter->PlayOneShot(clip); }
    // Makes the clip the emitter's own and plays it, unless something is already playing.
    void UnlessBusy(const AudioClip& clip);

    // Taken from this manager's own node with Require, so the node needs an AudioSource before
    // OnCreate. The play methods use it without checking.
    Ref<AudioSource> _emitter;
};

// Valid once the manager's OnCreate has registered the instance.
inline AudioManager& Sounds()
{
    return AudioManager::Instance();
}

}

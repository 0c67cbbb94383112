/*
 * Checks how sound requests share a pool of emitters under the AudioController. A request made
 * through the builder switches an emitter on, and the emitter switches off again when its sound
 * ends or is stopped. Counting the active emitters therefore counts the playing sounds, while
 * ChildCount() also includes the idle ones.
 */
#include "GameTest.h"
#include "app/audio/AudioController.h"
#include "app/audio/SoundEmitter.h"

namespace
{

class Sound : public GameTest
{
protected:
    /// The busy ones: the idle ones are switched off.
    static std::vector<Ref<SoundEmitter>> Emitters()
    {
        return AudioController::Transform().GetAllInTree<SoundEmitter>();
    }
    static size_t Playing() { return Emitters().size(); }

    // Must last longer than 2 s, or the reuse test would see it end by itself.
    AudioClip longClip{"sounds/music.ogg"};
};

TEST_F(Sound, AFrequentSoundStopsTheOldestOfThirty)
{
    Launch();
    AudioController::CreateSoundBuilder().Play(longClip);
    for (int i = 0; i < 31; ++i)
        AudioController::CreateSoundBuilder().WithPosition({i, 0, 0}).Play(longClip, SoundConfiguration::Effect3D,
                                                                           true);
    // The plain sound is outside the limit. Of the 31 frequent ones the first, at x = 0, was
    // stopped, which leaves 30 + 1 = 31 and x = 1 at the front.
    EXPECT_EQ(Playing(), 31u);
    EXPECT_EQ(AudioController::FrequentSoundEmitters->front()->node->Position().x, 1);
    AudioController::Instance()->StopAll();
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(Sound, ATimeLimitBelongsToOneRequest)
{
    Launch();
    AudioController::CreateSoundBuilder().WithTimePlay(1).Play(longClip);
    const Ref<SoundEmitter> limited = Emitters().at(0);
    RunFor(1.1);
    EXPECT_EQ(Playing(), 0u);
    AudioController::CreateSoundBuilder().Play(longClip);
    EXPECT_EQ(Emitters(), std::vector{limited}) << "the same emitter serves the next request";
    // An empty clip occupies no emitter. The 2 s that follow would also expose a 1 s limit left
    // over from the first request.
    AudioController::CreateSoundBuilder().Play({});
    RunFor(2);
    EXPECT_EQ(Emitters(), std::vector{limited});
}

TEST_F(Sound, TenEmittersAreMadeAtFirstAndMoreWhenTheyAreAllBusy)
{
    Launch();
    EXPECT_EQ(AudioController::Transform().ChildCount(), 10);
    EXPECT_EQ(Playing(), 0u);
    for (int i = 0; i < 12; ++i)
        AudioController::CreateSoundBuilder().Play(longClip);
    EXPECT_EQ(Playing(), 12u);
    AudioController::Instance()->StopAll();
    EXPECT_EQ(Playing(), 0u);
    EXPECT_EQ(AudioController::Transform().ChildCount(), 12) << "idle ones are kept";
}

TEST_F(Sound, WithoutItsTemplateTheGameGoesOnInSilence)
{
    AudioController::CreateSoundBuilder().Play(longClip);
    EXPECT_TRUE(WasLogged("Не удалось найти префаб AudioController в Resources!"));
}

}

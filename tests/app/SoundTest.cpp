#include "GameTest.h"
#include "app/audio/AudioController.h"
#include "app/audio/SoundEmitter.h"

namespace
{

class Sound : public GameTest
{
protected:
    static size_t Playing() { return AudioController::Transform().GetAllInTree<SoundEmitter>().size(); }

    AudioClip longClip{"sounds/music.ogg"};
};

TEST_F(Sound, AFrequentSoundStopsTheOldestOfThirty)
{
    Launch();
    AudioController::CreateSoundBuilder().Play(longClip);
    for (int i = 0; i < 31; ++i)
        AudioController::CreateSoundBuilder().WithPosition({i, 0, 0}).Play(longClip, SoundConfiguration::Effect3D,
                                                                           true);
    EXPECT_EQ(Playing(), 31u);
    EXPECT_EQ(AudioController::FrequentSoundEmitters->front()->node->Position().x, 1);
    AudioController::Instance()->StopAll();
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(Sound, ATimeLimitBelongsToOneRequest)
{
    Launch();
    AudioController::CreateSoundBuilder().WithTimePlay(1).Play(longClip);
    RunFor(1.1);
    EXPECT_EQ(Playing(), 0u);
    AudioController::CreateSoundBuilder().Play(longClip);
    AudioController::CreateSoundBuilder().Play({});
    RunFor(2);
    EXPECT_EQ(Playing(), 1u);
    EXPECT_EQ(AudioController::Transform().ChildCount(), 2);
}

TEST_F(Sound, WithoutItsTemplateTheGameGoesOnInSilence)
{
    AudioController::CreateSoundBuilder().Play(longClip);
    EXPECT_TRUE(WasLogged("Не удалось найти префаб AudioController в Resources!"));
}

}

/*
 * Records the mix through a loopback and measures how loud each side is, so the tests judge what
 * would be heard and not only the state of the source. Hear plays the clip once and returns one
 * figure per ear; SecondsUntilSilent times a source by its IsPlaying. The tests that do not open
 * the loopback check timing and logging alone.
 */
#include "engine/EngineTest.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <fstream>

namespace
{

class AudioTest : public EngineTest
{
protected:
    // The source is declared further down but is made before this body runs, as members are.
    AudioTest() { source.clip = AudioClip("sounds/jump.ogg"); }

    /// Plays the clip through, and returns how loud it was on the left and on the right.
    Vec2 Hear()
    {
        source.Play();
        Step();
        Vec2 energy;
        // The extra tenth of a second leaves room for the end of the clip.
        for (const Vec2& sample : Audio::Record(source.clip.Length() + 0.1f))
            energy += sample * sample;
        // The root makes the figure proportional to the amplitude, so two results can be compared
        // as a ratio.
        return glm::sqrt(energy);
    }

    double SecondsUntilSilent()
    {
        const double start = Time::RealNow();
        // Gives up after 3 seconds, so a sound that does not end yields at least 3.
        RunUntil([this] { return !source.IsPlaying(); }, 3);
        return Time::RealNow() - start;
    }

    AudioSource& source = NewNode("Source").Add<AudioSource>();
};

TEST_F(AudioTest, AClipIsHeardThroughItsMixer)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    source.mixer = AudioMixer("Effects");
    const Vec2 full = Hear();
    // Also guards the divisions by full.x below.
    ASSERT_GT(full.x, 1);
    EXPECT_NEAR(full.y / full.x, 1, 0.01f);

    AudioMixer("Effects").SetParameter("Volume", -20);
    // -20 decibels is 10^(-20/20), a tenth of the amplitude.
    EXPECT_NEAR(Hear().x / full.x, 0.1f, 0.01f);
    AudioMixer("Effects").SetParameter("Volume", AudioMixer::SilentDecibels);
    EXPECT_EQ(Hear(), Vec2(0));
}

TEST_F(AudioTest, AGameInTheBackgroundIsSilent)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    App().SetInBackground(true);
    EXPECT_EQ(Hear(), Vec2(0));
    App().SetInBackground(false);
    EXPECT_GT(Hear().x, 1);
}

TEST_F(AudioTest, APlacedSoundIsPannedAndFadesWithDistance)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    Node& ears = *NewNode("Ears").Add<AudioListener>().node;
    source.spatialBlend = 1;
    source.node->SetPosition({2, 0, 0});
    const Vec2 right = Hear();
    EXPECT_GT(right.y, right.x * 3);

    // The distance grows from 2 to 4 metres, which halves the level. Turned round, the listener
    // has the source on the left, so the left side is compared with the earlier right.
    ears.SetPose({-2, 0, 0}, Euler(0, 180, 0));
    EXPECT_NEAR(Hear().x / right.y, 0.5f, 0.02f);
    source.rolloff = Rolloff::Linear;
    // A linear fade reaches zero at maxDistance, just where the source is.
    source.maxDistance = 4;
    EXPECT_EQ(Hear(), Vec2(0));
}

TEST_F(AudioTest, ASoundMovingAwaySoundsLowerUnlessItsDopplerLevelIsZero)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    NewNode("Ears").Add<AudioListener>();
    source.spatialBlend = 1;
    source.loop = true;
    // Counts the waves heard while the source moves away at `speed` metres a second.
    const auto crossings = [&](float speed) {
        source.node->SetPosition({0, 0, 1});
        source.Play();
        Step(2);
        // Discards the sound of the start, so that only the frames below are counted.
        Audio::Record(0.1f);
        int count = 0;
        float last = 0;
        for (int frame = 0; frame < 30; ++frame)
        {
            source.node->SetPosition({0, 0, 1 + speed * float(frame * FrameSeconds)});
            Step();
            for (const Vec2& sample : Audio::Record(FrameSeconds))
            {
                // Counts changes of sign, two to a wave; the factor cancels out in the ratios.
                count += (sample.x > 0) != (last > 0);
                last = sample.x;
            }
        }
        return float(count);
    };
    const float still = crossings(0);
    ASSERT_GT(still, 100);
    // A source leaving at a tenth of the speed of sound is heard at 1 / 1.1, about 0.91 of its
    // pitch.
    EXPECT_NEAR(crossings(34.33f) / still, 343.3f / (343.3f + 34.33f), 0.03f);
    source.dopplerLevel = 0;
    EXPECT_NEAR(crossings(34.33f) / still, 1, 0.03f);
}

TEST_F(AudioTest, WhenEveryChannelIsBusyAnImportantSoundTakesOneFromALesser)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    for (int i = 0; i < 80; ++i)
    {
        auto& busy = NewNode("Busy").Add<AudioSource>();
        busy.clip = source.clip;
        busy.loop = true;
        // Silent, yet each of these still takes a channel, so whatever is heard comes from the
        // source under test.
        busy.volume = 0;
        busy.priority = 200;
        busy.Play();
    }
    Step();
    // A lower number is more important: 256 gives way to the 200 of the others, and 100 goes
    // before them.
    source.priority = 256;
    EXPECT_EQ(Hear(), Vec2(0));
    source.priority = 100;
    EXPECT_GT(Hear().x, 1);
}

TEST_F(AudioTest, LongMusicStartsOnceItIsDecodedAndStopsWithItsNode)
{
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto isAudible = [] {
        return std::ranges::any_of(Audio::Record(FrameSeconds), [](Vec2 sample) { return std::abs(sample.x) > 0.01f; });
    };
    source.clip = AudioClip("sounds/ambienceInside.ogg");
    source.loop = true;
    source.Play();
    ASSERT_TRUE(RunUntil(isAudible, 36000));
    source.node->SetActive(false);
    // Drops the tenth of a second after the stop, so a remainder in the mix is not taken for music
    // playing on.
    Audio::Record(0.1f);
    EXPECT_FALSE(isAudible());
}

TEST_F(AudioTest, WithoutADeviceClipsEndOnTime)
{
    // Stops game time, while the measurement uses real time: clips must end on time even in a
    // paused game.
    Time::SetScale(0);
    const AudioClip clip("sounds/levelUp.ogg");
    source.PlayOneShot(clip);
    EXPECT_NEAR(SecondsUntilSilent(), clip.Length(), 2 * FrameSeconds);

    source.clip = clip;
    source.pitch = 2;
    source.Play();
    EXPECT_NEAR(SecondsUntilSilent(), clip.Length() / 2, 2 * FrameSeconds);

    source.loop = true;
    source.Play();
    EXPECT_GE(SecondsUntilSilent(), 3);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsLoggedAndSilent)
{
    // Opens with the signature of a real Ogg file, so the content behind it is what fails.
    std::ofstream(dataFolder / "broken.ogg") << "OggS and then nonsense";
    for (const std::string& path : {std::string("sounds/absent.ogg"), (dataFolder / "broken.ogg").string()})
    {
        source.clip = AudioClip(path);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_TRUE(WasLogged(path));
    }
}

}

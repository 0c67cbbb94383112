/*
 * Checks that player settings, the automatic choice of quality and the pause behave the same
 * across launches. The first test changes settings through SettingsModule, restarts and reads the
 * effects back from the mixer, Graphics and the vibration event. The quality tests drive the clock
 * by hand with App().Step(), so the length of each step decides the frame rate that gets measured.
 * The last test follows the time scale through slow motion and pauses.
 */
#include "GameTest.h"
#include "app/audio/AudioDataConfig.h"
#include "app/pause/GamePause.h"
#include "app/pause/TimeScaleController.h"
#include "app/settings/AutoQualitySettings.h"
#include "app/settings/SettingsModule.h"
#include "app/settings/VibrationService.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"

namespace
{

using Settings = GameTest;

float MusicDecibels()
{
    return AudioDataConfig::Instance().MusicMixer.Parameter("MusicAudio");
}

TEST_F(Settings, AreAppliedAgainAtTheNextLaunch)
{
    BootServices();
    EXPECT_EQ(MusicDecibels(), 0.8f);
    // Booting alone writes no settings: the saved record still equals an empty one.
    EXPECT_EQ(Saved(SaveKey::Settings), GameDataDictionaries());
    auto& settings = Service<SettingsModule>();
    // False is the silencing argument: after the restart the mixer reads -80, and true brings back
    // the stored -12.
    settings.MuteMusic(false);
    settings.SetMusicVolume(-12);
    settings.SetQualityLevel(0);
    settings.SetTargetFrameRateByCount(2);
    settings.SetVibrationEnabled(false);

    Restart();
    BootServices();
    EXPECT_EQ(MusicDecibels(), -80);
    Service<SettingsModule>().MuteMusic(true);
    EXPECT_EQ(MusicDecibels(), -12);
    EXPECT_EQ(Graphics::Quality(), 0);
    Service<SettingsModule>().SetTargetFrameRateByCount(5);
    EXPECT_EQ(Graphics::TargetFrameRate(), 120);

    int vibrations = 0;
    Device::OnVibrate().Subscribe(App(), [&](const Device::Vibration&) { ++vibrations; });
    VibrationService::Vibrate(1, 0.1f);
    EXPECT_EQ(vibrations, 0);
    Service<SettingsModule>().SetVibrationEnabled(true);
    VibrationService::Vibrate(1, 0.1f);
    EXPECT_EQ(vibrations, 1);
}

TEST_F(Settings, TheAutomaticQualityStopsAtTheFirstLevelThatKeepsUp)
{
    BootServices();
    // The threshold lies between the two simulated speeds. Level 2 draws 20 x 5 = 100 frames in a
    // 5 s measurement and falls short; level 1 draws 30 x 5 = 150 and is kept, so level 0 is not
    // reached.
    NewNode("Quality").Add<AutoQualitySettings>().minFPS = 125;
    while (Time::RealNow() < 40)
        App().Step(Graphics::Quality() == 2 ? 1.0 / 20 : 1.0 / 30);
    EXPECT_EQ(Graphics::Quality(), 1);
    EXPECT_EQ(Saved(SaveKey::Settings).intContainer.GetValue("AutoSettings"), 1);
}

struct DeviceSpeed
{
    double framesPerSecond;
    int quality;
};

// GoogleTest finds this by overload and prints the parameter with it when a case fails.
void PrintTo(const DeviceSpeed& speed, std::ostream* out)
{
    *out << speed.framesPerSecond << " frames a second";
}

class StoreQuality : public GameTest, public testing::WithParamInterface<DeviceSpeed>
{
};

// A level stays when more than 25 frames are drawn in the 5 s of one measurement.
TEST_P(StoreQuality, TheStoreChoosesItsQualityOnTheFirstStart)
{
    Boot();
    const double start = Time::RealNow();
    // The 60 s limit ends the loop even if the choice is never saved, so the checks below fail
    // instead of the test hanging.
    while (Saved(SaveKey::Settings).intContainer.GetValue("AutoSettings") == 0 && Time::RealNow() < start + 60)
        App().Step(1 / GetParam().framesPerSecond);
    EXPECT_EQ(Saved(SaveKey::Settings).intContainer.GetValue("AutoSettings"), 1);
    EXPECT_EQ(Graphics::Quality(), GetParam().quality);
    EXPECT_EQ(Saved(SaveKey::Settings).intContainer.GetValue("QualityLevel"), GetParam().quality);
    EXPECT_EQ(Saved(SaveKey::Settings).intContainer.GetValue("TargetFPS"), 1);
}

// 6 frames a second give 30 in 5 s, just above 25, so level 2 stays; 4 give 20, which fails down
// to level 0.
INSTANTIATE_TEST_SUITE_P(Settings, StoreQuality,
                         testing::Values(DeviceSpeed{60, 2}, DeviceSpeed{6, 2}, DeviceSpeed{4, 0}));

TEST_F(Settings, APauseReturnsToTheSpeedBeforeIt)
{
    BootServices();
    TimeScaleController& time = **TimeScaleController::Singleton;
    time.SetTimeScale(1);
    time.SetSlowMotion(true);
    RunFor(5);
    Find<GamePause>().ChangeStatePauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    // The same call toggles: it brings back the slow-motion 0.15 that was in force, not the normal
    // 1.
    Find<GamePause>().ChangeStatePauseGame();
    EXPECT_EQ(Time::Scale(), 0.15f);

    // A pause asked for while paused remembers the standstill, as the rule says.
    time.PauseTime();
    time.PauseTime();
    time.ResetTime();
    EXPECT_EQ(Time::Scale(), 0);
}

}

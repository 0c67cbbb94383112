/*
 * Checks what one vibration request sends to the device and when its task ends. The fixture
 * records two stages: sent takes the event that announces a request, felt takes what reaches an
 * installed vibrator. Comparing them shows that the event is raised even where there is no
 * vibrator. The task is kept in most tests, since it should still run after the call and be done
 * one frame later.
 */
#include "app/settings/VibrationService.h"
#include "engine/EngineTest.h"
#include "engine/platform/Device.h"

namespace
{

enum class Kind
{
    None,
    WithoutAmplitudes,
    WithAmplitudes
};

// One case: the vibrator and the arguments going in, and the request expected to come out.
struct Press
{
    Kind vibrator;
    float intensity, duration;
    Device::Vibration sent;
};

void PrintTo(const Press& press, std::ostream* out)
{
    *out << press.intensity << " for " << press.duration << " s on vibrator kind " << int(press.vibrator);
}

class Vibration : public EngineTest, public testing::WithParamInterface<Press>
{
protected:
    Vibration()
    {
        Device::OnVibrate().Subscribe(App(), [this](const Device::Vibration& vibration) { sent.push_back(vibration); });
    }

    // For None nothing is installed, so felt stays empty.
    void Install(Kind kind)
    {
        if (kind != Kind::None)
            Device::SetVibrator({.hasAmplitudeControl = kind == Kind::WithAmplitudes,
                                 .vibrate = [this](const Device::Vibration& vibration) { felt.push_back(vibration); }});
    }

    std::vector<Device::Vibration> sent, felt;
};

TEST_P(Vibration, SendsOneRequestAndEndsAFrameLater)
{
    const Press& press = GetParam();
    Install(press.vibrator);
    const Task<> vibrating = VibrationService::Vibrate(press.intensity, press.duration);
    // The request is out before the call returns; no frame has to pass first.
    EXPECT_EQ(sent, std::vector{press.sent});
    EXPECT_EQ(felt, press.vibrator == Kind::None ? std::vector<Device::Vibration>{} : sent);
    EXPECT_TRUE(vibrating.IsRunning());
    Step();
    EXPECT_TRUE(vibrating.IsDone());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Vibration,
    testing::Values(Press{Kind::WithAmplitudes, 0.08f, 0.1f, {.milliseconds = 100, .amplitude = 20}},
                    Press{Kind::WithoutAmplitudes, 0.08f, 0.1f, {.milliseconds = 100}},
                    Press{Kind::WithAmplitudes, 0, 0.05f, {.milliseconds = 50, .amplitude = 1}},
                    Press{Kind::WithAmplitudes, 2, 0.1f, {.milliseconds = 100, .amplitude = 255}},
                    Press{Kind::WithAmplitudes, 0.3f, 0.03f, {.milliseconds = 30, .amplitude = 76}},
                    Press{Kind::None, 0.08f, 0.1f, {.milliseconds = 100}}));

// A plain TEST_F may use this parameterised fixture as long as it does not call GetParam().
TEST_F(Vibration, SwitchedOffSendsNothingAndEndsAFrameLater)
{
    Install(Kind::WithAmplitudes);
    VibrationService::IsVibrationEnabled() = false;
    const Task<> vibrating = VibrationService::Vibrate(1, 0.1f);
    EXPECT_TRUE(vibrating.IsRunning());
    Step();
    EXPECT_TRUE(vibrating.IsDone());
    EXPECT_TRUE(sent.empty());
}

TEST_F(Vibration, ARefusalEndsThatTaskWithItsErrorAndTheNextIsTriedAgain)
{
    int tries = 0;
    // Only the first try throws, so the second request shows whether the refusal had a lasting
    // effect.
    Device::SetVibrator({.hasAmplitudeControl = true, .vibrate = [&](const Device::Vibration&) {
                             if (++tries == 1)
                                 throw Device::DeviceError("The vibrator refused");
                         }});
    VibrationService::Vibrate(0.08f, 0.1f); // As the widgets call it: nobody waits.
    Step();
    // The dropped task leaves its error with no one to receive it, so it is counted as uncaught.
    EXPECT_EQ(UncaughtCount(), 1);
    EXPECT_TRUE(WasLogged("The vibrator refused"));
    expectedUncaught = 1;

    const Task<> next = VibrationService::Vibrate(0.08f, 0.1f);
    Step();
    EXPECT_EQ(tries, 2);
    EXPECT_NO_THROW(next.Result());
}

}

#pragma once

#include "engine/Engine.h"
#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

/// A running application with a data folder of its own. An exception that the test did not expect fails it.
class EngineTest : public testing::Test
{
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
        dataFolder = mkdtemp(pattern.data());
        Start();
    }

    ~EngineTest() override
    {
        Quit();
        std::filesystem::remove_all(dataFolder);
    }

    void Start() { _application.emplace(Application::Options{.dataFolder = dataFolder, .calendar = calendar}); }

    void Quit()
    {
        if (!_application)
            return;
        EXPECT_EQ(UncaughtCount(), expectedUncaught);
        expectedUncaught = 0;
        calendar = Time::UtcNow();
        _application.reset();
    }

    /// Ends the run and begins another on the same data folder.
    void Restart()
    {
        Quit();
        Start();
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            App().Step(FrameSeconds);
    }

    static void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// False when the condition does not come true within the time.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 10)
    {
        for (const double end = Time::RealNow() + seconds; !condition(); Step())
            if (Time::RealNow() > end)
                return false;
        return true;
    }

    static bool WasLogged(std::string_view text)
    {
        return std::ranges::any_of(Log::Recent(),
                                   [text](const Log::Line& line) { return line.text.find(text) != std::string::npos; });
    }

    std::filesystem::path dataFolder;
    /// When the next run begins: noon UTC on 1 March 2027 at first.
    std::chrono::system_clock::time_point calendar{std::chrono::seconds(1803902400)};
    int expectedUncaught = 0;

private:
    std::optional<Application> _application;
};

#define EXPECT_NEAR_VEC(actual, expected, tolerance) EXPECT_LE(glm::distance(actual, expected), tolerance)

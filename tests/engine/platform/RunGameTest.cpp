/*
 * Starts the whole game in a child process and checks its exit code and what it prints, then
 * checks which addresses Device passes on. RunAndExit prepares the environment and arguments,
 * calls RunGame and ends the process with its result.
 */
#include "engine/platform/RunGame.h"
#include "engine/EngineTest.h"
#include "engine/platform/Device.h"
#include "engine/scene/Frame.h"

#include <csignal>

namespace
{

/// For a death test, as it changes the environment and takes over signals.
[[noreturn]] void RunAndExit(const char* driver, std::vector<std::string> arguments, std::function<void()> start)
{
    setenv("SDL_VIDEODRIVER", driver, 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    unsetenv("DISPLAY");
    arguments.insert(arguments.begin(), {"game", "--data-dir", testing::TempDir()});
    // The pointers refer to the strings in arguments, so the list must be complete before this and
    // stay unchanged while the game runs.
    std::vector<char*> words;
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    std::_Exit(RunGame(int(words.size()), words.data(), {.title = "Game", .start = std::move(start)}));
}

TEST(RunGameDeathTest, RestartsAfreshAndQuitsCleanlyOnSigterm)
{
    int runs = 0;
    const auto start = [&runs] {
        // The number is fixed when each run starts, so the first handler prints 1 and the second
        // prints 2.
        App().OnQuitting.Subscribe(&App(), [run = ++runs] { fmt::print(stderr, "saved {};", run); });
        // The first run asks for a restart; the second sends itself SIGTERM, which must save and
        // exit with code 0 like a normal quit.
        Frame::On(Phase::Input).Subscribe(&App(), [&runs] { runs == 1 ? App().Restart() : void(raise(SIGTERM)); });
    };
    EXPECT_EXIT(RunAndExit("offscreen", {"--size", "64x48"}, start), testing::ExitedWithCode(0), "saved 1;saved 2;");
}

TEST(RunGameDeathTest, ExplainsWhyItCannotStart)
{
    // A crash by signal does not count: the process must end by itself with a code other than 0.
    const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
    const auto quit = [] { App().Quit(); };
    EXPECT_EXIT(RunAndExit("x11", {}, quit), failed, "Game: Cannot open a display");
    EXPECT_EXIT(RunAndExit("dummy", {}, quit), failed, "Game: Cannot start OpenGL ES 3");
    EXPECT_EXIT(RunAndExit("offscreen", {"--size", "0x0"}, quit), failed, "such as 1280x720");
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    Device::OnOpenUrl().Subscribe(&App(), [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/privacy"})
        Device::OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

}

#include "engine/platform/RunGame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"

#include <CLI/CLI.hpp>

#include <random>
#include <thread>

namespace engine
{

namespace
{

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int HiddenFrameRate = 20;

std::filesystem::path DefaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "velmora";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/velmora";
}

void AddOption(CLI::App& parser, const GameProgram::Option& option)
{
    std::visit(
        [&]<class Value>(Value* value) {
            if constexpr (std::is_same_v<Value, bool>)
                parser.add_flag(option.name, *value, option.help);
            else
                parser.add_option(option.name, *value, option.help);
        },
        option.value);
}

Application::Request RunOnce(Display& display, const std::filesystem::path& dataFolder, bool verbose,
                             const GameProgram& game)
{
    Application application({.dataFolder = dataFolder, .seed = std::random_device()()});
    if (verbose)
        Log::SetPrintedLevel(Log::Level::Info);
    display.Connect();
    Audio::OpenDevice();
    game.start();

    Clock::time_point lastFrame = Clock::now();
    while (true)
    {
        const Clock::time_point now = Clock::now();
        display.PumpEvents();
        // A game that has been put away stands still.
        if (display.IsVisible())
            application.Step(Seconds(now - lastFrame).count());
        if (application.Requested() != Application::Request::None)
            return application.Requested();
        lastFrame = now;

        display.Draw();
        display.Present();
        if (const int rate = display.IsVisible() ? Graphics::TargetFrameRate() : HiddenFrameRate; rate > 0)
            std::this_thread::sleep_until(now + Seconds(1.0 / rate));
    }
}

}

std::optional<glm::ivec2> ParseWindowSize(const std::string& text)
{
    glm::ivec2 size;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size != glm::clamp(size, 16, 8192))
        return {};
    return size;
}

int RunGame(int argc, char** argv, const GameProgram& game)
{
    std::string dataFolder = DefaultDataFolder();
    std::string size = "1280x720";
    bool verbose = false;

    CLI::App parser(game.title);
    parser.add_option("--data-dir", dataFolder, "Where the saves and preferences are kept")->capture_default_str();
    parser.add_option("--size", size, "The window's size")->capture_default_str()->check([](const std::string& text) {
        return ParseWindowSize(text) ? "" : "must be a width and a height such as 1280x720";
    });
    parser.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    for (const GameProgram::Option& option : game.options)
        AddOption(parser, option);
    CLI11_PARSE(parser, argc, argv);
    if (game.dataSubfolder && parser.count("--data-dir") == 0)
        dataFolder = DefaultDataFolder() / game.dataSubfolder();

    try
    {
        std::filesystem::create_directories(dataFolder);
        Display display({.title = game.title, .size = *ParseWindowSize(size)});
        while (RunOnce(display, dataFolder, verbose, game) == Application::Request::Restart)
            continue;
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", game.title, error.what());
        return EXIT_FAILURE;
    }
}

}

#include "playtest/harness/Playtest.h"

#include <CLI/CLI.hpp>

using namespace playtest;

namespace
{

/// A data folder that is gone after the playtest.
struct ScratchFolder
{
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "velmora-playtest-XXXXXX")
    {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("Cannot make " + path);
    }

    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path;
};

bool Play(const Scenario& scenario, Playtest& test)
{
    try
    {
        scenario.play(test);
        return true;
    }
    catch (const std::exception& error)
    {
        test.Say(fmt::format("FAILED: {0}", error.what()));
    }
    if (test.IsRunning())
        test.Photograph("failure");
    return false;
}

int Run(const Scenario& scenario, Options options)
{
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path;
    std::filesystem::create_directories(options.dataFolder);

    Playtest test(options);
    const bool played = Play(scenario, test);
    test.Quit();
    const bool ok = played && test.Uncaught() == 0;
    if (!options.framesFile.empty() && !options.shotsFolder.empty())
        test.WriteDrawnFrames(options.framesFile);
    fmt::print("{0}\n", test.Summary(ok).Dump());
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    std::map<std::string, const Scenario*> scenarios;
    for (const Scenario* scenario : Scenario::All())
        scenarios.emplace(scenario->name, scenario);
    std::string list = "Scenarios:";
    for (const auto& [name, scenario] : scenarios)
        list += fmt::format("\n  {0:<20}{1}", name, scenario->summary);

    std::string name;
    Options options;
    std::pair<int, int> size{1280, 720};
    CLI::App arguments("Plays the games as a person would.");
    arguments.footer(list);
    arguments.add_option("SCENARIO", name)->required()->check(CLI::IsMember(scenarios).description(""));
    arguments.add_option("--seed", options.seed);
    arguments.add_option("--data-dir", options.dataFolder, "The save folder; a fresh one by default");
    arguments.add_option("--shots", options.shotsFolder, "Draw, and write screenshots into this folder");
    arguments.add_option("--size", size)->delimiter('x')->type_name("WxH")->check(CLI::Range(64, 8192).description(""));
    arguments.add_option("--quality", options.quality, "Draw at this level")->check(CLI::Range(0, 2));
    arguments.add_option("--frames", options.framesFile, "With --shots, write each drawn frame's figures here");
    arguments.add_option("--draw-every", options.drawEvery, "Frames per drawn one")->check(CLI::Range(1, 100000));
    arguments.add_option("--days", options.days, "For career")->capture_default_str();
    arguments.add_option("--racks", options.racks, "For full-store")->check(CLI::Range(1, 30))->capture_default_str();
    arguments.add_option("--minutes", options.minutes, "Of game time, for the monkeys")->capture_default_str();
    arguments.add_flag("--verbose", options.verbose, "Print the game's whole log");
    CLI11_PARSE(arguments, argc, argv);
    options.size = Vec2(size.first, size.second);

    try
    {
        return Run(*scenarios.at(name), options);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{0}\n", error.what());
        return EXIT_FAILURE;
    }
}

#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

struct GameProgram
{
    /// A command-line option of the game's own. One that fills a bool takes no value.
    struct Option
    {
        std::string name;
        std::string help;
        std::variant<bool*, int*, std::string*> value;
    };

    /// Of the window.
    std::string title;
    std::vector<Option> options;
    /// Called with each new Application: registers the services and scenes, and loads the first scene.
    std::function<void()> start;
    /// Optional, and asked once the options are read: a folder inside the usual one, for a run that must leave the
    /// player's saves alone. It gives way to --data-dir.
    std::function<std::string()> dataSubfolder;
};

/// All of a game's main(): reads the command line, opens the window, and runs the game until it quits, afresh each
/// time it asks for a restart. Answers with the exit code.
int RunGame(int argc, char** argv, const GameProgram& game);

/// Reads a window size such as "1280x720"; nothing when it is not one.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

}

#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>

namespace playtest
{

struct Options
{
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;
    /// Nothing is drawn when this is empty.
    std::filesystem::path shotsFolder;
    engine::Vec2 size{1280, 720};
    /// Holds the drawing at this level, whatever the game chooses.
    std::optional<int> quality;
    /// With drawing, one line is written here for each frame drawn after the last ResetTimings.
    std::filesystem::path framesFile;
    /// Between screenshots only one frame in this many is drawn, which keeps software GL bearable.
    int drawEvery = 60;
    int days = 3;
    int racks = 30;
    int minutes = 5;
    bool verbose = false;
};

}

/*
 * Keeps the newest 500 lines in run-local state and prints those at or above the printed level.
 * Both the lines and that level start afresh with each run.
 */
#include "engine/core/Log.h"

#include "engine/core/RunLocal.h"

#include <cstdio>

namespace engine::Log
{
namespace
{

constexpr std::size_t RecentLines = 500;

struct State
{
    Level printedLevel = Level::Warning;
    std::deque<Line> recent;
};

RunLocal<State> state;

}

void Write(Level level, std::string text)
{
    // Indexed by the value of Level, so the order must match the enum.
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", ""};
    if (level >= state->printedLevel)
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], text.c_str());
    if (state->recent.size() == RecentLines)
        state->recent.pop_front();
    state->recent.push_back({level, std::move(text)});
}

void SetPrintedLevel(Level level)
{
    state->printedLevel = level;
}

const std::deque<Line>& Recent()
{
    return state->recent;
}

}

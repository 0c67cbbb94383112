#pragma once

#include <fmt/format.h>

#include <deque>
#include <string>

/// Plain lines on the standard error stream. For the main thread only.
namespace engine::Log
{

enum class Level
{
    Info,
    Warning,
    Error,
    Silent
};

struct Line
{
    Level level;
    std::string text;
};

void Write(Level level, std::string text);
/// Lines below this level are kept in Recent but not printed. Warning at first.
void SetPrintedLevel(Level level);
/// The last few hundred lines of this run, oldest first.
const std::deque<Line>& Recent();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}

#pragma once

#include "app/save/SaveKey.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"

/// Defines a fuzz target: `FUZZ(input) { ... }`, with the input as a string view.
#define FUZZ(input)                                                                                                    \
    static void TryInput(std::string_view input);                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)                                          \
    {                                                                                                                  \
        TryInput({data, size});                                                                                        \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void TryInput(std::string_view input)

namespace fuzz
{

/// Aborts, which the fuzzer takes as a finding.
inline void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    fmt::print(stderr, "Expected: {}\n", what);
    std::abort();
}

/// Ends the last run and begins a silent one, in an empty data folder.
void BeginRun();
/// Before the game starts. The text is encrypted as it is.
void WriteSection(SaveKey key, std::string_view text);
/// Starts the main game offline. Unless that section has been written, the tutorial is over.
void EnterStore();
/// An uncaught exception is a finding.
void Step(int frames = 1);

/// Nothing when the text is refused in the proper way, with a DataError.
template <class T>
std::optional<T> Read(std::string_view text)
{
    try
    {
        return Json::Parse(text).As<T>();
    }
    catch (const DataError&)
    {
        return std::nullopt;
    }
}

}

#pragma once

#include <benchmark/benchmark.h>

/// Times whole headless frames of the running application, and counts what they allocate.
void MeasureFrames(benchmark::State& state);

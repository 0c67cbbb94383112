/*
 * Steps the running application in fixed sixtieths of a second and counts calls to the replaced
 * global operator new on the stepping thread; other threads have their own counter.
 */
#include "MeasureFrames.h"

#include "engine/scene/Application.h"

#include <cstdlib>

static thread_local std::int64_t allocations = 0;

void MeasureFrames(benchmark::State& state)
{
    // An untimed first step keeps start-up work out of the figures.
    engine::App().Step(1.0 / 60);

    std::int64_t allocated = 0;
    for (auto _ : state)
    {
        const std::int64_t before = allocations;
        engine::App().Step(1.0 / 60);
        allocated += allocations - before;
    }
    // A total over all iterations: 3 allocations a frame over 1000 frames show as 3000.
    state.counters["allocations"] = static_cast<double>(allocated);
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

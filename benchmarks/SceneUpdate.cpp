#include "engine/Engine.h"
#include "engine/scene/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

thread_local std::int64_t allocations = 0;

struct Spinner : Behaviour
{
    void OnUpdate() override { node->Rotate({0, 90 * Time::Delta(), 0}); }
};

struct Idler : Behaviour
{
};

/// One whole headless frame of a scene in which every object carries a T.
template <class T>
void Frames(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    for (int i = 0; i < state.range(); ++i)
        NewNode("Object").Add<T>();
    application.Step(1.0 / 60);

    std::int64_t allocated = 0;
    for (auto _ : state)
    {
        const std::int64_t before = allocations;
        application.Step(1.0 / 60);
        allocated += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
}

BENCHMARK(Frames<Spinner>)
    ->Name("SceneUpdate")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Frames<Idler>)->Name("SceneIdle")->Arg(10000)->Unit(benchmark::kMicrosecond);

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

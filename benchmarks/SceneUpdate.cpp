/*
 * Compares the frame cost of many objects that turn on every update with that of objects whose
 * behaviour overrides nothing.
 */
#include "MeasureFrames.h"
#include "engine/Engine.h"
#include "engine/scene/Application.h"

namespace
{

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
    MeasureFrames(state);
}

// Runs with 1000, 10000 and 100000 objects; SceneIdle's 10000 matches the middle one.
BENCHMARK(Frames<Spinner>)
    ->Name("SceneUpdate")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Frames<Idler>)->Name("SceneIdle")->Arg(10000)->Unit(benchmark::kMicrosecond);

}

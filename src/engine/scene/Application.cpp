/*
 * Sets up, steps and tears down a single run of the game. The constructor claims the one slot,
 * Step takes a frame through a fixed order of input, hooks, tweens, tasks, physics and late work,
 * and the destructor unloads the scenes before it disposes of the services.
 */
#include "engine/scene/Application.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/World.h"
#include "engine/tasks/detail/Scheduler.h"
#include "engine/tween/detail/TweenState.h"

namespace engine
{

using detail::ResumePoint;
using detail::Scheduler;
using detail::World;

static Application* current = nullptr;

Application::Application(Options options) : _options(std::move(options))
{
    if (current)
        throw InvalidOperation("Only one application can run at a time");
    detail::ResetRunLocals();
    current = this;

    // Made first, so that they are the last to go.
    Log::Recent();
    UncaughtCount();
    Time::detail::Start(_options.calendar);
    Scheduler::Current();
    Random::Stream() = RandomStream(_options.seed);
}

Application::~Application()
{
    OnQuitting();
    // Covers what the OnQuitting listeners saved; the second raise below covers what is saved
    // during the teardown.
    OnMustPersist();
    Scenes::detail::UnloadEverything();
    Container::Current().Dispose();
    Scenes::detail::UnloadEverything(); // Whatever the services made on their way out.
    OnMustPersist();
    EndLifetime();
    detail::ResetRunLocals();
    // Cleared last, so hooks that run during the teardown can still call Current().
    current = nullptr;
}

Application& Application::Current()
{
    if (!current)
        throw InvalidOperation("No application is running");
    return *current;
}

void Application::Step(double realSeconds)
{
    World& world = World::Current();
    Scheduler& scheduler = Scheduler::Current();

    Time::detail::BeginFrame(realSeconds);
    Scenes::detail::CarryOutOperations();

    Input::detail::ReadQueue();
    Frame::On(Phase::Input)();
    Frame::On(Phase::Pointers)();

    world.RunStartHooks();
    world.RunUpdateHooks();
    detail::AdvanceTweens();
    scheduler.ResumeAt(ResumePoint::Frame);
    world.RunStartHooks(); // Nothing made so far is simulated or drawn before it has started.

    // Can run several times in a frame or not at all. Waiting tasks resume after Simulate, so they
    // see the result of the step.
    while (Time::detail::NextPhysicsStep())
    {
        world.RunPhysicsStepHooks();
        Frame::On(Phase::Simulate)();
        scheduler.ResumeAt(ResumePoint::PhysicsStep);
    }
    Frame::On(Phase::Interpolate)();
    Frame::On(Phase::Navigation)();
    Frame::On(Phase::Animation)();

    world.RunLateUpdateHooks();
    scheduler.ResumeAt(ResumePoint::EndOfFrame);
    // Nodes doomed earlier in the frame stay until here, and are gone before cameras, layout and
    // sound take their turn.
    world.DestroyDoomed();

    Frame::On(Phase::Cameras)();
    Frame::On(Phase::Layout)();
    Frame::On(Phase::Sound)();
}

void Application::SetInBackground(bool inBackground)
{
    // A repeated notice changes nothing and raises no event.
    if (std::exchange(_isInBackground, inBackground) == inBackground)
        return;
    OnBackground(inBackground);
    if (inBackground)
        OnMustPersist();
}

}

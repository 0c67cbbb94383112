/*
 * Exercises tasks, routines and named calls on a node's component, with time moved on by Step and
 * RunFor. Worker's coroutines leave their progress in two counters and a trace string, which the
 * tests compare after a known number of frames. Calling a coroutine starts it at once, and
 * dropping the returned Task does not stop it, so a handle is kept only where a test asks for its
 * state or stops it.
 */
#include "engine/EngineTest.h"
#include "engine/tasks/Timers.h"

namespace
{

struct Worker : Behaviour
{
    Task<> CountAsTask()
    {
        for (;; ++taskCount)
            co_await NextFrame();
    }

    Routine CountAsRoutine()
    {
        for (;; ++routineCount)
            co_await NextFrame();
    }

    Task<int> Answer(float delay)
    {
        // With no delay the body reaches co_return without suspending, so awaiting it costs no
        // frame.
        if (delay > 0)
            co_await Seconds(delay);
        co_return 42;
    }

    Task<> Fail(bool atOnce)
    {
        if (!atOnce)
            co_await NextFrame();
        throw InvalidOperation("broken");
    }

    Task<> Catch(bool atOnce)
    {
        try
        {
            co_await Fail(atOnce);
        }
        catch (const InvalidOperation&)
        {
            trace += "caught ";
        }
    }

    Task<> Await(Task<> other)
    {
        co_await other;
        trace += "after ";
    }

    Task<> VisitEveryPoint()
    {
        // The condition already holds, so this passes before the first Step. Forty characters
        // exceed the usual small-string buffers, so the closure owns heap memory that must live as
        // long as the wait.
        co_await WaitUntil([key = std::string(40, 'k')] { return !key.empty(); });
        trace += "now ";
        co_await EndOfFrame();
        trace += "end ";
        co_await NextPhysicsStep();
        trace += fmt::format("step{0} ", Time::Delta());
        trace += std::to_string(co_await Answer(0) + co_await Answer(0.5f));
    }

    Task<> StopSelf()
    {
        co_await NextFrame();
        StopTasks();
        trace += "goes on ";
        co_await WaitUntil([] { return true; });
        trace += "never";
    }

    Task<> Pause(bool real) { co_await (real ? RealSeconds(1) : Seconds(1)); }

    int taskCount = 0;
    int routineCount = 0;
    std::string trace;
};

struct TaskTest : EngineTest
{
    Ref<Worker> worker = NewNode("Worker").Add<Worker>();
};

TEST_F(TaskTest, RunsAtOnceAndResumesAtEachPoint)
{
    const Task<> task = worker->VisitEveryPoint();
    EXPECT_EQ(worker->trace, "now ");
    Step();
    EXPECT_EQ(worker->trace, "now end ");
    RunFor(0.6);
    // The physics step is 0.02 s, and 84 is 42 + 42, the second of which took half a second.
    EXPECT_EQ(worker->trace, "now end step0.02 84");
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, SwitchingOffEndsRoutinesButNotTasks)
{
    const Task<> task = worker->CountAsTask();
    worker->CountAsRoutine();
    Step(2);
    worker->node->SetActive(false);
    Step(2);
    worker->node->SetActive(true);
    Step();
    // The task counts 2 + 2 + 1 frames. The routine ended when the node was switched off, and
    // switching it on again does not revive it.
    EXPECT_EQ(worker->routineCount, 2);
    EXPECT_EQ(worker->taskCount, 5);

    worker->node->Destroy();
    Step();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, OnlyRealSecondsPassWhilePaused)
{
    Time::SetScale(0);
    const Task<> scaled = worker->Pause(false), real = worker->Pause(true);
    // Sixty frames make one second, so the real wait is still running after 59.
    Step(59);
    EXPECT_TRUE(real.IsRunning());
    Step();
    EXPECT_TRUE(real.IsDone());
    EXPECT_TRUE(scaled.IsRunning());
}

TEST_F(TaskTest, AnExceptionGoesToTheAwaiterOrElseToTheLog)
{
    worker->Catch(true);
    worker->Catch(false);
    Step(2);
    EXPECT_EQ(worker->trace, "caught caught ");
    EXPECT_EQ(UncaughtCount(), 0);

    worker->Fail(true);
    // Await does not catch, so it ends before its trace and the exception is logged once, for
    // Await. With the unawaited Fail above that makes two.
    worker->Await(worker->Fail(false));
    worker->CountAsTask();
    Step(3);
    expectedUncaught = 2;
    EXPECT_TRUE(WasLogged("Worker: broken"));
    EXPECT_EQ(worker->taskCount, 3);
}

TEST_F(TaskTest, StoppingFromInsideTakesEffectAtTheNextWait)
{
    worker->StopSelf();
    Step(3);
    EXPECT_EQ(worker->trace, "goes on ");
}

TEST_F(TaskTest, StoppingReachesNestedCallsAndAwaitersButNotOtherOwners)
{
    Worker& other = NewNode("Other").Add<Worker>();
    const Task<> nested = worker->CountAsTask(), foreign = other.CountAsTask();
    // Stopping an awaiter also stops what it waits for, but only where both have the same owner.
    worker->Await(nested).Stop();
    worker->Await(foreign).Stop();
    EXPECT_TRUE(nested.IsDone());
    EXPECT_TRUE(foreign.IsRunning());

    const Task<> awaiter = worker->Await(foreign);
    other.node->Destroy();
    Step();
    // The awaiter ends with the foreign task instead of resuming, so "after " is not traced.
    EXPECT_TRUE(awaiter.IsDone());
    EXPECT_EQ(worker->trace, "");
}

TEST_F(TaskTest, AnOwnerMayBeDeletedFromItsOwnTask)
{
    auto owner = std::make_unique<Scope>();
    int calls = 0;
    Every(owner.get(), 0.1f, [&] {
        ++calls;
        // This destroys the scope while its own callback is still running.
        owner.reset();
    });
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, NamedCallsRepeatWithoutDriftAndCanBeCancelled)
{
    int ticks = 0;
    worker->CallRepeating("Tick", 0, 0.11f, [&] { ++ticks; });
    worker->CallLater("Save", 1, [] { FAIL(); });
    EXPECT_TRUE(worker->IsCallPending("Save"));
    worker->CancelCall("Save");
    RunFor(11.05);
    // Ticks fall due at 0, 0.11 and so on to 11.0, which makes 101. Rounding each interval up to 7
    // whole frames would give only about 95.
    EXPECT_EQ(ticks, 101);
    worker->CancelCalls();
    EXPECT_FALSE(worker->IsCallPending("Tick"));
}

}

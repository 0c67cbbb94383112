/*
 * Checks tweens by moving one node along x and reading its position at chosen times. MoveTo uses
 * linear easing, so each expected position is plain proportion, and the callbacks add to a shared
 * counter that shows how often they ran.
 */
#include "engine/EngineTest.h"
#include "engine/tween/Tweens.h"

namespace
{

struct TweenTest : EngineTest
{
    float X() const { return node->Position().x; }
    Tween MoveTo(float x, float seconds) const { return Tweens::Move(node, {x, 0, 0}, seconds).With(Ease::Linear); }

    Ref<Node> node = NewNode("Box");
    int calls = 0;
};

// Both parameters are taken by value, so the coroutine frame keeps its own copies after the
// caller's temporaries are gone.
Task<> Await(Ref<Node>, Tween tween)
{
    co_await tween;
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    // Neighbouring samples are 0.001 apart and may differ by 0.02, so a slope of up to 20 passes.
    // An ease declared after OutBounce would not be visited.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f) << ease << " at " << t;
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCanBeAwaited)
{
    const Task<> waiter = Await(node, MoveTo(4, 1).Delayed(1).OnComplete(node, [this] { ++calls; }));
    RunFor(0.5);
    node->SetPosition({2, 0, 0});
    RunFor(1);
    // The start is read when the delay ends, after the node was put at 2; half-way from 2 to 4 is
    // 3.
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_TRUE(waiter.IsRunning());
    RunFor(0.5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TweenTest, AKilledTweenNeverCompletes)
{
    // The callback is tied to App() and not to the node, so destroying the node does not also
    // remove the callback's owner.
    const auto start = [this] { return MoveTo(1, 1).OnComplete(App(), [this] { ++calls; }); };
    start().Kill();
    start();
    Tweens::KillAll(node);
    const Tween destroysItsTarget = start().OnUpdate(node, [this] { node->Destroy(); });
    RunFor(2);
    EXPECT_FALSE(destroysItsTarget.IsPlaying());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, LoopsBackAndForthOnRealTimeWhilePaused)
{
    Time::SetScale(0);
    MoveTo(1, 1).Looped(Tween::Forever, Looping::BackAndForth).Unscaled();
    RunFor(3.25);
    // Three whole passes end at 1, and a quarter of the way back leaves 0.75.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderOnEveryLoop)
{
    const Tween sequence = Sequence(node)
                               .Call([this] { ++calls; })
                               .Append(MoveTo(2, 1))
                               .Join(Tweens::Scale(node, 3, 0.5f))
                               .Pause(1)
                               .Append(MoveTo(1, 1))
                               .Call([this] { ++calls; })
                               .Looped(2);
    // One loop lasts 3 s: a move to 2, a pause, then a move to 1. The joined scale runs beside the
    // first move and adds no time.
    for (const float expected : {1.0f, 2.0f, 2.0f, 2.0f, 1.5f})
    {
        RunFor(0.5);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
    RunFor(1);
    // At 3.5 s the second loop is half-way through its first move. That move starts from 0 again;
    // starting from the 1 left by the first loop would give 1.5.
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(calls, 3);
    RunFor(2.5);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->LocalScale(), Vec3(3));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan)
{
    Tweens::ShakePosition(node, 0.5f, {});
    Tweens::PunchScale(node, Vec3(0.5f), 0.5f, 1);
    RunFor(0.2);
    EXPECT_NE(node->Position(), Vec3(0));
    EXPECT_GT(node->LocalScale().x, 1.3f);
    RunFor(0.4);
    // The comparison is exact, so the starting values must be restored and not merely approached.
    EXPECT_EQ(node->Position(), Vec3(0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

}

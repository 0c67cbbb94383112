#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"

namespace engine
{

namespace detail
{
struct TweenState;
}

enum class Looping
{
    Restart,
    BackAndForth
};

/// A handle to a change over time. It plays by itself from the next update on and is killed with its target;
/// the handle may be dropped, kept or awaited. Awaiting ends when the tween completes or is killed.
///
///     co_await Tweens::Scale(node, Vec3(1), 0.3f).With(Ease::OutBack).Unscaled();
class Tween
{
public:
    /// Gets the eased progress.
    using Apply = std::function<void(float)>;

    static constexpr int Forever = -1;

    Tween() = default;
    /// `begin` is called when the tween first moves, reads the start value and returns what moves it.
    Tween(Lifetime target, float duration, std::function<Apply()> begin);

    Tween With(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `count` times in all, or Forever.
    Tween Looped(int count, Looping looping = Looping::Restart) const;
    /// Follows real time, so it also plays while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// Also killed when `owner` is gone.
    Tween OwnedBy(Lifetime owner) const;
    /// Not called for a killed tween, nor once `owner` is gone.
    Tween OnComplete(Lifetime owner, std::function<void()> call) const;
    Tween OnUpdate(Lifetime owner, std::function<void()> call) const;

    bool IsPlaying() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end, as if it had played.
    void Complete() const;

    auto operator co_await() const
    {
        return WaitUntil([tween = *this] { return !tween.IsPlaying(); });
    }

protected:
    friend class Sequence;

    std::shared_ptr<detail::TweenState> _state;
};

/// Tweens, pauses and calls on one time line.
///
///     Sequence(this).Append(grow).Join(fade).Pause(1).Append(shrink).Looped(3);
class Sequence : public Tween
{
public:
    /// Killed with `owner`, under which its calls run.
    explicit Sequence(Lifetime owner);

    /// Starts when everything so far has ended. Set the tween up fully before handing it over.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence Pause(float seconds) const;
    Sequence Call(std::function<void()> call) const;
};

}

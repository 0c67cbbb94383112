/*
 * Handles that write their settings into a shared TweenState, so copies of a handle all act on the
 * same tween. The constructor hands the state over with AddTween, and the chained calls then
 * adjust it. A Sequence is itself a tween, whose duration grows as steps are placed on its time
 * line.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Error.h"
#include "engine/tween/detail/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine
{

// Settings on an empty handle throw, whereas IsPlaying, Kill and Complete accept one.
static detail::TweenState& Require(const std::shared_ptr<detail::TweenState>& state)
{
    if (!state)
        throw InvalidOperation("The tween is empty");
    return *state;
}

Tween::Tween(Lifetime target, float duration, std::function<Apply()> begin)
    : _state(std::make_shared<detail::TweenState>())
{
    _state->target = target;
    _state->duration = std::max(duration, 0.0f);
    _state->begin = std::move(begin);
    detail::AddTween(_state);
}

Tween Tween::With(Ease ease) const
{
    Require(_state).ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const
{
    Require(_state).delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Looped(int count, Looping looping) const
{
    // A count of 0 plays once; Forever, which is -1, is passed on as it is.
    Require(_state).loops = count == 0 ? 1 : count;
    _state->looping = looping;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const
{
    Require(_state).isUnscaled = unscaled;
    return *this;
}

Tween Tween::OwnedBy(Lifetime owner) const
{
    Require(_state).owners.push_back(owner);
    return *this;
}

Tween Tween::OnComplete(Lifetime owner, std::function<void()> call) const
{
    Require(_state).onComplete.Subscribe(owner, std::move(call));
    return *this;
}

Tween Tween::OnUpdate(Lifetime owner, std::function<void()> call) const
{
    Require(_state).onUpdate.Subscribe(owner, std::move(call));
    return *this;
}

bool Tween::IsPlaying() const
{
    return _state && _state->IsPlaying();
}

// Only marks the tween as over; the completion calls are not made here.
void Tween::Kill() const
{
    if (_state)
        _state->isOver = true;
}

void Tween::Complete() const
{
    const auto state = _state; // The completion call may replace this handle.
    // A tween without a finite length has no end to jump to, so it is left as it is.
    if (state && std::isfinite(state->Length()))
        state->Seek(state->Length());
}

Sequence::Sequence(Lifetime owner) : Tween(owner, 0, nullptr)
{
    With(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Append(1 s), Join(3 s), Append(2 s) start at 0, 0 and 3 and make the duration 5. A further
    // Join would start at 3 too.
    _state->lastAppendedStart = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Insert(_state->lastAppendedStart, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    detail::TweenState& step = Require(tween._state);
    // Checked before the step is marked or added, so a refused tween stays out of the sequence.
    if (!std::isfinite(step.Length()))
        throw InvalidOperation("An endless tween cannot be part of a sequence");
    step.isInSequence = true;
    _state->steps.push_back({time, tween._state});
    // The length is read now, so a step changed later does not move the end. A step that ends
    // earlier than the others leaves the duration alone.
    _state->duration = std::max(_state->duration, time + static_cast<float>(step.Length()));
    return *this;
}

Sequence Sequence::Pause(float seconds) const
{
    return Append(Tween(_state->target, seconds, nullptr));
}

// A tween of no length whose completion makes the call. The duration stays the same, so the next
// Append starts at that moment, but a Join after it starts with the call and not with the tween
// before.
Sequence Sequence::Call(std::function<void()> call) const
{
    return Append(Tween(_state->target, 0, nullptr).OnComplete(_state->target, std::move(call)));
}

}

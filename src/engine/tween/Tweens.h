#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <functional>

/// The ready-made tweens. Each starts from the value that it finds when it begins to move.
namespace engine::Tweens
{

/// Any value that can be added and scaled. `get` and `set` are only called while `target` is there.
template <class T, class Get, class Set>
Tween Value(Lifetime target, Get get, Set set, T to, float duration)
{
    return Tween(target, duration, [get, set, to] {
        return [set, to, from = static_cast<T>(get())](float t) {
            set(t == 1 ? to : static_cast<T>(from + (to - from) * t));
        };
    });
}

/// A property of `target`: `get` and `set` are members, member functions or callables that take the target first.
template <class Target, class T, class Get, class Set>
Tween Property(Ref<Target> target, Get get, Set set, T to, float duration)
{
    return Value(
        target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, to,
        duration);
}

/// Feeds `set` with the values from `from` to `to`.
template <class T, class Set>
Tween Between(Lifetime target, T from, T to, float duration, Set set)
{
    return Value(target, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(Ref<Node> node, Vec3 position, float duration);
Tween MoveLocal(Ref<Node> node, Vec3 localPosition, float duration);
Tween Scale(Ref<Node> node, Vec3 localScale, float duration);
Tween Scale(Ref<Node> node, float localScale, float duration);
/// These two take the shortest way.
Tween Rotate(Ref<Node> node, Quat rotation, float duration);
Tween RotateLocal(Ref<Node> node, Quat localRotation, float duration);
/// Each angle runs from its reading in 0..360 to the given one, however far that is.
Tween RotateLocalAngles(Ref<Node> node, Vec3 degrees, float duration);
Tween LookAt(Ref<Node> node, Vec3 point, float duration);
/// Travels to `position` in `jumps` arcs of the given height.
Tween Jump(Ref<Node> node, Vec3 position, float height, int jumps, float duration);

/// A swing that fades out and ends where it began.
struct Shake
{
    Vec3 strength{1};
    /// Swings per second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from straight back.
    float randomness = 90;
};

Tween ShakePosition(Ref<Node> node, float duration, Shake shake);
/// The strength is in degrees.
Tween ShakeRotation(Ref<Node> node, float duration, Shake shake);
Tween ShakeScale(Ref<Node> node, float duration, Shake shake);
/// Swells by `punch` and springs back; `elasticity` is how far it swings to the other side, in 0..1.
Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Kills every tween of that target, and every sequence of that owner.
void KillAll(Lifetime target);

}

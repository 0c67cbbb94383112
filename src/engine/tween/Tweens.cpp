/*
 * Builds tweens that drive a node's position, scale and rotation. Most pair a getter with a
 * setter; the begin callback reads the start value and returns the function that applies a given
 * t. So the start is read when the tween begins to move, while goals and shake offsets are fixed
 * at the call. Shakes and punches prepare a list of offsets that Swing walks through.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/tween/detail/TweenState.h"

namespace engine::Tweens
{
namespace
{

using GetVector = Vec3 (Node::*)() const;
using SetVector = Node& (Node::*)(Vec3);

/// Settles which of Node's overloads is meant.
Tween Vector(Ref<Node> node, GetVector get, SetVector set, Vec3 to, float duration)
{
    return Property(node, get, set, to, duration);
}

Tween Turn(Ref<Node> node, Quat (Node::*get)() const, Node& (Node::*set)(Quat), Quat to, float duration)
{
    // glm::slerp negates one rotation when their dot product is negative, which gives the shorter
    // way. Nearly equal ones it mixes linearly, hence the normalizing.
    return Tween(node, duration, [=] {
        return [=, from = (*node.*get)()](float t) { (*node.*set)(glm::normalize(glm::slerp(from, to, t))); };
    });
}

/// Moves a property through offsets from its start value, at even intervals, and back to it.
Tween Swing(Ref<Node> node, GetVector get, SetVector set, std::vector<Vec3> offsets, float duration)
{
    // Rest at both ends turns n offsets into n + 1 legs. Even an empty list then has two points,
    // so size() - 2 below cannot wrap.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto begin = [=] {
        return [=, rest = (*node.*get)()](float t) {
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // With 10 offsets there are 11 legs: t = 0.5 gives place 5.5, half way through leg 5.
            // At t = 1 the cap keeps leg at 10 with along = 1, which is exactly rest.
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = Eased(Ease::OutQuad, place - static_cast<float>(leg));
            (*node.*set)(rest + Lerp(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg has its own ease; another over the whole would make the legs uneven in time.
    return Tween(node, duration, begin).With(Ease::Linear);
}

int SwingCount(int vibrato, float duration)
{
    return std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
}

std::vector<Vec3> ShakeOffsets(const Shake& shake, float duration)
{
    const int count = SwingCount(shake.vibrato, duration);
    std::vector<Vec3> offsets;
    float heading = Random::Between(0, 360);
    for (int i = 0; i < count; ++i)
    {
        heading += 180 + Random::Between(-shake.randomness, shake.randomness);
        const Vec3 direction = Euler(0, Random::Between(-shake.randomness, shake.randomness), heading) * Axis::Right;
        // For 4 swings the factors are 1, 0.75, 0.5 and 0.25; the zero that Swing appends ends the
        // fade.
        offsets.push_back(direction * shake.strength * (1 - static_cast<float>(i) / static_cast<float>(count)));
    }
    return offsets;
}

}

Tween Move(Ref<Node> node, Vec3 position, float duration)
{
    return Vector(node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween MoveLocal(Ref<Node> node, Vec3 localPosition, float duration)
{
    return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, duration);
}

Tween Scale(Ref<Node> node, Vec3 localScale, float duration)
{
    return Vector(node, &Node::LocalScale, &Node::SetLocalScale, localScale, duration);
}

Tween Scale(Ref<Node> node, float localScale, float duration)
{
    return Scale(node, Vec3(localScale), duration);
}

Tween Rotate(Ref<Node> node, Quat rotation, float duration)
{
    return Turn(node, &Node::Rotation, &Node::SetRotation, rotation, duration);
}

Tween RotateLocal(Ref<Node> node, Quat localRotation, float duration)
{
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, localRotation, duration);
}

Tween RotateLocalAngles(Ref<Node> node, Vec3 degrees, float duration)
{
    return Vector(node, &Node::LocalAngles, &Node::SetLocalAngles, degrees, duration);
}

Tween LookAt(Ref<Node> node, Vec3 point, float duration)
{
    // Read at the call, so the node must exist by then, and moving it later does not change the
    // goal.
    const Vec3 direction = Normalized(point - node->Position());
    return Rotate(node, direction == Vec3(0) ? node->Rotation() : LookRotation(direction), duration);
}

Tween Jump(Ref<Node> node, Vec3 position, float height, int jumps, float duration)
{
    const auto begin = [=] {
        return [=, from = node->Position()](float t) {
            // The height factor is 0 at both ends of an arc and 1 in its middle: with 2 jumps, t =
            // 0.25 is at full height and t = 0.5 touches down.
            const float arc = Repeat(t * static_cast<float>(jumps), 1);
            node->SetPosition(Lerp(from, position, t) + Axis::Up * (4 * arc * (1 - arc) * height));
        };
    };
    return Tween(node, duration, begin).With(Ease::Linear);
}

Tween ShakePosition(Ref<Node> node, float duration, Shake shake)
{
    return Swing(node, &Node::LocalPosition, &Node::SetLocalPosition, ShakeOffsets(shake, duration), duration);
}

Tween ShakeRotation(Ref<Node> node, float duration, Shake shake)
{
    return Swing(node, &Node::LocalAngles, &Node::SetLocalAngles, ShakeOffsets(shake, duration), duration);
}

Tween ShakeScale(Ref<Node> node, float duration, Shake shake)
{
    return Swing(node, &Node::LocalScale, &Node::SetLocalScale, ShakeOffsets(shake, duration), duration);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i)
    {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        // Odd swings go to the other side, or just to rest when elasticity is 0. A punch of 0.2
        // with 5 swings and elasticity 1 gives 0.2, -0.16, 0.12, -0.08 and 0.04.
        offsets.push_back(punch * fade * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(node, &Node::LocalScale, &Node::SetLocalScale, std::move(offsets), duration);
}

void KillAll(Lifetime target)
{
    detail::KillTweensOf(target);
}

}

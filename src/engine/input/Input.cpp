/*
 * Turns queued device events into a state that stays the same for the whole frame. `Push` only
 * queues; `ReadQueue` clears what belonged to the last frame and then passes each event to the
 * matching `State::Read`, which updates the keys, touches and mouse that the getters report. The
 * left mouse button and mouse movement are also fed through the touch path, as `MouseFinger`.
 */
#include "engine/input/Input.h"

#include "engine/core/RunLocal.h"

#include <bitset>
#include <utility>

namespace engine::Input
{
namespace
{

using Keys = std::bitset<static_cast<int>(Key::Count)>;

// `held`, `mousePosition`, `cursor` and `isTyping` last from frame to frame, while `events`,
// `pressed`, `released`, `mouseDelta` and `wheel` start afresh in each `ReadQueue`.
struct State
{
    void Read(const TouchEvent& event);
    void Read(const KeyEvent& event);
    void Read(const MouseMoveEvent& event);
    void Read(const WheelEvent& event);
    void Read(const TextEvent& event) { events.push_back(event); }

    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Keys held, pressed, released;
    Vec2 mousePosition, mouseDelta;
    float wheel = 0;
    CursorMode cursor = CursorMode::Free;
    bool isTyping = false;
};

RunLocal<State> state;

void State::Read(const TouchEvent& event)
{
    // Ended touches are skipped, so a finger that lifts and lands again within one frame gets a
    // second entry.
    const auto touch =
        std::ranges::find_if(touches, [&](const Touch& each) { return each.finger == event.finger && !each.ended; });
    const bool isDown = touch != touches.end();
    if (isDown == (event.phase == TouchPhase::Down))
        return; // A second down, or a move or up without a down.

    events.push_back(event);
    if (!isDown)
    {
        touches.push_back({event.finger, event.position, event.position, Vec2(0), true, false});
        return;
    }
    // Sums up all moves of the frame: from x = 10 over 14 to 20 gives 4 + 6 = 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    touch->ended = event.phase == TouchPhase::Up;
}

void State::Read(const KeyEvent& event)
{
    events.push_back(event);
    // Under a locked cursor a press makes no touch, but a release still goes through, so that a
    // touch begun before the lock can end. Without such a touch the release is dropped.
    if (event.key == Key::MouseLeft && !(event.isDown && cursor == CursorMode::Locked))
        Read(TouchEvent{event.isDown ? TouchPhase::Down : TouchPhase::Up, MouseFinger, mousePosition});

    const auto index = static_cast<std::size_t>(event.key);
    // Only presses of keyboard keys are held back while typing. Releases pass, so a key that was
    // down before typing began does not stay held.
    const bool isTyped = isTyping && event.isDown && event.key < Key::MouseLeft;
    // The comparison with `held` filters out auto-repeat. A key that goes down and up within one
    // frame ends up in both `pressed` and `released`, but not in `held`.
    if (event.key == Key::None || isTyped || held.test(index) == event.isDown)
        return;
    held.set(index, event.isDown);
    (event.isDown ? pressed : released).set(index);
}

void State::Read(const MouseMoveEvent& event)
{
    events.push_back(event);
    mouseDelta += event.delta;
    if (cursor == CursorMode::Locked)
        return;
    // Not reached while locked, so the position stays where the lock found it.
    mousePosition = event.position;
    // Dropped by the touch reader unless the left button has a touch under way.
    Read(TouchEvent{TouchPhase::Move, MouseFinger, mousePosition});
}

void State::Read(const WheelEvent& event)
{
    events.push_back(event);
    wheel += event.notches;
}

float KeyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive)
{
    // Each side counts once: D with Right gives 1, D with A gives 0.
    return static_cast<float>((IsHeld(positive) || IsHeld(otherPositive)) -
                              (IsHeld(negative) || IsHeld(otherNegative)));
}

}

void Push(InputEvent event)
{
    state->queue.push_back(std::move(event));
}

const std::vector<InputEvent>& Events()
{
    return state->events;
}

bool IsHeld(Key key)
{
    return state->held.test(static_cast<std::size_t>(key));
}

bool WasPressed(Key key)
{
    return state->pressed.test(static_cast<std::size_t>(key));
}

bool WasReleased(Key key)
{
    return state->released.test(static_cast<std::size_t>(key));
}

Vec2 MoveAxes()
{
    return {KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up)};
}

const std::vector<Touch>& Touches()
{
    return state->touches;
}

Vec2 MousePosition()
{
    return state->mousePosition;
}

Vec2 MouseDelta()
{
    return state->mouseDelta;
}

float Wheel()
{
    return state->wheel;
}

CursorMode Cursor()
{
    return state->cursor;
}

void SetCursor(CursorMode mode)
{
    // Events are judged by the mode at the time they are read, so this also affects those already
    // queued.
    state->cursor = mode;
}

bool IsTyping()
{
    return state->isTyping;
}

void SetTyping(bool typing)
{
    state->isTyping = typing;
}

void detail::ReadQueue()
{
    State& input = *state;
    input.events.clear();
    input.pressed.reset();
    input.released.reset();
    input.mouseDelta = Vec2(0);
    input.wheel = 0;
    // Must come before the queue is read: it removes touches that ended last frame, and the loop
    // after it would otherwise wipe `began` and `delta` of new ones.
    std::erase_if(input.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : input.touches)
    {
        touch.began = false;
        touch.delta = Vec2(0);
    }

    for (const InputEvent& event : input.queue)
        std::visit([&input](const auto& each) { input.Read(each); }, event);
    input.queue.clear();
}

}

#pragma once

#include "playtest/harness/Hands.h"

namespace playtest
{

/// What the monkeys have in common: dice, and actions that are broken off at any moment.
class Mischief
{
protected:
    /// `inspect` runs after every frame, and fails the playtest if it throws a Failure.
    Mischief(Playtest& test, std::function<void()> inspect);

    bool Chance(float probability) { return _test.random.Value() < probability; }
    Vec2 Anywhere();
    template <class T>
    T OneOf(const std::vector<T>& choices)
    {
        return choices.at(_test.random.Below(0, int(choices.size())));
    }

    /// Breaks off when the time is up. To fail at it is no fault of the game's; a failed inspection is.
    void Attempt(double seconds, const std::function<void()>& action);
    /// Ends the attempt under way, if any, with this frame.
    void BreakOff();
    /// Lets the attempt under way take as long as it needs.
    void TakeTime() { _deadline.reset(); }

    /// The middles of the buttons that a tap would land on.
    static std::vector<Vec2> ButtonsInReach();
    /// Two at once, now and then.
    void TouchAnyButton(Hands& hands, int finger);
    void TypeAnything();
    void ResizeAnyhow();

    static constexpr int SecondThumb = 6;

private:
    struct BrokenOff
    {
    };

    Playtest& _test;
    /// Ends the inspection with the monkey.
    Scope _inspection;
    std::optional<double> _deadline;
    bool _isInspecting = false;
};

}

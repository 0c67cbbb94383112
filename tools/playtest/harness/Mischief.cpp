/*
 * Gives random players their dice and cuts off what they are doing. Attempt sets a deadline, and a
 * hook after each frame inspects the game and throws BrokenOff once that deadline has passed. An
 * action is therefore only cut off where it lets frames go by.
 */
#include "playtest/harness/Mischief.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/controls/Button.h"

namespace playtest
{

Mischief::Mischief(Playtest& test, std::function<void()> inspect) : _test(test)
{
    test.AfterEachFrame(_inspection, [this, inspect] {
        // Stays true when the inspection throws, by which Attempt knows that the failure is not
        // the action's own.
        _isInspecting = true;
        inspect();
        _isInspecting = false;
        if (_deadline && _test.Seconds() > *_deadline)
            throw BrokenOff();
    });
}

Vec2 Mischief::Anywhere()
{
    return Screen::Size() * Vec2{_test.random.Value(), _test.random.Value()};
}

void Mischief::Attempt(double seconds, const std::function<void()>& action)
{
    _deadline = _test.Seconds() + seconds;
    try
    {
        action();
    }
    catch (const BrokenOff&)
    {
    }
    catch (const std::exception& error)
    {
        // Goes on only after a plain failure of the action; a failed inspection, a game that has
        // stopped or an uncaught exception ends the playtest.
        if (_isInspecting || !_test.IsRunning() || UncaughtCount() > 0 || _test.Uncaught() > 0)
            throw;
        if (_test.options.verbose)
            _test.Say(error.what());
    }
    // Must come before the step, or the hook could throw BrokenOff where nothing here catches it.
    _deadline.reset();
    _test.Step();
}

void Mischief::BreakOff()
{
    // Any time after zero is past this deadline, so the hook throws after the current frame.
    // Without an attempt none is set, as nobody would catch the throw.
    if (_deadline)
        _deadline = 0;
}

std::vector<Vec2> Mischief::ButtonsInReach()
{
    std::vector<Vec2> points;
    for (const Ref<Button>& button : Scenes::FindAll<Button>())
        if (Hands::IsInReach(*button->widget))
            points.push_back(button->widget->ScreenRect().Center());
    return points;
}

void Mischief::TouchAnyButton(Hands& hands, int finger)
{
    const std::vector<Vec2> points = ButtonsInReach();
    const bool isDouble = Chance(0.25f);
    // The second thumb has its own finger number, so both are down at once, perhaps on the same
    // button.
    if (isDouble)
        hands.Touch(OneOf(points), SecondThumb);
    hands.Touch(OneOf(points), finger);
    _test.Wait(_test.random.Between(0.02f, 0.3f));
    hands.Lift(finger);
    if (isDouble)
        hands.Lift(SecondThumb);
    _test.Step();
}

void Mischief::TypeAnything()
{
    // Among these are a number too large for 32 bits, markup with a format placeholder, and
    // right-to-left text.
    Hands(_test).Type(OneOf<std::string>({"0", "7", "99999999999", "-3", " ", "<b>{0}", "مرحبا", "1e9"}));
}

void Mischief::ResizeAnyhow()
{
    _test.Resize(OneOf<Vec2>({{1280, 720}, {2400, 1080}, {1024, 768}, {800, 480}}));
}

}

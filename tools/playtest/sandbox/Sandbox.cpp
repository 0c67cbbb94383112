#include "playtest/sandbox/Sandbox.h"

namespace playtest::sandbox
{

static void Play(Playtest& test)
{
    test.Start([] {});
    test.Step();
}

static const Scenario scenario("sandbox", "The engine alone: physics, navigation, picture and widgets", Play);

}

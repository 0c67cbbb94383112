/*
 * Runs the five engine acts one after another on the same Playtest, as the sandbox scenario.
 */
#include "playtest/sandbox/Sandbox.h"

namespace playtest::sandbox
{

static void Play(Playtest& test)
{
    PushCrateThroughTrigger(test);
    WalkRoundObstacle(test);
    DropRagdoll(test);
    ShowPicture(test);
    WorkWidgets(test);
}

static const Scenario scenario("sandbox", "The engine alone: physics, navigation, picture and widgets", Play);

}

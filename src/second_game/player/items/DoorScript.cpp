/*
 * Toggles a door and keeps its navigation obstacle, collider, clip and sound in step with
 * isOpened.
 */
#include "second_game/player/items/DoorScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "second_game/game/AudioManager.h"

namespace Quendal
{

void DoorScript::TryToOpen()
{
    if (Time::Now() < LastTimeTry + 1)
        return;
    LastTimeTry = Time::Now();

    isOpened = !isOpened;
    node->Require<NavObstacle>().SetEnabled(!isOpened);
    // A trigger does not block, so an open door can be walked through.
    node->Require<Collider>().SetTrigger(isOpened);
    ClipPlayer& animation = node->Require<ClipPlayer>();
    if (isOpened)
    {
        animation.PlayForwards("DoorOpen");
        Sounds().Play_Door_Wooden_Open();
    }
    else
    {
        animation.PlayBackwards("DoorOpen");
        Sounds().Play_Door_Close();
    }
}

Routine DoorScript::OpenTheDoor()
{
    // Takes back the one-second wait: after a try at 10.0 the mark becomes 9.0, and the call at
    // 10.5 passes. Another try during the pause sets a new mark, and this one is then refused.
    LastTimeTry -= 1;
    co_await Seconds(0.5);
    TryToOpen();
}

}

/*
 * Hands out one shared set of input actions and enables them together; a new action must also join
 * Enable's list.
 */
#include "floor/input/GameActions.h"

GameActions& GameActions::Instance()
{
    static RunLocal<GameActions> actions;
    return *actions;
}

void GameActions::Enable()
{
    for (InputAction* action : {&JumpAction, &SprintAction, &interactionButton, &moveOrPlaceObject, &dropObject,
                                &openBox, &openShop, &rotateLeft, &rotateRight, &sellObject})
        action->Enable();
}

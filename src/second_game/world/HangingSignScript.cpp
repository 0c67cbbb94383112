/*
 * Shows the sign if the game has it active, and on Flip toggles the shop between open and closed,
 * with a message, an animation and a sound.
 */
#include "second_game/world/HangingSignScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void HangingSignScript::OnStart()
{
    node->SetActive(Game().isHangingSignActive);
}

void HangingSignScript::Flip()
{
    const bool opens = !Game().isShopOpen;
    Game().isShopOpen = opens;
    Hud().Show_Warning_Not(opens ? "Store is Open!" : "Store is Closed!", opens);
    // One clip serves both ways: closing plays it in reverse.
    ClipPlayer& animation = node->Require<ClipPlayer>();
    if (opens)
        animation.PlayForwards("HangingSign_Flip");
    else
        animation.PlayBackwards("HangingSign_Flip");
    node->Require<AudioSource>().Play();
}

}

/*
 * Sends a customer to a waiting spot by the checkout, polls the racks once a second and picks the
 * next state from the result. WaitProductInRacks leaves its answer in IsFounded while it runs down
 * the indicator bar, and Run reads it to choose between shopping and leaving. Exit takes the bar
 * down.
 */
#include "characters/customers/NoProductState.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/customers/AddBasketProductsState.h"
#include "characters/customers/NPCClient.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/racks/RacksModule.h"

namespace StateMachine::NPC::States
{

Task<> NoProductState::Run()
{
    Log::Info("TEST: {0} Enter", "NoProductState");
    // The same object can be entered again, and a true left from last time would skip the wait.
    IsFounded = false;
    const Ref<Node> point = _boxOfficeMiniGameRef.Value().NpcNoProductsPoint;
    NavMeshAgentController& motion = _npcClient.Motion();
    co_await motion.WalkTo(motion.FreeSpotAt(point->Position(), -point->Forward()), _stoppingDistance);
    co_await motion.TurnTo(point->Rotation());
    _npcClient.SetIndicatorSprite(IndicatorType::EmotionSadness);

    co_await WaitProductInRacks();
    if (IsFounded)
        _npcClient.SetState<AddBasketProductsState>();
    else
        _npcClient.SetState<GoAwayAndDestroySelfState>();
}

Task<> NoProductState::WaitProductInRacks()
{
    for (int timeLeft = _waitTime; timeLeft > 0 && !IsFounded;)
    {
        co_await Seconds(1);
        // With 60 seconds to wait, the first step shows 59/60 and the last 0. The cast keeps the
        // division from being cut to whole numbers.
        _npcClient.Container().NpcIndicator->SetBarValue(float(--timeLeft) / _waitTime);
        IsFounded = bool(_racksModule.FindNotEmptyRackStash());
    }
}

void NoProductState::Exit()
{
    _npcClient.Container().NpcIndicator->DisableBar();
    Log::Info("TEST: {0} Exit", "NoProductState");
    NpcState::Exit();
}

}

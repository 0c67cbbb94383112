/*
 * Current_HandType decides what is shown: Switch_Hand sets it and the two tool nodes together,
 * while the bare hands are worked out anew in each late update.
 */
#include "second_game/player/FPSHandRotator.h"

#include "engine/animation/ClipPlayer.h"
#include "second_game/game/AudioManager.h"
#include "second_game/player/HeroPlayerScript.h"

namespace Quendal
{

void FPSHandRotator::Switch_Hand(Hand_Type t)
{
    if (t == Current_HandType)
        return;
    Current_HandType = t;
    Hammer->SetActive(t == Hand_Type::Build);
    Broom->SetActive(t == Hand_Type::Clean);
}

Routine FPSHandRotator::Switch_Hand_InTime(Hand_Type t, float seconds)
{
    // Whatever is in hand when the wait ends is replaced, even if it was chosen during the wait.
    co_await Seconds(seconds);
    Switch_Hand(t);
}

void FPSHandRotator::AnimateHand(InteractionType verb)
{
    // The broom moves for cleaning alone, while the hammer also swings for None.
    if (Current_HandType == Hand_Type::Clean && verb == InteractionType::Clean)
    {
        Broom->Require<ClipPlayer>().Play("Sweep");
        Sounds().Play_Audio_Cleaning();
    }
    else if (Current_HandType == Hand_Type::Build && (verb == InteractionType::Build || verb == InteractionType::None))
    {
        Hammer->Require<ClipPlayer>().Play("Swing");
        Sounds().Play_Audio_Building();
    }
}

void FPSHandRotator::Hide_HandParent()
{
    Switch_Hand(Hand_Type::Free);
    // Switch_Hand returns early when the hands are already free, so the tools are switched off
    // here in any case.
    Hammer->SetActive(false);
    Broom->SetActive(false);
    Hands_Parent->SetActive(false);
}

void FPSHandRotator::OnLateUpdate()
{
    // At the register they would cover the keys.
    BareHands->SetActive(Current_HandType == Hand_Type::Free && !Hero().IsServing());
}

}

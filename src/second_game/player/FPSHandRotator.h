/*
 * One shared tool state, reached through Tools(), that interaction, sprinting and hand animation
 * go by.
 */
#pragma once

#include "engine/Engine.h"
#include "second_game/player/items/ItemType.h"

namespace Quendal
{

/// The tool in the player's hands.
class FPSHandRotator final : public Behaviour, public Singleton<FPSHandRotator>
{
public:
    void Switch_Hand(Hand_Type t);
    Routine Switch_Hand_InTime(Hand_Type t, float seconds);
    void AnimateHand(InteractionType verb);
    void Hide_HandParent();
    // Hide_HandParent has put the tool away, so this brings back free hands unless Switch_Hand ran
    // in between.
    void Show_HandParent() { Hands_Parent->SetActive(true); }

    Ref<Node> Hands_Parent;
    Ref<Node> BareHands;
    Ref<Node> Hammer;
    Ref<Node> Broom;
    // Change it through Switch_Hand, or the tool nodes no longer match it.
    Hand_Type Current_HandType = Hand_Type::Free;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnLateUpdate() override;
};

inline FPSHandRotator& Tools()
{
    return FPSHandRotator::Instance();
}

}

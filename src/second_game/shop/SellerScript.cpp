/*
 * Turns the supplier towards the player at each talk and decides what the talk brings. Until the
 * first meeting is saved as done, each talk shows one line; after that it opens the shop panel.
 */
#include "second_game/shop/SellerScript.h"

#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/SpeechManager.h"

namespace Quendal
{

void SellerScript::Talk()
{
    StartRotation();
    if (Preferences::GetInt(Keys::MetSeller) != 0)
        return Hud().Show_Panel_SellerShop();

    SpeechManager::Instance().Show_Speach(MeetingConversations.at(MeetingConversationIndex), Name, *node);
    // With three lines the index goes 0, 1, 2, and the third talk saves the meeting as done.
    if (MeetingConversationIndex + 1 < std::ssize(MeetingConversations))
        ++MeetingConversationIndex;
    else
        SaveInt(Keys::MetSeller, 1);
}

void SellerScript::StartRotation()
{
    startRotation = node->Rotation();
    // Taken once per talk: the supplier does not follow a player who walks on.
    targetRotation = LookRotation(Hero().node->Position() - node->Position());
    rotationTime = 0;
    isRotating = true;
}

void SellerScript::OnUpdate()
{
    if (!isRotating)
        return;
    rotationTime += Time::Delta();
    // The elapsed time is also the blend factor, so a turn takes about one second.
    node->SetRotation(Slerp(startRotation, targetRotation, rotationTime));
    isRotating = rotationTime < 1;
}

void SellerScript::Leave()
{
    Hud().Hide_Panel_SellerShop(false);
}

}

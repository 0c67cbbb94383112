/*
 * Works a bin by two sensors: the player entering or leaving the near one moves the lid, and items
 * entering the inside one are disposed of while isOpened is set. OnCreate wires both sensors.
 * SetOpened changes the flag, and Swallow reads it.
 */
#include "second_game/player/items/BinScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Tags.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/OrderBox.h"

namespace Quendal
{

void BinScript::OnCreate()
{
    near->OnEnter.Subscribe(this, [this](const Collider& other) {
        if (other.node->tag == Tags::Player)
            SetOpened(true);
    });
    near->OnExit.Subscribe(this, [this](const Collider& other) {
        // A throw switches the player's collider off for a moment, which is no reason to shut the lid.
        if (other.node->tag == Tags::Player && other.IsEnabled())
            SetOpened(false);
    });
    inside->OnEnter.Subscribe(this, &BinScript::Swallow);
}

void BinScript::SetOpened(bool opened)
{
    // exchange stores the new state and hands back the old one, so a repeated call starts neither
    // the clip nor the sound again.
    if (std::exchange(isOpened, opened) == opened)
        return;
    node->Require<ClipPlayer>().Play(opened ? "BinOpeningAnim" : "BinClosingAnim");
    if (opened)
        Sounds().Play_Audio_BinOpen();
    else
        Sounds().Play_Audio_BinClose();
}

void BinScript::Swallow(const Collider& other)
{
    const Ref<ItemScript> item = other.node->Get<ItemScript>();
    const Ref<RigidBody> body = other.Body();
    // A carried box is kinematic (see CarriedBox::SetHeld), so it has to be let go before it
    // counts. The test runs on entry alone: an item that is already inside when the lid opens is
    // not looked at then.
    if (!isOpened || other.node->tag != Tags::Item || !item || !body || body->IsKinematic())
        return;

    if (item->itemType == ItemType::Box)
        item->UseUp();
    else if (const Ref<OrderBox> box = other.node->Get<OrderBox>(); box && box->isEmpty())
        box->DestroyTheOrderBox();
}

}

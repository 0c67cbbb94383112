/*
 * Moves a box between the world and the camera. PickUp hangs it on the camera's node and Throw
 * lets it go with a push; both go through SetHeld, which switches body, collider, layer and the
 * hero's flag together. OnCreate must come first, since it finds the body and notes the size that
 * Throw restores.
 */
#include "second_game/player/items/CarriedBox.h"

#include "second_game/game/GameLayers.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/InventoryManager.h"

namespace Quendal
{

void CarriedBox::OnCreate()
{
    rigidbody = node->Require<RigidBody>();
    collider = node->Require<Collider>();
    initialSize = node->LocalScale();
}

void CarriedBox::PickUp(Vec3 beforeCamera, float scale)
{
    Inventory().CancelLocating();
    SetHeld(true);
    node->SetParent(CameraScript::Instance().node);
    node->SetLocalPosition(beforeCamera).SetLocalRotation(NoRotation).SetLocalScale(scale);
    Tools().Switch_Hand(Hand_Type::Free);
}

void CarriedBox::Throw()
{
    node->SetParent(nullptr);
    node->SetLocalScale(initialSize);
    SetHeld(false);
    Hero().RemovingBox();
    // SetHeld(false) has to come before this, as a kinematic body does not react to impulses.
    // Forward plus up is about 1.41 long, so the push is about 4.24, at 45 degrees.
    rigidbody->AddImpulse((node->Forward() + node->Up()) * 3.0f);
}

void CarriedBox::SetHeld(bool held)
{
    isHolding = Hero().isHoldingBox = held;
    node->SetLayerOfTree(held ? GameLayers::InHand : Layers::Default);
    rigidbody->SetKinematic(held).useGravity = !held;
    collider->SetEnabled(!held);
}

}

/*
 * Casts a ray from the camera through each new touch and passes what it hits, a payment or a
 * product, to the register's mini-game.
 */
#include "floor/checkout/StoreInputCheck.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "floor/checkout/BoxOfficeCatchedProduct.h"
#include "floor/checkout/BoxOfficeMiniGame.h"

namespace MiniGames::BoxOfficeMiniGame
{

void StoreInputCheck::OnUpdate()
{
    // Only the frame in which a finger lands counts, so holding it does not repeat the tap, and
    // fingers on widgets do not reach the goods behind.
    for (const Touch& touch : Input::Touches())
        if (touch.began && !Widgets::HasFinger(touch.finger))
            CheckInput(touch.startPosition);
}

void StoreInputCheck::CheckInput(Vec2 screenPoint)
{
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint));
    if (!hit)
        return;
    if (const auto payment = hit->node->Get<PaymentObject>())
        boxOfficeMiniGame->SetMoneyFromClient(payment->PaymentType);
    if (const auto product = hit->node->Get<BoxOfficeCatchedProduct>())
        boxOfficeMiniGame->CheckProduct(product);
}
}

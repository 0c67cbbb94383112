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
    for (const Touch& touch : Input::Touches())
        if (touch.began && !Widgets::HasFinger(touch.finger))
            CheckInput(touch.startPosition);
}

// Whatever else stands in the way, such as the next customer or a product already scanned, does not take the tap.
void StoreInputCheck::CheckInput(Vec2 screenPoint)
{
    for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(screenPoint)))
    {
        if (const auto payment = hit.node->Get<PaymentObject>())
            return boxOfficeMiniGame->SetMoneyFromClient(payment->PaymentType);
        if (const auto product = hit.node->Get<BoxOfficeCatchedProduct>())
        {
            boxOfficeMiniGame->CheckProduct(product);
            return;
        }
    }
}

}

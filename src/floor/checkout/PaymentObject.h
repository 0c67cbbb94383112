#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

#include <map>

namespace GamePlayMech
{

enum class PaymentType
{
    None,
    Cash,
    Card
};

/// The cash or card that a customer holds out. It can be tapped only while it is shown.
class PaymentObject : public Behaviour
{
public:
    void SetPaymentType(::PaymentType paymentType) { PaymentType = paymentType; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return _collider->IsEnabled(); }

    std::map<::PaymentType, Ref<Node>> paymentObject;
    ::PaymentType PaymentType = ::PaymentType::None;

private:
    void OnCreate() override
    {
        _collider = node->Require<Collider>();
        Hide();
    }

    void SetShown(bool isShown)
    {
        _collider->SetEnabled(isShown);
        for (const auto& [type, model] : paymentObject)
            model->SetActive(isShown && type == PaymentType);
    }

    Ref<Collider> _collider;
};

}

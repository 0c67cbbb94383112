#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace engine
{
class Button;
}
class GoldModule;

namespace Systems::PlaceableObjectSystem
{

/// The HUD panel of "UIMoveState". It answers its buttons, and their keys, while it is shown.
class MoveObjectUI : public Behaviour
{
public:
    void Construct(ObjectPlacerController& objectPlacer, GoldModule& goldModule);

    void RotateLeft();
    void RotateRight();
    void SellObject();
    void PlaceObject();
    void PlaceObjectInteract(bool isInteractable);

    Ref<Button> _rotateLeft;
    Ref<Button> _rotateRight;
    Ref<Button> _sellButton;
    Ref<Button> _placeButton;

private:
    void OnEnable() override;

    Ref<ObjectPlacerController> _objectPlacer;
    Ref<GoldModule> _goldModule;
};

}

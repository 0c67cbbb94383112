#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Collider.h"

namespace Quendal
{

class CashRegister;
class FirstPersonController;
class ItemScript;
class PhysicalEquipmentDetails;

/// The player: health and stamina, and acting on whatever is under the crosshair.
class HeroPlayerScript final : public Behaviour, public Singleton<HeroPlayerScript>
{
public:
    static constexpr float LookDistance = 2;

    /// Runs in every frame in which the on-screen button is held.
    void Interact();
    void PointerDown() { Hold(isButtonInteractHeld, _interactPressed); }
    void PointerUp() { LetGo(isButtonInteractHeld, _interactPressed); }
    void PointerDownForGettingItemBack() { Hold(isButtonGettingItemBackInteractHeld, _takeBackPressed); }
    void PointerUpForGettingItemBack() { LetGo(isButtonGettingItemBackInteractHeld, _takeBackPressed); }
    void GrabBack();
    void GrabTheItemBackToInventory(PhysicalEquipmentDetails& item);
    /// Keeps a carried box, which could otherwise never be put down.
    void ForgetItem();

    void Heal();
    void Rest();
    void IncreaseStamina();

    void DeactivatePlayer();
    void ActivatePlayer();
    void ActivatePlayerInputs();
    /// Stops walking, looking and acting, for a panel or for sleep.
    void Freeze();
    void Release();
    bool IsFrozen() const;
    /// At a register that has a customer.
    bool IsServing() const;
    /// Lets a box that is let go pass through the player for a moment.
    Routine RemovingBox();

    void SetHeroBusy(bool busy) { isHeroBusy = busy; }
    bool GetHeroBusy() const { return isHeroBusy; }
    void Grab_Key(int id) { Keys_Grabbed.push_back(id); }
    int GetCurrentKey() const { return currentKeyIdinHands; }
    void ChangeTag(bool hide);

    Ref<FirstPersonController> motor;
    Ref<CharacterCollider> characterCollider;
    /// A trigger around the body, which notices registers.
    Ref<Collider> capsuleCollider;
    float Health = 100;
    float TotalHealth = 100;
    float Stamina = 1000;
    float TotalStamina = 1000;
    std::vector<int> Keys_Grabbed;
    int currentKeyIdinHands = -1;
    bool isHoldingBox = false;
    bool isHeroBusy = false;
    double LastInteractedTime = 0;
    Ref<ItemScript> InteractableObject;
    Ref<PhysicalEquipmentDetails> GrableObject;
    Ref<CashRegister> currentCashRegister;
    LayerMask LayersToCheck;
    bool isButtonInteractHeld = false;
    bool isButtonGettingItemBackInteractHeld = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Hold(bool& held, std::int64_t& pressedFrame);
    void LetGo(bool& held, std::int64_t pressedFrame);
    /// True when the press was for the register.
    bool ClickRegister(const Ray& ray);
    /// False when the thing ahead takes no interaction.
    bool Look(const Ray& ray);
    /// False when the item still selected takes no interaction.
    bool LookAtNothing();
    void LookAtEquipment(PhysicalEquipmentDetails& equipment);
    void ReadInteractKey();
    void Maintain(ItemScript& item);

    /// The frames in which the on-screen buttons went down: a quick tap goes down and up within one frame, and the
    /// button then counts as held until that frame's end, or the tap would do nothing.
    std::int64_t _interactPressed = -1, _takeBackPressed = -1;
    std::vector<bool*> _lettingGo;
};

inline HeroPlayerScript& Hero()
{
    return HeroPlayerScript::Instance();
}

}

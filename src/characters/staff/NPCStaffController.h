/*
 * Holds what hiring needs: a prefab for each type, the services that the roles are given, and a
 * record of who has been made. Construct must run before OnStart, whose routine uses the licence
 * module.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCStateMachine.h"

#include <map>

class BoxOfficeMiniGameRef;
class DeliveryModule;
class InteractableGarbageBinRef;
class LicenseModule;
class RacksModule;

namespace StateMachine::NPC::Controllers
{

// Serves as the key of both maps below, and the licence name is derived from it.
enum class NPCStaffType
{
    Merchandiser,
    Cashier
};

/// Makes one member of staff for each staff licence that the player owns. They stay for good.
class NPCStaffController : public Behaviour
{
public:
    void Construct(RacksModule& racksModule, DeliveryModule& deliveryModule, LicenseModule& licenseModule,
                   BoxOfficeMiniGameRef& boxOfficeMiniGameRef, InteractableGarbageBinRef& interactableGarbageBinRef);

    // Needs an entry for each type that can be licensed.
    std::map<NPCStaffType, Template> npcStaffPrefabs;

private:
    void OnStart() override { HireWithLicenses(); }
    Routine HireWithLicenses();
    void CreateStaff();
    void CreateNpc(NPCStaffType npcStaffType);

    // Holds at most one character for each type.
    std::map<NPCStaffType, Ref<NPCStateMachine>> _createdNpcStaff;
    BoxOfficeMiniGameRef* _boxOfficeMiniGameRef = nullptr;
    Ref<LicenseModule> _licenseModule;
    RacksModule* _racksModule = nullptr;
    Ref<DeliveryModule> _deliveryModule;
    InteractableGarbageBinRef* _interactableGarbageBinRef = nullptr;
};

}

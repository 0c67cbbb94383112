/*
 * Turns staff licences into characters. The routine waits until the licence module is ready, then
 * checks the licences once and again after each purchase. CreateStaff goes through both types, and
 * CreateNpc passes over those already made, so repeated checks add nobody twice.
 */
#include "characters/staff/NPCStaffController.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCController.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/staff/NPCCashier.h"
#include "characters/staff/NPCMerchandiser.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "economy/licenses/LicenseModule.h"
#include "floor/delivery/DeliveryModule.h"

namespace StateMachine::NPC::Controllers
{

/// Of the licence, and of the character.
static std::string NameOf(NPCStaffType type)
{
    // Whatever is not a cashier is named a merchandiser, so a further type would need its own case
    // here as well as in CreateNpc.
    return fmt::format("NPC_{0}", type == NPCStaffType::Cashier ? "Cashier" : "Merchandiser");
}

void NPCStaffController::Construct(RacksModule& racksModule, DeliveryModule& deliveryModule,
                                   LicenseModule& licenseModule, BoxOfficeMiniGameRef& boxOfficeMiniGameRef,
                                   InteractableGarbageBinRef& interactableGarbageBinRef)
{
    _racksModule = &racksModule;
    _deliveryModule = deliveryModule;
    _licenseModule = licenseModule;
    _boxOfficeMiniGameRef = &boxOfficeMiniGameRef;
    _interactableGarbageBinRef = &interactableGarbageBinRef;
}

Routine NPCStaffController::HireWithLicenses()
{
    co_await WaitUntil([this] { return _licenseModule->IsInited; });
    _licenseModule->OnBuySomething.Subscribe(WhileEnabled(), [this] { CreateStaff(); });
    // Covers the licences owned before the subscription, for which no purchase event will come.
    CreateStaff();
}

void NPCStaffController::CreateStaff()
{
    for (const NPCStaffType type : {NPCStaffType::Merchandiser, NPCStaffType::Cashier})
        if (_licenseModule->LicenseIsBuyedById(NameOf(type)))
            CreateNpc(type);
}

void NPCStaffController::CreateNpc(NPCStaffType npcStaffType)
{
    // Each purchase runs through all the types again, so most calls for a licensed type can end
    // here.
    if (_createdNpcStaff.contains(npcStaffType))
        return;
    AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::Market);
    // The body comes first because the role needs its animator. The lookup with at() throws if no
    // prefab is set for the type.
    NPCStateMachine& character =
        InstantiateCharacter(npcStaffPrefabs.at(npcStaffType), *node, NameOf(npcStaffType), start.Position());
    Animator& animator = character.CharacterAvatar().Animator();

    if (npcStaffType == NPCStaffType::Cashier)
        character.Init(std::make_shared<NPCCashier>(character, animator, start, *_boxOfficeMiniGameRef));
    else
        character.Init(std::make_shared<NPCMerchandiser>(*_deliveryModule, character, animator, start, *_racksModule,
                                                         *_interactableGarbageBinRef));
    // This entry is what makes later calls for the same type return early.
    _createdNpcStaff[npcStaffType] = character;
}

}

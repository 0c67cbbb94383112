/*
 * Controls the arrival of customers with a repeating routine: CanCreateNpc is the gate and
 * CreateNpc the step behind it. The list of living customers feeds back into the gate, so each
 * departure makes room for another arrival. Construct must come before the routine's first check,
 * as the module pointers are null until then.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCController.h"

class BoxOfficeMiniGameRef;
class OpenCloseModule;
class RacksModule;

namespace StateMachine::NPC::Controllers
{

/// Lets customers come while the store is open: never more than the queue can hold.
class NPCClientsController : public NPCController
{
public:
    static constexpr float CheckSeconds = 5;
    // Fires before the customer is made, so Clients() does not hold the newcomer yet.
    static inline RunLocal<Event<>> OnClientCreated;

    void Construct(RacksModule& racksModule, TutorialModule& tutorialModule, OpenCloseModule& openCloseModule,
                   BoxOfficeMiniGameRef& boxOfficeMiniGameRef);

    // Logs a standard exception and throws it on to the caller.
    bool CanCreateNpc() const;
    // Does not ask CanCreateNpc itself; that is up to the caller.
    void CreateNpc() override;
    /// All the living ones, in the order they came.
    const std::vector<Ref<NPCStateMachine>>& Clients() const { return _createdNpcClients; }

private:
    void OnStart() override;
    Routine CheckForCustomers();
    Task<> CreateNpcAsync();
    void ActionOnDestroyClient(const Ref<NPCStateMachine>& npcStateMachine);

    std::vector<Ref<NPCStateMachine>> _createdNpcClients;
    RacksModule* _racksModule = nullptr;
    Ref<TutorialModule> _tutorialModule;
    Ref<OpenCloseModule> _openCloseModule;
    BoxOfficeMiniGameRef* _boxOfficeMiniGameRef = nullptr;
    static constexpr const char* _basketProducts = "BasketProducts";
    static constexpr const char* _paymentObject = "PaymentObject";
};

}

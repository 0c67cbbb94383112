/*
 * Checks at intervals whether a customer may come and, if so, builds one: start point, body,
 * basket and payment at the hand, then the behaviour that ties them together. The list of living
 * customers links both halves: creation adds to it, the destroy event removes from it, and the
 * check compares its length with the places in the queue. Construct has to supply the modules
 * before the first check.
 */
#include "characters/customers/NPCClientsController.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/customers/NPCClient.h"
#include "characters/customers/NPCClientConfiguration.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "economy/day/OpenCloseModule.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/racks/RacksModule.h"
#include "ui/tutorial/TutorialModule.h"

namespace StateMachine::NPC::Controllers
{

static void SetTransformToBone(Node& targetTransform, const Animator& animator, std::string_view bodyBone)
{
    targetTransform.SetParent(animator.Bone(bodyBone));
    // These values are relative to the bone, so they are set after the new parent and put the
    // object exactly on it.
    targetTransform.SetLocalPosition({}).SetLocalRotation(NoRotation).SetLocalScale(1);
}

template <class T>
static T& CreateObjectAtBone(const Animator& animator, std::string_view addressableKey, std::string_view bodyBone)
{
    T& created = Instantiate<T>(Templates::Find(addressableKey));
    SetTransformToBone(*created.node, animator, bodyBone);
    return created;
}

void NPCClientsController::Construct(RacksModule& racksModule, TutorialModule& tutorialModule,
                                     OpenCloseModule& openCloseModule, BoxOfficeMiniGameRef& boxOfficeMiniGameRef)
{
    _racksModule = &racksModule;
    _tutorialModule = tutorialModule;
    _openCloseModule = openCloseModule;
    _boxOfficeMiniGameRef = &boxOfficeMiniGameRef;
}

void NPCClientsController::OnStart()
{
    CheckForCustomers();
}

/// A check that fails ends it: no customer comes after that.
Routine NPCClientsController::CheckForCustomers()
{
    for (;;)
    {
        // The wait comes first, so nobody arrives right at the start.
        co_await Seconds(CheckSeconds);
        if (CanCreateNpc())
            CreateNpc();
    }
}

bool NPCClientsController::CanCreateNpc() const
{
    if (!_openCloseModule->IsOpen.Value())
        return false;
    try
    {
        // All living customers count, not just those in the queue: with six places and six
        // customers still at the shelves, a seventh is refused.
        if (std::ssize(_createdNpcClients) >= _boxOfficeMiniGameRef->Value().NpcOrderQueue->PointsCount())
            return false;
        // With empty shelves, a customer comes only when no other is there.
        return _racksModule->FindNotEmptyRackStash() || _createdNpcClients.empty();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
        // Passing the error on is what ends the check routine; logging alone would let it carry
        // on.
        throw;
    }
}

void NPCClientsController::CreateNpc()
{
    CreateNpcAsync();
}

/// What fails here fails only this customer's making: the check goes on.
Task<> NPCClientsController::CreateNpcAsync()
{
    (*OnClientCreated)();
    const int count = NPCClientConfiguration::Instance().GetRandomTakeProducts();
    // A newcomer is not kept waiting for the walk down the street.
    using enum AIPoint::WayPointType;
    AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(
        _tutorialModule->IsTutorialFinished ? StartEndCharacters : Market);
    NPCStateMachine& character = InstantiateNpcStateMachine(start.Position());

    // Asking for the animator builds the body if there is none yet, so the bones exist before
    // anything is attached to them.
    Animator& animator = character.CharacterAvatar().Animator();
    auto& basket = CreateObjectAtBone<BasketProducts>(animator, _basketProducts, "LeftHand");
    auto& payment = CreateObjectAtBone<PaymentObject>(animator, _paymentObject, "LeftHand");
    payment.SetPaymentType(Random::Chance(0.5f) ? PaymentType::Cash : PaymentType::Card);

    // Basket and payment are made earlier because the customer's constructor takes them and starts
    // its behaviour at once.
    character.Init(std::make_shared<NPCClient>(character, animator, start, count, *_racksModule, basket,
                                               *_boxOfficeMiniGameRef, payment));
    // Added only after the steps above have succeeded, so a customer whose making failed takes up
    // no place.
    _createdNpcClients.push_back(character);
    // Without this, customers who have gone would keep counting against the limit.
    character.OnDestroyAction.Subscribe(this, &NPCClientsController::ActionOnDestroyClient);
    co_return;
}

void NPCClientsController::ActionOnDestroyClient(const Ref<NPCStateMachine>& npcStateMachine)
{
    std::erase(_createdNpcClients, npcStateMachine);
}

}

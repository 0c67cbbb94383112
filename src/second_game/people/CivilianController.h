#pragma once

#include "engine/Engine.h"
#include "engine/physics/TriggerSensor.h"
#include "second_game/people/Walker.h"

namespace Quendal
{

class CashRegister;
class PlacablePoint;
class SellableObject;

enum class Status
{
    isWalkingAround,
    isGoingHome,
    isShopping,
    isInQueue,
    IsEscaping
};

/// A customer: strolls about town, shops and queues, or runs off with the basket.
class CivilianController final : public Walker
{
public:
    /// A chat, or a fleeing thief's apology.
    void SpeakwithHero();
    /// Gives up the basket and wanders off.
    void GoAfterShopping();
    void GoSomewhere();
    void GoToHome(Node& door);
    void OutFromHome();

    /// What a customer may hand over for that total, and one of those amounts at random.
    static std::vector<int> PaymentsFor(int total);
    static int MakePayment(int total) { return Random::Pick(PaymentsFor(total)); }

    /// It is on its way somewhere.
    bool hasPath = false;
    std::vector<std::string> Conversations;
    std::vector<std::string> ThiefConversations;
    double LastTimeSpeking = -5;
    Status currentStatus = Status::isWalkingAround;
    std::vector<Ref<SellableObject>> myBasket;
    bool isThief = false;
    bool isGrabbing = false;
    double lastTimeDirt = 0;
    bool isInShop = false;
    /// Notices the player walking off.
    Ref<TriggerSensor> zone;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void Decide();
    /// How far it still has to go: to within half a metre of the shelf it shops at, or to its target.
    float DistanceLeft() const;
    void Arrive();
    void DropDirt();
    /// Somebody close by who is nearer to where this one is going.
    Ref<CivilianController> WhoIsAhead() const;
    /// Two never stand on one spot: the second waits at a shelf or a dead end, and elsewhere has come near enough.
    void StopShortOfOthers();
    /// Shuffles away from whoever is too close all the same, as after a squeeze or coming out of one door, and gives
    /// way to the player.
    void MakeRoom();
    void Wander();
    Routine SetTargetAndWalk();
    void SetTargetAndWalkToHome(Node& door);
    void GoToRandomPoint();
    void GoToTarget(bool isEscaping);
    void SetOff(Vec3 destination, float minSpeed, float maxSpeed);
    void Say(const std::vector<std::string>& lines);

    // In CivilianShopping.cpp
    bool TryToShop();
    void Choose(const std::vector<Ref<SellableObject>>& products);
    /// The slot that the chosen product was put on, while there is one; whether it still stands there shows on arrival.
    Ref<PlacablePoint> ShelfOfChoice() const;
    /// The chosen product, while it stands on its shelf.
    Ref<SellableObject> WantedProduct() const;
    void TakeProduct();
    Routine GrabIt();
    /// Queues with what is in the basket, or leaves when there is nothing or no register.
    void FinishShopping();
    void GoToQueueForPayment(CashRegister& till);

    void Unload();
    void ClearMyBasket();
    void ApologizeAndPay();

    Routine _wandering;
};

}

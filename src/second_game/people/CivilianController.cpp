/*
 * Steers one customer as a state machine over currentStatus. OnUpdate nudges it away from its
 * neighbours, holds it while it grabs or talks, and otherwise lets Decide check whether it is
 * close enough to call Arrive, which picks the next step for the status. hasPath means a walk is
 * under way: SetOff sets it and Arrive clears it. The pause before a stroll runs in _wandering,
 * which SetOff and Wander stop so that it cannot override a newer destination.
 */
#include "second_game/people/CivilianController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CityPointsManager.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/SpeechManager.h"

namespace Quendal
{

namespace
{
// How long a customer stands still after speaking. LastTimeSpeking starts at -5, and -5 + 4 is
// still below zero, so a new customer does not count as talking.
constexpr double TalkSeconds = 4;
}

void CivilianController::OnCreate()
{
    const TriggerSensor& body = node->Require<TriggerSensor>();
    body.OnEnter.Subscribe(this, [this](const Collider& other) {
        // Coming in restarts the dirt clock, so time spent outside does not count. The exchange
        // lets only the first entry do so, not another shop collider touched while already inside.
        if (other.node->tag == Tags::Shop && !std::exchange(isInShop, true))
            lastTimeDirt = Time::Now();
    });
    body.OnExit.Subscribe(this, [this](const Collider& other) {
        if (other.node->tag == Tags::Shop)
            isInShop = false;
    });
    zone->OnExit.Subscribe(this, [this](const Collider& other) {
        // An exit reported for a disabled player collider does not count as walking off.
        const bool hasWalkedOff = other.node->tag == Tags::Player && other.IsEnabled() && IsRunning();
        if (hasWalkedOff && !Hero().currentCashRegister && currentStatus == Status::isWalkingAround)
            Wander();
    });
}

void CivilianController::OnEnable()
{
    Walker::OnEnable();
    Wander();
}

void CivilianController::OnStart()
{
    agent->Warp(CityPointsManager::Instance().GetRandomSpawnPoint());
}

void CivilianController::OnUpdate()
{
    ShowSpeed();
    MakeRoom();
    if (isGrabbing)
        return;
    // hasPath is left alone during the talk, so a walk that was under way goes on when Decide next
    // clears isStopped.
    if (Time::Now() < LastTimeSpeking + TalkSeconds)
    {
        agent->isStopped = true;
        return TurnTo(*Hero().node, 2);
    }
    if (IsTimeToDecide())
        Decide();
    // Customers bound for a till are left out, because Arrive would make them unload from a
    // distance.
    if (hasPath && currentStatus != Status::isInQueue && agent->RemainingDistance() < 1.4f)
        StopShortOfOthers();
}

void CivilianController::MakeRoom()
{
    // Slower than walking, so that two who meet in a doorway still get past each other. The player is given room
    // as soon as they touch: a crowd that stands still at the register would otherwise wall them in for good.
    constexpr float ElbowRoom = 0.55f, PlayerRoom = 0.8f, ShuffleSpeed = 0.8f;
    Vec3 away(0);
    const auto avoid = [&](const Node& other, float room) {
        // Two on nearly the same spot have no usable direction to part in, so a random one stands
        // in for it.
        const Vec3 offset = Flat(node->Position() - other.Position());
        if (&other != node.Get() && other.IsActive() && glm::length(offset) < room)
            away += glm::length(offset) > 0.01f ? Normalized(offset) : Flat(Random::InSphere());
    };
    for (const Ref<CivilianController>& other : NPCManager::Instance().Civilians)
        avoid(*other->node, ElbowRoom);
    avoid(*Game().Cashier, ElbowRoom);
    avoid(*Game().Cleaner, ElbowRoom);
    avoid(*Hero().node, PlayerRoom);
    // The sum is normalised, so a crowd pushes no faster than one neighbour does. Pushes that
    // cancel out exactly give no direction and are skipped.
    if (away != Vec3(0))
        agent->Move(Normalized(away) * ShuffleSpeed * Time::Delta());
}

Ref<CivilianController> CivilianController::WhoIsAhead() const
{
    constexpr float Gap = 0.9f;
    // Comparing distances to this customer's own goal settles who waits: if two share a goal and
    // stand 2.0 and 2.6 from it, only the farther one sees somebody ahead. The strict comparison
    // also rules out the customer itself.
    const Vec3 goal = agent->Destination();
    for (const Ref<CivilianController>& other : NPCManager::Instance().Civilians)
    {
        const Vec3 here = node->Position(), there = other->node->Position();
        if (other->IsRunning() && glm::distance(here, there) < Gap &&
            glm::distance(there, goal) < glm::distance(here, goal))
            return other;
    }
    return nullptr;
}

void CivilianController::StopShortOfOthers()
{
    const Ref<CivilianController> ahead = WhoIsAhead();
    const bool isShopping = currentStatus == Status::isShopping;
    // One that is pausing has no walk to cut short, and a shopper whose shelf has gone is left to
    // Decide.
    if (!ahead || _wandering.IsRunning() || (isShopping && !ShelfOfChoice()))
        return;
    // Stopping here is only a wait: hasPath stays set, so Decide looks at the walk again. One
    // going home may not arrive early, because Arrive would hide it away from its door.
    if (IsPathBad() || (isShopping && ahead->isGrabbing))
        agent->isStopped = true;
    else if (ahead->agent->isStopped && currentStatus != Status::isGoingHome)
        Arrive();
}

void CivilianController::Decide()
{
    DropDirt();
    const bool isQueueing = currentStatus == Status::isInQueue, isShopping = currentStatus == Status::isShopping;
    if (isQueueing && (myBasket.empty() || !target))
    {
        // One on its way to a register that has gone counts as arrived, and decides afresh where it stands.
        const bool arrives = !myBasket.empty() && hasPath;
        // Empties the basket and sets off anew, which is why arrives is worked out before it.
        GoAfterShopping();
        if (arrives)
            Arrive();
        return;
    }
    if (isShopping && !ShelfOfChoice())
    {
        // Its product has gone: it counts as arrived where it stands.
        if (!hasPath)
            return;
        FinishShopping();
        return Arrive();
    }
    if (!hasPath)
    {
        // Asks again at each decision until the till is free. After its own goods are on the
        // counter, the till's isBusy keeps it from unloading twice.
        if (isQueueing)
            Unload();
        return;
    }

    // Tested before the path, so a customer who is near enough arrives even if the rest of the
    // path is bad.
    if (DistanceLeft() <= agent->stoppingDistance)
        Arrive();
    else if (IsPathBad() && (isQueueing || isShopping))
        GoAfterShopping();
    else
        agent->isStopped = false;
}

float CivilianController::DistanceLeft() const
{
    // Relies on Decide having turned away shoppers without a shelf. Without a target the distance
    // is 0, which counts as arrived.
    if (currentStatus == Status::isShopping)
        return node->DistanceTo(*ShelfOfChoice()->MainContainer) - 0.5f;
    return target ? node->DistanceTo(*target) : 0;
}

void CivilianController::DropDirt()
{
    // The turn is taken before the random roll and the queue test, so failing either still uses it
    // up.
    if (isInShop && TakeTurn(lastTimeDirt, 10) && Random::Int(0, 2) == 0 && currentStatus != Status::isInQueue)
        Game().CreateDust(*node);
}

void CivilianController::Arrive()
{
    // Cleared before the switch because most branches can set off again; clearing it afterwards
    // would cancel the new walk.
    hasPath = false;
    agent->isStopped = true;
    switch (currentStatus)
    {
    case Status::isWalkingAround:
        if (!TryToShop())
            Wander();
        return;
    case Status::isGoingHome:
        node->SetActive(false);
        return;
    case Status::isShopping:
        // Another customer may have taken it on the way.
        return WantedProduct() ? TakeProduct() : FinishShopping();
    case Status::isInQueue:
        return Unload();
    case Status::IsEscaping:
        return GoAfterShopping();
    }
}

void CivilianController::Wander()
{
    _wandering.Stop();
    if (node->IsActiveInHierarchy())
        _wandering = SetTargetAndWalk();
}

Routine CivilianController::SetTargetAndWalk()
{
    // One on its way home keeps its door as the target and sets off without the pause.
    if (currentStatus == Status::isGoingHome)
    {
        GoToTarget(false);
        co_return;
    }
    currentStatus = Status::isWalkingAround;
    const int pause = Random::Int(2, 3);
    agent->isStopped = true;
    lastCheckTime = Time::Now() + pause;
    co_await Seconds(pause);
    GoToRandomPoint();
}

void CivilianController::GoToRandomPoint()
{
    target = CityPointsManager::Instance().GetRandomTargetPoint();
    GoToTarget(false);
}

void CivilianController::GoToTarget(bool isEscaping)
{
    if (isEscaping)
        return SetOff(target->Position(), 2.5f, 3.5f);
    if (currentStatus != Status::isShopping)
        return SetOff(target->Position(), 1.1f, 1.2f);
    if (const Ref<PlacablePoint> shelf = ShelfOfChoice())
        SetOff(shelf->MainContainer->Position(), 1.1f, 1.2f);
    else
        FinishShopping();
}

void CivilianController::SetOff(Vec3 destination, float minSpeed, float maxSpeed)
{
    if (!node->IsActiveInHierarchy())
        return;
    // A pause that is still running would end by choosing another destination.
    _wandering.Stop();
    agent->speed = Random::Between(minSpeed, maxSpeed);
    WalkTo(destination);
    hasPath = true;
}

void CivilianController::GoAfterShopping()
{
    ClearMyBasket();
    // Must precede GoToRandomPoint: GoToTarget reads the status and would look for a shelf if it
    // still said shopping.
    currentStatus = Status::isWalkingAround;
    lastCheckTime = Time::Now();
    GoToRandomPoint();
}

void CivilianController::GoSomewhere()
{
    if (currentStatus == Status::isWalkingAround)
        GoToRandomPoint();
}

void CivilianController::GoToHome(Node& door)
{
    hasPath = false;
    currentStatus = Status::isGoingHome;
    SetTargetAndWalkToHome(door);
}

void CivilianController::SetTargetAndWalkToHome(Node& door)
{
    target = door;
    SetOff(door.Position(), 1.5f, 1.75f);
}

void CivilianController::OutFromHome()
{
    // Reset before the node wakes, since OnEnable calls Wander, and a status of going home would
    // send it back to its door.
    currentStatus = Status::isWalkingAround;
    hasPath = false;
    node->SetActive(true);
    Wander();
}

void CivilianController::SpeakwithHero()
{
    if (currentStatus == Status::IsEscaping)
        ApologizeAndPay();
    else
        Say(Conversations);
}

void CivilianController::Say(const std::vector<std::string>& lines)
{
    LastTimeSpeking = Time::Now();
    agent->isStopped = true;
    animator->SetTrigger("Talk" + std::to_string(Random::Int(0, 1)));
    SpeechManager::Instance().Show_Speach(Random::Pick(lines), Name, *node);
}

}

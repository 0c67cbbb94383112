/*
 * Records the smallest distances seen between the player and the people around, frame by frame,
 * and judges them once at the end. The constructor hooks Measure up to the harness, so the object
 * must be made before the stretch of play it is to watch and must live until Check. Measure can
 * only lower the three minima, and Check reads them without changing anything.
 */
#include "playtest/velmora/Elbowroom.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCClient.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/motion/NavMeshAgentController.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/player/PlayerMove.h"
#include "playtest/velmora/RegisterChores.h"

namespace playtest::velmora
{
namespace
{

/// How far the physics lets two bodies sink into each other for a frame or two before it pushes them apart.
constexpr float ContactSlop = 0.02f;
/// The player's capsule and a person's, side by side.
constexpr float PlayerAndPerson = 0.3f + 0.22f - ContactSlop;
constexpr float TwoPeople = 0.22f + 0.22f;

// Centre to centre, so two bodies that touch give the sum of their radii and not zero: 0.44 for
// two people.
float Apart(const Node& a, const Node& b)
{
    return glm::distance(Flat(a.Position()), Flat(b.Position()));
}

}

Elbowroom::Elbowroom(Playtest& test) : _test(test)
{
    test.AfterEachFrame(this, [this] { Measure(); });
}

void Elbowroom::Measure()
{
    constexpr int SearchEvery = 30;
    const Ref<PlayerMove> player = PlayerMove::FindInstance();
    if (!player || !Container::Current().HasCreated<BoxOfficeMiniGameRef>())
        return;
    // Starts at 0, so the first frame that gets here searches at once; after that every thirtieth
    // does.
    if (--_framesToSearch <= 0)
    {
        _people = Scenes::FindAll<NavAgent>();
        _framesToSearch = SearchEvery;
    }
    // The list can be up to 30 frames old, so those gone or switched off since are dropped before
    // their nodes are read.
    std::erase_if(_people, [](const Ref<NavAgent>& person) { return !person || !person->IsEnabled(); });
    for (auto person = _people.begin(); person != _people.end(); ++person)
    {
        _nearestToPlayer = std::min(_nearestToPlayer, Apart(*(*person)->node, *player->node));
        for (auto other = std::next(person); other != _people.end(); ++other)
            _nearestPeople = std::min(_nearestPeople, Apart(*(*person)->node, *(*other)->node));
    }

    // Compares each place with the one ahead, and only while both have arrived. With fewer than
    // two waiting the minimum stays at 100, which passes.
    const auto& waiting = Counter().NpcOrderQueue->NpcGetOrderStates;
    for (int place = 1; place < waiting.Count(); ++place)
        if (waiting[place]->IsInPlace() && waiting[place - 1]->IsInPlace())
            _nearestInQueue = std::min(_nearestInQueue, Apart(*waiting[place]->Client().Motion().node,
                                                              *waiting[place - 1]->Client().Motion().node));
}

void Elbowroom::Check() const
{
    _test.Report("nearestToPlayer", _nearestToPlayer);
    _test.Report("nearestInQueue", _nearestInQueue);
    _test.Report("nearestPeople", _nearestPeople);
    _test.Expect(_nearestToPlayer >= PlayerAndPerson, "nobody walks into the player ({:.2f} m)", _nearestToPlayer);
    _test.Expect(_nearestInQueue >= TwoPeople, "the queue keeps its people apart ({:.2f} m)", _nearestInQueue);
}

}

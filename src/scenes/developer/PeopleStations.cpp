/*
 * Fills the hall with stations for dirt, hired characters and recipe states. AddPeopleStations
 * adds them in order, and the work itself starts when a station's button is used. Characters go
 * through OnHire, which spawns or destroys one person per station and hands a new one to a start
 * function. That function gives the state machine a role through Init, or starts a coroutine that
 * goes on after the button's handler has returned. Positions in the yard and at the entrance are
 * drawn at random on each call.
 */
#include "app/config/GameConfig.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/further_roles/NPCCleaner.h"
#include "characters/further_roles/NPCSecurityGuard.h"
#include "characters/further_roles/PukeState.h"
#include "characters/further_roles/RecipeStates.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/street/NpcDrunkardController.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "developer/gizmos/GizmosTools.h"
#include "developer/small_behaviours/Footsteps.h"
#include "engine/injection/Container.h"
#include "floor/trash/TrashController.h"
#include "scenes/developer/Station.h"
#include "scenes/people/CharacterTemplates.h"

namespace workshop
{

namespace
{

/// The middle of the free floor between the door and the first row.
const Vec3 Yard{-4.2f, 0, 2.4f};

// Spreads the dirt around Yard, so that repeated presses don't stack it on one spot. With Yard at
// x = -4.2 and z = 2.4, the result lies between -6 and -2.4 in x and between 2.1 and 2.7 in z.
Vec3 SomewhereInTheYard()
{
    return Yard + Vec3(Random::Between(-1.8f, 1.8f), 0, Random::Between(-0.3f, 0.3f));
}

// Draws anew on each call. A character may therefore appear at one market point and be given
// another one for its role.
AIPoint& StaffEntrance()
{
    return AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::Market);
}

/// The button brings in the station's one character, and sends it away again.
void OnHire(Station& station, AvatarType type, std::function<void(NPCStateMachine&)> start)
{
    // `person` lives inside the handler, which is why the lambda is mutable and why each station
    // remembers its own character. Nothing resets it after Destroy, so the switch between hiring
    // and sending away relies on a Ref reading as empty once its node is gone.
    station.OnUse([&station, type, start, person = Ref<Node>()]() mutable {
        station.Say(person ? "Sent away" : "At work");
        if (person)
            return person->Destroy();
        // The character becomes a child of the bench, but is placed at the entrance.
        auto& character =
            InstantiateCharacter(CharacterTemplate(type), *station.bench, "Character", StaffEntrance().Position());
        person = character.node;
        start(character);
    });
}

void AddDirtStations(Hall& hall)
{
    hall.Add("Trash", "Puts a bag down behind you. Hold Use on it to remove it.").OnUse([] {
        TrashController::Instance().SpawnTrashByNearestContainer(Yard);
    });
    hall.Add("Start trash", "Puts out the two start bags, with their arrows.").OnUse([] {
        TrashController::Instance().SpawnStartTrash();
        TrashController::Instance().SetTutorialArrowActive();
    });
    hall.Add("SplatterToClean", "Spills something behind you. Only the cleaner removes it.").OnUse([] {
        TrashController::Instance().SpawnSplatter(SomewhereInTheYard(), false);
    });
    hall.Add("Random trash", "Draws a bag, a splatter, vomit or nothing.").OnUse([] {
        TrashController::Instance().SpawnRandomTrash(SomewhereInTheYard());
    });
}

/// Enters the state until its draw says yes.
Task<> Sicken(Ref<NPCStateMachine> person, Ref<Station> station)
{
    NavMeshAgentController& motion = person->NavMeshAgentController();
    // The goal is set from the bench: 1.4 to the side and 2.6 in front, on the side from which the
    // sign is read.
    co_await motion.WalkTo(Flat(station->bench->Position()) + Vec3(-1.4f, 0, -2.6f), 0.1f);
    co_await motion.TurnTo(NoRotation);

    int draws = 0;
    // SetState may be refused, so a fresh PukeState is offered once a frame until the person has a
    // state. The count goes up before the condition is tested again: if the first offer is taken,
    // the loop ends with `draws` at 1.
    for (; !person->GetState(); co_await NextFrame(), ++draws)
        person->SetState(std::make_shared<PukeState>(2.5f, person->CharacterAvatar().Animator(), *person));
    station->Say(fmt::format("Sick at draw {}", draws));
    co_await Seconds(1);
    // The spot is given in the person's own space, 0.6 ahead of wherever they stand and face by
    // now.
    TrashController::Instance().SpawnSplatter(person->node->ToWorld({0, 0, 0.6f}), true);
}

// Has no end of its own: it walks between x = -6 and x = 0 along z = 2.2 for as long as the
// coroutine is run.
Task<> JogToAndFro(Ref<NavMeshAgentController> motion)
{
    co_await Seconds(0.1); // A character draws its own pace when it starts.
    motion->Agent->speed = 2.7f;
    for (;;)
        for (const float x : {-6.0f, 0.0f})
            co_await motion->WalkTo({x, 0, 2.2f}, 0.3f);
}

void StartJogging(NPCStateMachine& person)
{
    Animator& animator = person.CharacterAvatar().Animator();
    animator.SetBool("Grounded", true);
    // The step sounds sit on the animator's node, which need not be the person's own node.
    auto& footsteps = animator.node->Add<Footsteps>();
    for (int i = 1; i <= 4; ++i)
        footsteps.stepClips.emplace_back(fmt::format("sounds/footstep{}.ogg", i));

    auto& gizmo = person.node->Add<GizmosTools::DebugNavigationAgent>();
    gizmo.agent = person.NavMeshAgentController().Agent;
    gizmo.velocity = gizmo.desiredVelocity = gizmo.path = true;
    // The returned task is dropped, as is that of Sicken, so both walks rely on a task running on
    // without an owner.
    JogToAndFro(person.NavMeshAgentController());
}

void AddRecipeStates(Hall& hall)
{
    Station& station = hall.Add("Recipe states", "Enters IdleRecipeState and PrepareRecipeState, which refuse.");
    // `isIdle` is flipped before it is read: the first press enters IdleRecipeState, the second
    // PrepareRecipeState, and so on in turn.
    station.OnUse([&station, isIdle = false]() mutable {
        try
        {
            (isIdle = !isIdle) ? IdleRecipeState().Enter() : PrepareRecipeState().Enter();
        }
        catch (const NotImplemented& error)
        {
            // Shows the refusal on the sign. An exception of another type would pass through to
            // the caller of the handler.
            station.Say(error.what());
        }
    });
}

}

void AddPeopleStations(Hall& hall)
{
    AddDirtStations(hall);

    Station& puke = hall.Add("PukeState", "Brings in somebody who is sick as soon as the draw allows.");
    OnHire(puke, AvatarType::Regular, [&puke](NPCStateMachine& person) { Sicken(person, puke); });

    OnHire(hall.Add("NPCCleaner", "Hires a cleaner, who sweeps up bags and then stains."), AvatarType::Cleaner,
           [](NPCStateMachine& person) {
               person.Init(std::make_shared<NPCCleaner>(person, person.CharacterAvatar().Animator(), StaffEntrance(),
                                                        Service<GameConfig>()));
           });

    Station& guard = hall.Add("NPCSecurityGuard", "Hires a guard, and lets in a drunkard for him to swing at.");
    auto& drunkards = guard.bench->Child("Drunkards").Add<NpcDrunkardController>();
    drunkards.npcStateMachinePrefab = CharacterTemplate(AvatarType::Drunker);
    // This station has two handlers on one button, and each decides for itself: this one by
    // whether a drunkard is about, the one from OnHire by whether its guard is there. Clearing the
    // drunkards relies on CreateNpc putting them below the controller's node.
    guard.OnUse([&drunkards] { drunkards.IsAnyAbout() ? drunkards.node->DestroyChildren() : drunkards.CreateNpc(); });
    OnHire(guard, AvatarType::SecurityGuard, [](NPCStateMachine& person) {
        person.Init(std::make_shared<NPCSecurityGuard>(person, person.CharacterAvatar().Animator(), StaffEntrance()));
    });

    OnHire(hall.Add("Footsteps", "A jogger with step sounds, and with a DebugNavigationAgent."),
           AvatarType::Merchandiser, StartJogging);
    AddRecipeStates(hall);
}

}

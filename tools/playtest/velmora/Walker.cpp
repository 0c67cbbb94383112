/*
 * Moves the player about the store and gets things selected and used, steering the thumbs anew on
 * every frame. Using a thing selects it first, which means looking at it from where he stands or
 * else walking to a spot that has a clear view of it. Ways are worked out again as he goes, since
 * people and goods move. Pop-ups can come at any time, so the longer loops close them as they run.
 */
#include "playtest/velmora/Walker.h"

#include "app/refs/PlayerRef.h"
#include "characters/ragdoll/RagdollController.h"
#include "engine/injection/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/racks/InteractableStash.h"
#include "floor/selection/SelectionSystemConfig.h"
#include "floor/selection/SelectionSystemController.h"
#include "playtest/velmora/WindowChores.h"

namespace playtest::velmora
{
namespace
{

// In metres. Shared by arriving, by judging whether a spot can be reached, and by the margin in
// CanSee, so that they agree.
constexpr float NearEnough = 0.1f;

Player& ThePlayer()
{
    return Service<PlayerRef>().Value();
}

Vec3 Velocity()
{
    return Flat(ThePlayer().node->Require<RigidBody>().Velocity());
}

float EyeHeight()
{
    return ThePlayer().cameraHandler->Position().y;
}

/// The corners of the way, the start included.
std::vector<Vec3> WayTo(Vec3 point)
{
    NavPath path;
    // Without a path he heads straight for the point. The way is therefore never empty, which
    // NextCorner relies on.
    if (!NavMesh::CalculatePath(Walker::Feet(), point, path) || path.corners.empty())
        return {Walker::Feet(), point};
    std::ranges::transform(path.corners, path.corners.begin(), Flat);
    return path.corners;
}

float LengthOf(const std::vector<Vec3>& way)
{
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i)
        length += glm::distance(way[i - 1], way[i]);
    return length;
}

Vec3 NextCorner(const std::vector<Vec3>& way)
{
    // Skips the start and any corner within 25 centimetres, so that he goes on to the next one
    // instead of turning about on the spot. Near the end the last corner is what remains.
    for (size_t i = 1; i < way.size(); ++i)
        if (glm::distance(way[i], Walker::Feet()) > 0.25f)
            return way[i];
    return way.back();
}

/// Somebody standing within touch who can be knocked over.
Ref<RagdollController> Nearby()
{
    constexpr float Touch = 0.8f;
    for (const Ref<RagdollController>& person : Scenes::FindAll<RagdollController>())
        if (!person->ragdollEnabled && glm::distance(Flat(person->node->Position()), Walker::Feet()) < Touch)
            return person;
    return nullptr;
}

/// People do not count: they move on.
bool CanSee(const Node& target, Vec3 eye)
{
    const Vec3 line = target.Position() - eye;
    // He may stop up to 0.1 from the spot this was asked for, so 0.15 is kept in hand.
    if (glm::length(line) > SelectionSystemConfig::Instance().MaxSelectionDistance - 1.5f * NearEnough)
        return false;
    // The first hit that is not part of a person decides, which needs the hits in order of
    // distance. If there is none, nothing is in the way.
    for (const RayHit& hit : Physics::RaycastAll({eye, Normalized(line)}, glm::length(line)))
        if (!hit.node->GetInParents<NavAgent>())
            return hit.node.Get() == &target;
    return true;
}

}

Vec3 Walker::Feet()
{
    return Flat(ThePlayer().node->Position());
}

Vec3 Walker::HeadingTo(Vec3 point)
{
    return NextCorner(WayTo(point)) - Feet();
}

bool Walker::IsSelected(const Ref<Node>& target)
{
    const Ref<ISelectable> selection = Service<SelectionSystemController>().CurrentSelectable;
    return selection && selection->Transform() == target;
}

bool Walker::ClosePopUps()
{
    if (!IsPopUpShown())
        return false;
    // Lets go first, so that he does not walk or turn on behind the pop-up.
    thumbs.Rest();
    return DismissPopUps(_test);
}

void Walker::WalkTo(Vec3 point, std::optional<Vec3> sight)
{
    // A minute at 60 frames a second before giving up, with a look every 40 frames at whether he
    // is getting anywhere.
    constexpr int FramesPerCheck = 40, MostFrames = 60 * 60, MostSidesteps = 3;
    const float drag = PlayerControllerConfigurationSO::Instance().Movement.GroundDrag;
    Vec3 lastChecked = Feet();
    int sidesteps = 0;
    for (int frame = 1;; ++frame, _test.Step())
    {
        _test.Expect(frame < MostFrames, "to get to ({:.1f}, {:.1f}), not stuck at ({:.1f}, {:.1f})", point.x, point.z,
                     Feet().x, Feet().z);
        ClosePopUps();
        const std::vector<Vec3> way = WayTo(point);
        // Where he would come to rest if he let go now: at 2 metres a second and a drag of 5, that
        // is 0.4 metres further on.
        const Vec3 coastsTo = Feet() + Velocity() / drag, corner = NextCorner(way);
        const bool willArrive = corner == way.back() && glm::distance(coastsTo, corner) < NearEnough;
        // Letting go early is not enough; he also has to have slowed down before the walk counts
        // as done.
        if (willArrive && glm::length(Velocity()) < 0.3f)
            break;
        // On the last stretch he steers by where he will come to rest, which also corrects
        // sideways drift. At earlier corners he does not mean to stop, so his feet will do.
        const Vec3 heading = corner - (corner == way.back() ? coastsTo : Feet());
        thumbs.Push(willArrive ? Vec3(0) : heading);
        // Turns to the sight over the last two metres, and before that looks along the way. With
        // no sight given, the view is left alone within the last metre, where the direction to a
        // near point swings about.
        if (sight && LengthOf(way) < 2)
            thumbs.TurnTowards(*sight);
        else if (LengthOf(way) > 1)
            thumbs.TurnTowards(Feet() + Normalized(corner - Feet()) * 10.0f + Axis::Up);

        if (frame % FramesPerCheck != 0)
            continue;
        // More than 20 centimetres since the last check counts as progress and clears the count of
        // sidesteps.
        if (glm::distance(std::exchange(lastChecked, Feet()), Feet()) > 0.2f)
        {
            sidesteps = 0;
            continue;
        }
        // Somebody is standing on the very spot, or in the way.
        if (LengthOf(way) < 0.8f)
            break;
        // Somebody who has him hemmed in waits for him to go first, and no step aside gets him past: he knocks them
        // over, as the game lets a player do.
        if (const Ref<RagdollController> person = Nearby(); person && ++sidesteps > MostSidesteps)
        {
            // Reached on the fourth stuck check with somebody close by. Being stuck with nobody
            // near does not add to the count.
            KnockOver(person);
            sidesteps = 0;
        }
        else
            Sidestep(heading);
    }
    thumbs.Rest();
}

void Walker::Sidestep(Vec3 heading)
{
    // Roughly at right angles, to a random side, so that a repeated try does not run into the same
    // obstacle in the same way.
    const Vec3 aside = Euler(0, _test.random.Between(70, 130) * (_test.random.Value() < 0.5f ? -1 : 1), 0) * heading;
    for (int frame = 0; frame < 20; ++frame, _test.Step())
        thumbs.Push(aside);
}

void Walker::KnockOver(Ref<RagdollController> person)
{
    // Somebody who has left altogether counts as down. This is asked before each pass, so `person`
    // can be used inside the loop.
    const auto isDown = [person] { return !person || person->ragdollEnabled; };
    thumbs.Push(Vec3(0));
    for (int frame = 0; frame < 120 && !isDown(); ++frame, _test.Step())
    {
        thumbs.TurnTowards(person->node->Require("Chest").Position());
        if (IsSelected(person->node))
        {
            thumbs.Tap(Actions::Use);
            _test.TryUntil(isDown, 0.3);
        }
    }
    thumbs.Rest();
    _test.Shot("knocked-over");
}

void Walker::LookAt(Vec3 point)
{
    // A difference of 0.004 between unit vectors is about a quarter of a degree. He also has to
    // stand nearly still, or the view would drift off again.
    const auto isOnIt = [point] {
        const Ray view = Camera::Main()->CenterRay();
        return glm::distance(view.direction, Normalized(point - view.origin)) < 0.004f &&
               glm::length(Velocity()) < 0.05f;
    };
    // Being jostled may keep the view from ever quite resting.
    for (int frame = 0; frame < 180 && !isOnIt(); ++frame, _test.Step())
    {
        ClosePopUps();
        thumbs.TurnTowards(point);
    }
    thumbs.Rest();
}

// Tries twelve directions at three distances and returns the spots that are in view and within
// reach, least effort first. An empty result means that there is nowhere to stand.
std::vector<Vec3> Walker::SpotsToUse(const Node& target)
{
    const Ref<InteractableStash> shelf = target.GetInParents<InteractableStash>();
    std::multimap<float, Vec3> byEffort;
    for (const float radius : {1.1f, 0.8f, 1.5f})
        for (int angle = 0; angle < 360; angle += 30)
        {
            const Vec3 side = Euler(0, float(angle), 0) * Axis::Forward, spot = Flat(target.Position()) + side * radius;
            if (!CanSee(target, spot + Axis::Up * EyeHeight()))
                continue;
            const std::vector<Vec3> way = WayTo(spot);
            // Runs from 0 on the side that the shelf's forward axis points away from to 2 on the
            // other. Standing square to its side gives 1, which weighs as much as ten metres of
            // walking.
            const float askew = shelf ? 1 + glm::dot(side, shelf->node->Forward()) : 0;
            if (glm::distance(way.back(), spot) < NearEnough)
                byEffort.emplace(LengthOf(way) + 10 * askew + 3 * std::abs(radius - 1.1f), spot);
        }
    std::vector<Vec3> spots;
    for (const auto& [effort, spot] : byEffort)
        spots.push_back(spot);
    return spots;
}

bool Walker::TrySelect(Ref<Node> target)
{
    constexpr size_t MostTries = 8;
    // The target may disappear while he walks or turns, so this is asked again after anything that
    // takes frames.
    const auto isThere = [target] { return target && target->IsActiveInHierarchy(); };
    const auto look = [&] {
        if (isThere())
            LookAt(target->Position());
        return isThere() && IsSelected(target);
    };
    ClosePopUps();
    if (isThere() && CanSee(*target, Feet() + Axis::Up * EyeHeight()) && look())
        return true;
    for (size_t tries = 0; tries < MostTries && isThere(); ++tries)
    {
        // Worked out anew for each try, as the target or the people around it may have moved.
        const std::vector<Vec3> spots = SpotsToUse(*target);
        if (spots.empty())
            return false;
        // The best spot comes first. If that fails, a random one is taken, since the best would
        // probably fail again.
        WalkTo(spots[tries == 0 ? 0 : _test.random.Below(0, int(spots.size()))], target->Position());
        if (look())
            return true;
    }
    return false;
}

void Walker::Select(Ref<Node> target)
{
    // Taken beforehand, because the target may be gone by the time the message is needed.
    const std::string name = target->DebugName();
    _test.Expect(TrySelect(target), "{} can be selected", name);
}

void Walker::Use(Ref<Node> target)
{
    // Closing a pop-up may cost him the selection, so he selects again until none was in the way,
    // and then taps.
    do
        Select(target);
    while (ClosePopUps());
    thumbs.Tap(Actions::Use);
}

}

/*
 * One coroutine sends a character to a shelf and turns it there. It keeps comparing the shelf with
 * where it stood at the start, during the walk, before the turn and once more for the result.
 */
#include "characters/motion/WalkToShelf.h"

#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"

Task<bool> WalkToShelf(Ref<Object>, Ref<NavMeshAgentController> motion, Ref<InteractableStash> shelf, float stepBack)
{
    constexpr float StoppingDistance = 0.1f, MovedDistance = 0.5f;
    const Vec3 position = shelf->node->Position();
    const Vec3 intoRack = shelf->node->Forward();
    const auto isInPlace = [&] {
        // The shelf reference is tested first, as it may empty during a wait. A shelf shifted by
        // 0.3 still counts as in place, one shifted by 0.6 does not.
        return shelf && !shelf->Rack()->IsBeingMoved() &&
               glm::distance(shelf->node->Position(), position) < MovedDistance;
    };

    motion->MoveTo(motion->FreeSpotAt(shelf->standPoint->Position() - intoRack * stepBack, intoRack), {}, {},
                   StoppingDistance);
    co_await WaitUntil([&] { return motion->HasArrived() || !isInPlace(); });
    if (isInPlace())
        co_await motion->LookAt(position);
    co_return isInPlace();
}

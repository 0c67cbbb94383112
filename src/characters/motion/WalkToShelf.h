#pragma once

#include "app/Namespaces.h"
#include "characters/motion/NavMeshAgentController.h"

/// Walks to a free place in front of a shelf and turns to it. False as soon as the shelf is lifted, moved or sold.
/// A shelf that is walled in is served from as near as one can get.
Task<bool> WalkToShelf(Ref<Object> owner, Ref<NavMeshAgentController> motion, Ref<InteractableStash> shelf,
                       float stepBack = 0);

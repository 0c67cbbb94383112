/*
 * Keeps a bystander in the NavWorld's list while it is enabled, where agents find it as a
 * neighbour.
 */
#include "engine/navigation/NavBystander.h"

#include "engine/navigation/detail/NavWorld.h"

namespace engine
{

void NavBystander::OnEnable()
{
    detail::NavWorld::Get().bystanders.push_back(this);
}

void NavBystander::OnDisable()
{
    std::erase(detail::NavWorld::Get().bystanders, this);
}

}

/*
 * Enables the node's Outline while the set of source names has an entry.
 */
#include "floor/visuals/SharedOutline.h"

#include "engine/render/Outline.h"

void SharedOutline::EnableFor(const std::string& source)
{
    // Repeats count once, so one DisableFor undoes them.
    _activeSources.insert(source);
    UpdateOutline();
}

void SharedOutline::DisableFor(const std::string& source)
{
    _activeSources.erase(source);
    UpdateOutline();
}

void SharedOutline::UpdateOutline()
{
    node->GetOrAdd<Outline>().SetEnabled(!_activeSources.empty());
}

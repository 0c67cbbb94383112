/*
 * Makes objects from templates and keeps templates by key. Instantiate creates a node under the
 * given parent, or under the active scene's root through NewNode, then builds and places it within
 * a single Build.
 */
#include "engine/scene/Template.h"

#include "engine/core/Error.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace engine
{

static RunLocal<std::map<std::string, Template, std::less<>>> templates;

Node& Instantiate(const Template& recipe, const Placement& placement)
{
    if (!recipe)
        throw InvalidOperation("The template to instantiate is empty");

    Node& object = placement.parent ? placement.parent->Child(recipe.name) : NewNode(recipe.name);
    try
    {
        return object.Build([&](Node& node) {
            recipe.build(node);
            // Set after the recipe has run, so the placement wins over the recipe's own position.
            if (placement.position)
                node.SetPosition(*placement.position);
            if (placement.rotation)
                node.SetRotation(*placement.rotation);
        });
    }
    catch (...)
    {
        // The half-built object is given up, and the caller still gets the error.
        object.Destroy();
        throw;
    }
}

Node& NewNode(std::string name)
{
    return Scenes::Active().Root().Child(std::move(name));
}

void Templates::Register(std::string key, Template recipe)
{
    (*templates)[std::move(key)] = std::move(recipe);
}

Template Templates::Find(std::string_view key)
{
    const auto found = templates->find(key);
    return found == templates->end() ? Template() : found->second;
}

}

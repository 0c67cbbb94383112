#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

/// A recipe for an object: a name, and a function that builds it on an empty node.
struct Template
{
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Where a new object goes. Position and rotation are in the world; left out, the template's own stand.
struct Placement
{
    /// Empty for a root object of the active scene.
    Ref<Node> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Builds the object whole, places it, injects it, and then runs its creation and enable hooks.
Node& Instantiate(const Template& recipe, const Placement& placement = {});

/// The same, answering with the behaviour T of the new object.
template <class T>
T& Instantiate(const Template& recipe, const Placement& placement = {})
{
    return Instantiate(recipe, placement).Require<T>();
}

/// Makes an empty root object in the active scene.
Node& NewNode(std::string name);

/// Templates that rules and data files ask for by resource path or addressable key.
namespace Templates
{
void Register(std::string key, Template recipe);
/// An empty template for an unknown key.
Template Find(std::string_view key);
}

}

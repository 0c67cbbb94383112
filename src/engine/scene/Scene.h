#pragma once

#include "engine/scene/Node.h"

namespace engine
{

/// A loaded scene, which owns its objects.
class Scene final : public Object
{
public:
    explicit Scene(std::string name) : _root(std::move(name)) { _root._scene = this; }

    const std::string& Name() const { return _root.name; }
    /// The hidden node whose children are the scene's root objects. It stays at the origin.
    Node& Root() { return _root; }

private:
    Node _root;
};

}

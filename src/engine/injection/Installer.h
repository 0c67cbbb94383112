#pragma once

#include "engine/injection/Binder.h"

namespace engine
{

/// Makes the container's bindings, before anything built together with it is injected.
class Installer : public Behaviour
{
public:
    virtual void InstallBindings(Container& container) = 0;
};

}

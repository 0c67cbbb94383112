#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// Something in the world that can be pressed: a price tag, a key of the register.
class WorldButton final : public Behaviour
{
public:
    Event<> OnClick;
};

}

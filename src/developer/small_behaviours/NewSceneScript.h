#pragma once

#include "engine/Engine.h"

/// A behaviour that does nothing.
class NewSceneScript : public Behaviour
{
};

#pragma once

// What nearly every game class needs. Physics, widgets and the rest are included where they are used.

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Observable.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Task.h"

using namespace engine;

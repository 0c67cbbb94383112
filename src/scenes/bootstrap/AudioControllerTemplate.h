/*
 * Declares the template from which the audio controller is made.
 */
#pragma once

#include "engine/Engine.h"

Template AudioControllerTemplate();

/*
 * Declares a label that follows the store's name once Construct has subscribed it.
 */
#pragma once

#include "engine/Engine.h"

namespace engine
{
class Label;
}

class CustomizationModule;

/// Shows the store's name.
class CustomizationNameSubscriber : public Behaviour
{
public:
    void Construct(CustomizationModule& customizationModule);

    Ref<Label> nameText;
};

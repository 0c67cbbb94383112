#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace UI::UISubscribers
{

/// A display that follows some of the store's values.
class UISubscriber : public Behaviour
{
public:
    virtual void Initialize() = 0;

private:
    void OnStart() override { Initialize(); }
};

}

#pragma once

#include "engine/Engine.h"

/// A display that follows some of the store's values.
class UISubscriber : public Behaviour
{
public:
    virtual void Initialize() = 0;

private:
    void OnStart() override { Initialize(); }
};

#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Systems::PointerSystem
{

/// While it is enabled, an icon on the screen shows where its node is.
class Pointer : public Behaviour
{
public:
    static inline RunLocal<Event<Ref<Pointer>>> OnPointerEnabled;
    static inline RunLocal<Event<Ref<Pointer>>> OnPointerDisabled;

private:
    void OnEnable() override { (*OnPointerEnabled)(this); }
    void OnDisable() override { (*OnPointerDisabled)(this); }
};

}

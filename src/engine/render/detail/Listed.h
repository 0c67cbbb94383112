#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/Behaviour.h"

namespace engine::detail
{

/// A behaviour that the renderer can find while it is running.
template <class Self>
class Listed : public Behaviour
{
public:
    /// In the order in which they were enabled.
    static const std::vector<Self*>& Running() { return *_running; }

protected:
    void OnEnable() override { _running->push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(*_running, this); }

private:
    static inline RunLocal<std::vector<Self*>> _running;
};

}

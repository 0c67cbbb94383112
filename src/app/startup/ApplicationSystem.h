#pragma once

#include "app/startup/IInitializable.h"
#include "engine/Engine.h"

/// Tells whoever is torn down at exit not to start new work.
class ApplicationSystem : public Behaviour, public IInitializable
{
public:
    Task<> Initialize() override;

    static bool IsQuitting() { return *_isQuitting; }
    static inline RunLocal<Event<>> OnApplicationQuiting;

private:
    void OnCreate() override;

    static inline RunLocal<bool> _isQuitting;
};

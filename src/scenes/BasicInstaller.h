#pragma once

#include "engine/injection/Installer.h"

/// Binds every service of the game. They are created, and get their start hooks, in the order of their bindings.
class BasicInstaller : public engine::Installer
{
public:
    void InstallBindings(engine::Container& container) override;
};

#pragma once

#include "engine/Engine.h"

#include <set>

/// Keeps its node outlined for as long as anybody wants it: the selection, the tutorial.
class SharedOutline : public Behaviour
{
public:
    void EnableFor(const std::string& source);
    void DisableFor(const std::string& source);

private:
    void OnCreate() override { UpdateOutline(); }
    void UpdateOutline();

    std::set<std::string> _activeSources;
};

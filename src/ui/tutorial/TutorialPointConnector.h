#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial
{

/// Tells the tutorial that one kind of task happens at its node.
class TutorialPointConnector : public Behaviour
{
public:
    explicit TutorialPointConnector(TutorialPointType type) : tutorialPointType(type) {}

    /// Registers it, once, as soon as there is a manager. Needed only on a node that may never be switched on.
    Task<> Init();
    static void InitAllOn(const Node& node);

    TutorialPointType tutorialPointType;

private:
    void OnStart() override { Init(); }
    void OnDisable() override { Init(); }

    bool _isInited = false;
};

}

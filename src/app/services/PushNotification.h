#pragma once

#include "app/startup/IInitializable.h"
#include "engine/Engine.h"

/// Listens to the push service, and only logs.
class PushNotification : public Behaviour, public IInitializable
{
public:
    Task<> Initialize() override;

private:
    void OnTokenReceived();
    void OnMessageReceived(const std::string& sender);
};

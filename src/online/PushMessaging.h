#pragma once

#include "engine/core/Event.h"

namespace online
{

/// The game only listens to this service.
struct PushMessaging
{
    /// The device's registration token was issued or renewed.
    engine::Event<std::string> OnTokenReceived;
    /// Carries the message's sender.
    engine::Event<std::string> OnMessageReceived;
};

}

/*
 * Subscribes to the push service's token and message events and logs them.
 */
#include "app/services/PushNotification.h"

#include "online/Online.h"

Task<> PushNotification::Initialize()
{
    online::Push().OnTokenReceived.Subscribe(this, &PushNotification::OnTokenReceived);
    online::Push().OnMessageReceived.Subscribe(this, &PushNotification::OnMessageReceived);
    // Does not wait for a token: start-up goes on after one frame whether or not one has come.
    co_await NextFrame();
    IsInited = true;
}

void PushNotification::OnTokenReceived()
{
    Log::Info("Received a registration token");
}

void PushNotification::OnMessageReceived(const std::string& sender)
{
    Log::Info("Received a new message from: {}", sender);
}

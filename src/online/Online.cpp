/*
 * Answers every call from a member of what OnDevice() returns, so callers need not name the
 * on-device classes and the choice of provider stays here.
 */
#include "online/Online.h"

#include "online/on_device/DeviceServices.h"

namespace online
{

engine::Task<> Initialize(std::string environment)
{
    return OnDevice().backend.Initialize(std::move(environment));
}

bool IsInitialized()
{
    return OnDevice().backend.IsInitialized();
}

IAuthentication& Authentication()
{
    return OnDevice().authentication;
}

IGameServices& GameServices()
{
    return OnDevice().gameServices;
}

ICloudSave& CloudSave()
{
    return OnDevice().cloudSave;
}

IRemoteConfig& RemoteConfig()
{
    return OnDevice().remoteConfig;
}

IEventRecorder& EventRecorder()
{
    return OnDevice().events;
}

IAttribution& Attribution()
{
    // The same object as EventRecorder() gives, seen through its other interface. Each side still
    // has to be started on its own.
    return OnDevice().events;
}

IAdMediation& Ads()
{
    return OnDevice().ads;
}

PushMessaging& Push()
{
    return OnDevice().push;
}

}

/*
 * Gathers the on-device versions of the online services into one object built around a single
 * shared backend, and gives access to that object through OnDevice().
 */
#pragma once

#include "engine/core/RunLocal.h"
#include "online/PushMessaging.h"
#include "online/on_device/DeviceAds.h"
#include "online/on_device/DeviceCloudSave.h"
#include "online/on_device/DeviceEventLog.h"
#include "online/on_device/DeviceRemoteConfig.h"
#include "online/on_device/NoGameServices.h"

namespace online
{

/// Every service, provided by this device alone: nothing leaves it.
struct DeviceServices
{
    // Must stay first: members are built in declaration order, and later ones take the backend,
    // and cloud save also the authentication, in their initialisers.
    DeviceBackend backend;
    DeviceAuthentication authentication{backend};
    NoGameServices gameServices;
    DeviceCloudSave cloudSave{backend, authentication};
    DeviceRemoteConfig remoteConfig{backend};
    DeviceEventLog events{backend};
    DeviceAds ads{backend};
    PushMessaging push;
};

inline DeviceServices& OnDevice()
{
    static engine::RunLocal<DeviceServices> services;
    return *services;
}

}

#pragma once

#include "online/IAdMediation.h"
#include "online/IAnalytics.h"
#include "online/IAuthentication.h"
#include "online/ICloudSave.h"
#include "online/IGameServices.h"
#include "online/IRemoteConfig.h"
#include "online/PushMessaging.h"

/// The outside services of this run. Online.cpp decides who provides them.
namespace online
{

/// A request made while one runs gives that one. It may end without success: ask IsInitialized.
engine::Task<> Initialize(std::string environment = "production");
bool IsInitialized();

IAuthentication& Authentication();
IGameServices& GameServices();
ICloudSave& CloudSave();
IRemoteConfig& RemoteConfig();
IEventRecorder& EventRecorder();
IAttribution& Attribution();
IAdMediation& Ads();
PushMessaging& Push();

}
